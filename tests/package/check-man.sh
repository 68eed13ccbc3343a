#!/usr/bin/env bash
# Renders the built manual pages with man -l and checks that they cover what the programs offer:
# every quorvane-cli command its --help lists, the exit codes, the files and the environment.
set -euo pipefail
build=$(cd "$1" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

render() { # page -> rendered text; any groff or man warning fails
  local err
  err=$(mktemp)
  MANWIDTH=200 man --warnings -E UTF-8 -l "$1" 2>"$err" | col -b
  if [ -s "$err" ]; then
    cat "$err" >&2
    rm -f "$err"
    fail "$1 renders with warnings"
  fi
  rm -f "$err"
}

for page in quorvane quorvane-cli; do
  [ -f "$build/man/$page.1.gz" ] || fail "no compressed $page.1"
  text=$(render "$build/man/$page.1")
  [ "$(render "$build/man/$page.1.gz")" = "$text" ] || fail "$page.1.gz differs from $page.1"
  for heading in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES ENVIRONMENT "SEE ALSO"; do
    grep -q "^$heading" <<<"$text" || fail "$page(1) has no $heading section"
  done
  for word in XDG_CONFIG_HOME XDG_DATA_HOME QT_SCALE_FACTOR; do
    grep -q "$word" <<<"$text" || fail "$page(1) does not mention $word"
  done
done

# quorvane-cli(1): each command of the usage text, each exit code, and each JSON member printed.
cli=$(render "$build/man/quorvane-cli.1" | tr -s ' ')
help=$(QT_QPA_PLATFORM=offscreen "$build/bin/quorvane-cli" --help)
mapfile -t commands < <(sed -n 's/^  \([a-z][a-z]*\( [a-z][a-z]*\)\?\) .*/\1/p' <<<"$help" |
                        sed 's/ [A-Z].*//' | sort -u)
[ "${#commands[@]}" -ge 7 ] || fail "could not read the commands from --help: ${commands[*]}"
for command in "${commands[@]}"; do
  grep -q "^ *$command\b" <<<"$cli" || fail "quorvane-cli(1) does not describe '$command'"
done
for code in 0 1 2; do
  grep -q "^ *$code$" <<<"$cli" || fail "quorvane-cli(1) does not explain exit status $code"
done
json=$("$build/bin/quorvane-cli" calc 0 1010=70 1012=175)
for member in $(grep -o '"[a-z][a-zA-Z]*":' <<<"$json" | sort -u | tr -d '":'); do
  grep -q "\"$member\"" <<<"$cli" || fail "quorvane-cli(1) does not show the JSON member \"$member\""
done

# Every example of quorvane-cli(1), as the rendered page prints it, run by a shell in a home of its
# own that holds a catalogue, as a reader would paste it: each exits 0 and prints something.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mapfile -t examples < <(sed -n 's/^[[:space:]]*\$ \(.*quorvane-cli .*\)/\1/p' <<<"$(render "$build/man/quorvane-cli.1")")
[ "${#examples[@]}" -ge 6 ] || fail "found only ${#examples[@]} examples in quorvane-cli(1)"
catalogue="$home/.local/share/Quorvane/device/Program Files/Quorvane/data.ves"
mkdir -p "${catalogue%/*}"
QT_QPA_PLATFORM=offscreen "$build/bin/quorvane-cli" data defaults "$catalogue"
for example in "${examples[@]}"; do
  out=$(cd "$home" && HOME=$home PATH="$build/bin:$PATH" QT_QPA_PLATFORM=offscreen bash -c "set -o pipefail; $example" 2>&1) ||
    fail "the example '$example' fails: $out"
  case $example in *'>'*|*restore*) ;; *) [ -n "$out" ] || fail "the example '$example' prints nothing" ;; esac
done
echo "man pages render and cover ${#commands[@]} commands; ${#examples[@]} examples run"
