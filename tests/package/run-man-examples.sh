#!/usr/bin/env bash
# Runs every example of a quorvane-cli(1) page ($1, roff or gzipped) with the programs of folder $2
# first on PATH, as a reader would paste them, each in a shell of its own in a home that holds a
# catalogue: each must exit 0 and print something (a redirect or a restore excepted).
set -euo pipefail
page=$1
bin=$(cd "$2" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mapfile -t examples < <(MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b |
                        sed -n 's/^[[:space:]]*\$ \(.*quorvane-cli .*\)/\1/p')
[ "${#examples[@]}" -ge 6 ] || fail "found only ${#examples[@]} examples in $page"
catalogue="$home/.local/share/Quorvane/device/Program Files/Quorvane/data.ves"
mkdir -p "${catalogue%/*}"
QT_QPA_PLATFORM=offscreen "$bin/quorvane-cli" data defaults "$catalogue"
for example in "${examples[@]}"; do
  out=$(cd "$home" && HOME=$home PATH="$bin:$PATH" QT_QPA_PLATFORM=offscreen bash -c "set -o pipefail; $example" 2>&1) ||
    fail "the example '$example' fails: $out"
  case $example in *'>'*|*restore*) ;; *) [ -n "$out" ] || fail "the example '$example' prints nothing" ;; esac
done
echo "${#examples[@]} examples of $(basename "$page") run"
