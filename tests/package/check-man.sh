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

# Every example of quorvane-cli(1) runs as printed.
bash "$(dirname "$0")/run-man-examples.sh" "$build/man/quorvane-cli.1" "$build/bin"
echo "man pages render and cover ${#commands[@]} commands"
