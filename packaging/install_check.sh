#!/usr/bin/env bash
# The tests of the install:
#   install_check.sh install BUILD_DIR   cmake --install into BUILD_DIR/install-check,
#                                        then the installed launcher runs harmtab1
#   install_check.sh manual BUILD_DIR    man reads the installed pages
#   install_check.sh without-proc BUILD_DIR
#                                        the installed launcher finds its programs with
#                                        /proc hidden, and says what is missing
#   install_check.sh package BUILD_DIR   cpack makes the Debian package, and lintian
#                                        finds no error in it
# Status 77 (a skip) when a tool they need is missing or not allowed here,
# naming it.
set -euo pipefail
step=${1:?usage: install_check.sh install|manual BUILD_DIR}
build=${2:?usage: install_check.sh install|manual BUILD_DIR}
prefix="$build/install-check"

fail() {
  echo "install_check: $*" >&2
  exit 1
}

case "$step" in
  install)
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for file in bin/fourier-lab libexec/fourier-lab/harmtab1 libexec/fourier-lab/opclock-b \
                share/man/man1/fourier-lab.1.gz share/man/man1/radixlab.1.gz \
                share/doc/fourier-lab/README.md share/doc/fourier-lab/LICENSE; do
      [ -f "$prefix/$file" ] || fail "$file was not installed"
    done
    [ "$(ls "$prefix/libexec/fourier-lab" | wc -l)" -eq 23 ] || fail "libexec/fourier-lab does not hold the 23 programs"
    [ "$(ls "$prefix/bin")" = fourier-lab ] || fail "bin holds more than the launcher"
    # The installed launcher finds the installed program, with the build
    # tree nowhere on its way.
    output=$(printf 'N' | env -i PATH=/usr/bin:/bin "$prefix/bin/fourier-lab" harmtab1) \
      || fail "fourier-lab harmtab1 ended with status $?"
    grep -q 'FREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)' <<<"$output" || fail "harmtab1 showed no table: $output"
    grep -q 'MORE (Y/N)?' <<<"$output" || fail "harmtab1 did not ask MORE (Y/N)?"
    # The installed README's links lead to installed files.
    docs="$prefix/share/doc/fourier-lab"
    links=$(grep -o '](\([^)]*\))' "$docs/README.md" | sed 's/^](//; s/)$//' | grep -v '^[a-z]*:' || true)
    [ -n "$links" ] || fail "the installed README has no links to check"
    for link in $links; do
      [ -f "$docs/$link" ] || fail "the installed README links to $link, which is not installed"
    done
    ;;
  without-proc)
    if [ -n "${LAB_SANITIZED_BUILD:-}" ]; then
      echo "install_check: a sanitized build cannot run without /proc (its runtime reads it): the launcher was not run without /proc"
      exit 77
    fi
    # A mount namespace of its own, with an empty /proc.
    if ! unshare --mount true 2>/dev/null; then
      echo "install_check: unshare cannot make a mount namespace here (it needs root): the launcher was not run without /proc"
      exit 77
    fi
    hidden() {
      unshare --mount sh -c 'mount -t tmpfs none /proc && [ ! -e /proc/self/exe ] && exec "$@"' hidden "$@"
    }
    output=$(printf 'N' | hidden "$prefix/bin/fourier-lab" harmtab1 2>&1) || fail "without /proc, fourier-lab harmtab1 ended with status $?: $output"
    grep -q 'MORE (Y/N)?' <<<"$output" || fail "without /proc, harmtab1 did not run: $output"
    # The launcher's file away from its programs: what is missing, and where
    # it was looked for.
    alone="$build/install-check-alone"
    rm -rf "$alone"
    mkdir -p "$alone/bin"
    cp "$prefix/bin/fourier-lab" "$alone/bin/"
    output=$(hidden "$alone/bin/fourier-lab" harmtab1 2>&1 </dev/null) && status=0 || status=$?
    expected="fourier-lab: the file of harmtab1 is not in $alone/libexec/fourier-lab and $alone/bin"
    [ "$status" -eq 127 ] && [ "$output" = "$expected" ] \
      || fail "without /proc and its programs, fourier-lab harmtab1: status $status, said: $output"
    rm -rf "$alone"
    ;;
  package)
    missing=""
    for tool in dpkg-deb dpkg-shlibdeps file lintian; do
      command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
    done
    if [ -n "$missing" ]; then
      echo "install_check: not installed:$missing: the Debian package was not made and checked (Debian: dpkg-dev, file, lintian)"
      exit 77
    fi
    packages="$build/package-check"
    rm -rf "$packages"
    (cd "$build" && cpack -G DEB -B "$packages") >"$build/package-check.log" 2>&1 \
      || { cat "$build/package-check.log" >&2; fail "cpack -G DEB failed"; }
    deb=$(ls "$packages"/fourier-lab_*.deb) || fail "cpack made no package: $(cat "$build/package-check.log")"
    # lintian: no error; its warnings are shown, and fail the check too.
    report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian found faults in the package: $report"
    ;;
  manual)
    if ! command -v man >/dev/null 2>&1; then
      echo "install_check: man is not installed: the installed pages were not read (Debian: man-db)"
      exit 77
    fi
    pages="$prefix/share/man/man1"
    page=$(MANWIDTH=80 man -l "$pages/harmtab1.1.gz" 2>&1) || fail "man -l harmtab1.1.gz failed: $page"
    grep -q 'harmtab1 - odd cosine harmonics 1 to 7, amplitudes 1/K^2' <<<"$page" || fail "harmtab1(1) has no NAME line: $page"
    grep -q 'fourier-lab harmtab1 \[OPTION\]' <<<"$page" || fail "harmtab1(1) has no synopsis"
    grep -q -- '-V, --version' <<<"$page" || fail "harmtab1(1) lists no options"
    page=$(MANWIDTH=80 man -l "$pages/fourier-lab.1.gz" 2>&1) || fail "man -l fourier-lab.1.gz failed: $page"
    for heading in NAME SYNOPSIS DESCRIPTION PROGRAMS OPTIONS ENVIRONMENT 'EXIT STATUS'; do
      grep -q "^$heading" <<<"$page" || fail "fourier-lab(1) has no $heading section"
    done
    for program in $(ls "$prefix/libexec/fourier-lab"); do
      grep -q "^       $program\$" <<<"$page" || fail "fourier-lab(1) does not describe $program"
    done
    grep -q '"MORE (Y/N)?"' <<<"$page" || fail "fourier-lab(1) does not give the programs' keys"
    ;;
  *)
    fail "unknown step $step"
    ;;
esac
