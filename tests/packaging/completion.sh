#!/usr/bin/env bash
# bash-completion finds the installed completion for zorvelt-cli by the command's name, and it
# offers options, sign names (in any letter case) and, after --check, file names.
# Usage: completion.sh <build folder>
source "$(dirname "$0")/install_tree.sh"
install_tree "$1"
[ -f "$root/usr/share/bash-completion/completions/zorvelt-cli" ] ||
  fail "no completion in share/bash-completion/completions"
mkdir -p "$work/texts/old"
touch "$work/texts/compatibility.txt" "$work/texts/notes.md"

# Each case: the words typed (the last one is being completed), then the expected candidates.
cases=(
  "zorvelt-cli --c|--check"
  "zorvelt-cli -|--all --check --help -h --version"
  "zorvelt-cli ле|Лев"
  "zorvelt-cli РЫ|Рыбы"
  "zorvelt-cli 1.1 с|Скорпион Стрелец"
  "zorvelt-cli --all в|Весы Водолей"
  "zorvelt-cli --check $work/texts/c|$work/texts/compatibility.txt"
  "zorvelt-cli --check $work/texts/|$work/texts/compatibility.txt $work/texts/notes.md $work/texts/old"
  "zorvelt-cli --version |"
  "zorvelt-cli 1.1 2.2 |"
)
printf '%s\n' "${cases[@]}" >"$work/cases"

XDG_DATA_DIRS="$root/usr/share" BASH_COMPLETION_USER_DIR="$work/none" bash --norc --noprofile -c '
  source /usr/share/bash-completion/bash_completion
  __load_completion zorvelt-cli || { echo "bash-completion did not load it"; exit 1; }
  registration="$(complete -p zorvelt-cli 2>/dev/null)"
  function="${registration#*-F }"; function="${function%% *}"
  [ -n "$registration" ] && [ -n "$function" ] || { echo "no completion function for zorvelt-cli"; exit 1; }
  status=0
  while IFS="|" read -r line expected; do
    read -r -a COMP_WORDS <<<"$line"
    [[ "$line" == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMP_LINE="$line"; COMP_POINT=${#line}
    COMPREPLY=()
    "$function" zorvelt-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    got="$(printf "%s\n" "${COMPREPLY[@]}" | sed "/^$/d" | sort | tr "\n" " ")"
    want="$(printf "%s\n" $expected | sed "/^$/d" | sort | tr "\n" " ")"
    if [ "$got" != "$want" ]; then
      echo "\"$line\": got [$got], expected [$want]"; status=1
    fi
  done <"'"$work/cases"'"
  exit $status
' || fail "completion"
echo "packaging: completion offered what was expected for ${#cases[@]} prefixes"
