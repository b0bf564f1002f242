#!/usr/bin/env bash
# The tests of the lab script, on a built tree:
#   lab_check.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
root=${1:?usage: lab_check.sh SOURCE_DIR BUILD_DIR}
export LAB_BUILD_DIR=${2:?usage: lab_check.sh SOURCE_DIR BUILD_DIR}
failures=0

fail() {
  echo "lab_check: $*" >&2
  failures=$((failures + 1))
}

# Runs the lab script with no terminal on either side; sets status, output
# (standard output) and errors (standard error).
run_lab() {
  local error_file
  error_file=$(mktemp)
  output=$("$root/lab" "$@" </dev/null 2>"$error_file")
  status=$?
  errors=$(cat "$error_file")
  rm -f "$error_file"
}

run_lab
[ "$status" -eq 0 ] || fail "./lab with no terminal ended with status $status: $errors"
[ "$output" = "$("$LAB_BUILD_DIR/bin/fourier-lab" --list)" ] || fail "./lab with no terminal did not print the list: $output"

run_lab harmtab
[ "$status" -eq 2 ] || fail "./lab harmtab ended with status $status"
[ "$errors" = "lab: there is no program named 'harmtab'; did you mean harmtab1, harmtab2, harmtab3?" ] \
  || fail "./lab harmtab said: $errors"
[ -z "$output" ] || fail "./lab harmtab printed on standard output: $output"

run_lab nothing-like-it
[ "$status" -eq 2 ] || fail "./lab nothing-like-it ended with status $status"

run_lab --bogus
[ "$status" -eq 2 ] && [ "$errors" = "lab: unknown option '--bogus'; try ./lab --help" ] \
  || fail "./lab --bogus: status $status, $errors"

run_lab --help
[ "$status" -eq 0 ] && grep -q '^  ./lab test ' <<<"$output" || fail "./lab --help: status $status, $output"
run_lab -h
[ "$status" -eq 0 ] && [ -n "$output" ] || fail "./lab -h: status $status"

# A program's options reach it untouched.
run_lab harmtab1 -V
[ "$status" -eq 0 ] && [[ "$output" == "harmtab1 (fourier lab) "* ]] || fail "./lab harmtab1 -V: status $status, $output"
run_lab harmtab1 --no-such-option
[ "$status" -eq 2 ] || fail "./lab harmtab1 --no-such-option ended with status $status"

exit $((failures > 0))
