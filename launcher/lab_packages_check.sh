#!/usr/bin/env bash
# The tests of the lab script's Debian package functions, against fake
# dpkg-query, apt-get and id commands on PATH (nothing is installed):
#   lab_packages_check.sh SOURCE_DIR
set -uo pipefail
root=${1:?usage: lab_packages_check.sh SOURCE_DIR}
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
failures=0

fail() {
  echo "lab_packages_check: $*" >&2
  failures=$((failures + 1))
}

# dpkg-query -W -f='${Package} ${Status}\n' NAMES...: the lines of the
# status table (package, then its status words) for the names it holds.
cat >"$fakes/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
shift 2
found=1
for name in "$@"; do
  line=$(grep -m1 "^$name " "$FAKES/status") && { echo "$line"; found=0; } || echo "dpkg-query: no packages found matching $name" >&2
done
exit $found
FAKE
# apt-get: logs its arguments; update fails on the package lists' lock as
# many times as FAKES/update-locked says, install says twice that it waits
# for dpkg's lock.
cat >"$fakes/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$FAKES/apt.log"
if [ "$1" = update ]; then
  locked=$(cat "$FAKES/update-locked" 2>/dev/null || echo 0)
  if [ "$locked" = other ]; then echo "E: The repository is not signed."; exit 100; fi
  if [ "$locked" -gt 0 ]; then
    echo $((locked - 1)) >"$FAKES/update-locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)"
    exit 100
  fi
  exit 0
fi
echo "Waiting for cache lock: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (apt-get)..."
echo "Waiting for cache lock: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (apt-get)..."
echo "(Reading database ... 50%"
echo "Setting up lintian ..."
FAKE
cat >"$fakes/id" <<'FAKE'
#!/usr/bin/env bash
echo "$FAKE_UID"
FAKE
chmod +x "$fakes"/*
export FAKES=$fakes PATH="$fakes:$PATH"

# Every package the lab script knows, installed.
installed_table() {
  (source "$root/lab" && package_needs) | cut -f2 | tr ' ' '\n' | sed 's/$/ install ok installed/'
}

# Runs the lab script's function with its arguments in a shell of its own;
# sets status and errors (standard error, with standard output).
run_lab_function() {
  rm -f "$fakes/apt.log"
  errors=$( (source "$root/lab" && apt_retry_seconds=0 && "$@") 2>&1)
  status=$?
  apt_log=$(cat "$fakes/apt.log" 2>/dev/null)
}

# Which statuses count as installed.
cat >"$fakes/status" <<'TABLE'
plain install ok installed
held hold ok installed
pending install ok triggers-pending
awaited install ok triggers-awaited
unpacked install ok unpacked
half install reinstreq half-configured
removed deinstall ok config-files
TABLE
run_lab_function missing_packages plain held pending awaited unpacked half removed unknown
[ "$(echo $errors)" = "unpacked half removed unknown" ] \
  || fail "missing_packages counted these as missing: $(echo $errors) (expected unpacked half removed unknown)"

# Nothing missing: nothing said, apt-get never asked, as root or not.
installed_table >"$fakes/status"
for uid in 0 1000; do
  FAKE_UID=$uid run_lab_function ensure_packages build test sanitize
  [ "$status" -eq 0 ] && [ -z "$errors" ] && [ -z "$apt_log" ] \
    || fail "with nothing missing (uid $uid): status $status, said '$errors', apt-get '$apt_log'"
done

# A package that only the tests need is not installed for the build alone.
installed_table | grep -v '^lintian ' >"$fakes/status"
FAKE_UID=0 run_lab_function ensure_packages build
[ "$status" -eq 0 ] && [ -z "$apt_log" ] || fail "ensure_packages build installed: $apt_log"

# As root: the missing packages alone, a lock waited for and said once,
# and what they are for.
{ installed_table | grep -v '^lintian \|^xdotool \|^cmake '; echo 'kitty install ok triggers-pending'; } >"$fakes/status"
echo 1 >"$fakes/update-locked"
FAKE_UID=0 run_lab_function ensure_packages build test
install_line=$(grep '^install ' <<<"$apt_log")
[ "$status" -eq 0 ] || fail "ensure_packages build test as root ended with status $status: $errors"
[ "$(grep -c '^update' <<<"$apt_log")" -eq 2 ] || fail "apt-get update was not tried again after the lock: $apt_log"
[[ "$install_line" == *"-o DPkg::Lock::Timeout=300 "* ]] || fail "apt-get install does not wait for the lock: $install_line"
[[ "$install_line" == *"-o Dpkg::Use-Pty=0 cmake lintian xdotool" ]] || fail "apt-get install was asked for: $install_line"
[ "$(grep -c 'waiting up to 5 minutes for the package lock' <<<"$errors")" -eq 2 ] \
  || fail "the waits for the two locks were not said once each: $errors"
for said in 'lab:   cmake (to build)' 'lab:   lintian (to make the Debian package and check it)' \
            'lab:   xdotool (for the picture checks in real terminals)' 'Setting up lintian ...'; do
  grep -qxF -- "$said" <<<"$errors" || fail "ensure_packages did not say '$said': $errors"
done
grep -q 'Reading database' <<<"$errors" && fail "apt-get's progress lines were shown: $errors"

# Not root: the build's packages stop the script with the command that
# installs them; the tests' are named and skipped.
FAKE_UID=1000 run_lab_function ensure_packages build test
[ "$status" -eq 1 ] && [ -z "$apt_log" ] && grep -qxF 'lab: install them with:  sudo apt-get install cmake' <<<"$errors" \
  || fail "as another user with cmake missing: status $status, apt-get '$apt_log', said: $errors"
installed_table | grep -v '^lintian ' >"$fakes/status"
FAKE_UID=1000 run_lab_function ensure_packages build test
[ "$status" -eq 0 ] && [ -z "$apt_log" ] && grep -q 'skipped: lintian (' <<<"$errors" \
  || fail "as another user with lintian missing: status $status, apt-get '$apt_log', said: $errors"

# An apt-get update that fails for another reason is not waited for.
echo other >"$fakes/update-locked"
run_lab_function apt_update
[ "$status" -ne 0 ] && [ "$(grep -c '^update' <<<"$apt_log")" -eq 1 ] && grep -q 'not signed' <<<"$errors" \
  || fail "a failed apt-get update: status $status, tries '$apt_log', said: $errors"

exit $((failures > 0))
