#!/usr/bin/env bash
# Installs the build folder $1 into a temporary prefix and asks each shell's installed completion
# for quorvane-cli what it offers: commands, calculator names and aliases, step names, options.
# A shell that is not installed is skipped, saying so (CI installs all three).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cmake --install "$build" --prefix "$work/usr" >/dev/null # every component but the debug files, as a user installs
export PATH="$work/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen
bash_file="$work/usr/share/bash-completion/completions/quorvane-cli"
zsh_file="$work/usr/share/zsh/vendor-completions/_quorvane-cli"
fish_file="$work/usr/share/fish/vendor_completions.d/quorvane-cli.fish"
for f in "$bash_file" "$zsh_file" "$fish_file"; do [ -f "$f" ] || fail "$f is not installed"; done

# A line of words, the last one being completed, and words the offer must hold.
cases=(
  "|data calc describe"
  "ca|calc"
  "calc b|bmi body-mass-index bsa"
  "calc bmi w|weight="
  "calc bmi --format text h|height="
  "calc 2 |age= plasma-creatinine= gender= calculate"
  "describe cockcroft|cockcroft-gault"
  "data |defaults dump restore"
  "skin |info extract"
  "calc bmi --format |json text csv fhir"
  "data dump --|--defaults-if-missing --help"
  "|table"
  "table b|bmi body-mass-index"
  "table bmi --|--map --input --output --tsv --keep-going"
)

# bash: the completion function run on the words as bash splits them.
bash_offer() {
  bash -c '
    source "$1"; line=$2
    read -ra COMP_WORDS <<<"quorvane-cli $line"
    [[ $line == *" " || -z $line ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE="quorvane-cli $line"; COMP_POINT=${#COMP_LINE}
    compopt() { :; }
    _quorvane_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_file" "$1"
}

# fish: its own query of what a line completes to.
fish_offer() {
  fish --no-config -c "source $fish_file; complete -C 'quorvane-cli $1'" | cut -f1
}

check() { # shell function
  local shell=$1 offer=$2 entry line wanted got word
  for entry in "${cases[@]}"; do
    line=${entry%%|*}
    wanted=${entry#*|}
    got=$("$offer" "$line")
    for word in $wanted; do
      grep -qxF -- "$word" <<<"$got" || fail "$shell: 'quorvane-cli $line' does not offer '$word' (offers: $(tr '\n' ' ' <<<"$got"))"
    done
  done
  echo "$shell completion offers what it should"
}

# zsh: an interactive zsh on a pseudo-terminal, given the line and a tab; the listing it prints.
zsh_offer() {
  cat >"$work/probe.zsh" <<PROBE
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "PS1='> '; fpath=(${zsh_file%/*} \\\$fpath); autoload -Uz compinit; compinit -u -d $work/zcompdump; LISTMAX=1000"
zpty -w -n z \$'quorvane-cli $1\\t'
all=""
quiet=0
# Until 1.5 s pass without output once 2 s are over, or 20 s in all.
for i in {1..200}; do
  sleep 0.1
  (( quiet += 1 ))
  while zpty -r -t z chunk 2>/dev/null; do all+=\$chunk; quiet=0; done
  (( i >= 20 && quiet >= 15 )) && break
done
print -r -- "\$all"
zpty -d z
PROBE
  # The last prompt line on: the listing, or the word completed in place.
  timeout 30 zsh -f "$work/probe.zsh" 2>&1 | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\001-\010\013\014\016-\037' | tr '\r' '\n' |
    awk '/^> .*quorvane-cli/ { seen = 1 } seen' |
    tr -s ' \t' '\n\n' | sed 's/=$//'
}

check bash bash_offer
if command -v fish >/dev/null; then
  check fish fish_offer
else
  echo "SKIP fish: not installed"
fi
if command -v zsh >/dev/null; then
  zsh -n "$zsh_file" || fail "zsh cannot read $zsh_file"
  # zsh shows a step's name without the "=" it adds after it; a sole match is completed in place.
  for entry in "${cases[@]}"; do
    line=${entry%%|*}
    got=$(zsh_offer "$line")
    for word in ${entry#*|}; do
      word=${word%=}
      grep -qxF -- "$word" <<<"$got" || grep -qF -- "quorvane-cli $line$word" <<<"$got" ||
        grep -qxF -- "${line##* }$word" <<<"$got" ||
        fail "zsh: 'quorvane-cli $line' does not offer '$word' (offers: $(tr '\n' ' ' <<<"$got"))"
    done
  done
  echo "zsh completion offers what it should"
else
  echo "SKIP zsh: not installed"
fi
