#!/usr/bin/env bash
# The tests of the install:
#   install_check.sh install BUILD_DIR   cmake --install into BUILD_DIR/install-check,
#                                        then the installed launcher runs harmtab1
#   install_check.sh manual BUILD_DIR    man reads the installed pages (status 77,
#                                        a skip, when man is missing)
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
                share/man/man1/fourier-lab.1 share/man/man1/radixlab.1 \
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
    ;;
  manual)
    if ! command -v man >/dev/null 2>&1; then
      echo "install_check: man is not installed: the installed pages were not read (Debian: man-db)"
      exit 77
    fi
    pages="$prefix/share/man/man1"
    page=$(MANWIDTH=80 man -l "$pages/harmtab1.1" 2>&1) || fail "man -l harmtab1.1 failed: $page"
    grep -q 'harmtab1 - odd cosine harmonics 1 to 7, amplitudes 1/K^2' <<<"$page" || fail "harmtab1(1) has no NAME line: $page"
    grep -q 'fourier-lab harmtab1 \[OPTION\]' <<<"$page" || fail "harmtab1(1) has no synopsis"
    grep -q -- '-V, --version' <<<"$page" || fail "harmtab1(1) lists no options"
    page=$(MANWIDTH=80 man -l "$pages/fourier-lab.1" 2>&1) || fail "man -l fourier-lab.1 failed: $page"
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
