#!/bin/bash
# The installed completion offers the program's options and, after --video,
# only the files it can write.
#   bash-completion.sh UNPACKED-FOLDER
set -u
unpacked=$(realpath "$1")
source /usr/share/bash-completion/bash_completion
source "$unpacked/usr/share/bash-completion/completions/stukniecia"
PATH=$unpacked/usr/bin:$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch run.mp4 run.gif notes.txt
mkdir frames

fail=0
completes() { # expected words... -- command line words
  local expected=()
  while [ "$1" != -- ]; do expected+=("$1"); shift; done
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _stukniecia stukniecia "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  local want
  want=$(printf '%s\n' "${expected[@]}" | sort | tr '\n' ' ')
  if [ "$got" != "$want" ]; then
    echo "\"$COMP_LINE\": got \"$got\", not \"$want\"" >&2
    fail=1
  fi
}

completes --video -- stukniecia --vi
completes --guests -- stukniecia --guests 30 --gu
completes run.gif run.mp4 frames -- stukniecia --video ""
completes frames -- stukniecia --frames ""
exit $fail
