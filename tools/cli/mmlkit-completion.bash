# bash completion for mmlkit: its commands, each command's options, files,
# and the commands of the definition file named on the line, which it asks
# the program itself for ("mmlkit list FILE").

_mmlkit_commands_of() {
  # The first column of the list, which ends at two blanks; a name that
  # MML can carry holds no control character.
  "$1" list -- "$2" 2>/dev/null | sed 's/  .*//'
}

_mmlkit() {
  local cur="${COMP_WORDS[COMP_CWORD]}"
  local program="${COMP_WORDS[0]}"
  local previous=""
  ((COMP_CWORD > 0)) && previous="${COMP_WORDS[COMP_CWORD - 1]}"
  COMPREPLY=()

  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W "list format check edit help --help --version" -- "$cur")
    return
  fi
  local action="${COMP_WORDS[1]}"
  if [[ "$action" == help || "$action" == --help ]]; then
    ((COMP_CWORD == 2)) && mapfile -t COMPREPLY < <(compgen -W "list format check edit" -- "$cur")
    return
  fi

  # The value of an option that takes one.
  case "$previous" in
    --keys | --screenshot)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      compopt -o filenames 2>/dev/null
      return
      ;;
    --max-size | --size | --set)
      return
      ;;
  esac

  local options="--help --max-size"
  case "$action" in
    list | check) options+=" --json" ;;
    format) options+=" --json --semantic" ;;
    edit) options+=" --keys --size --screenshot --show --set --no-semantic" ;;
    *) return ;;
  esac

  # The positional words before this one: FILE, then COMMAND.
  local positional=() i word ended=0
  for ((i = 2; i < COMP_CWORD; ++i)); do
    word="${COMP_WORDS[i]}"
    if ((ended == 0)) && [[ "$word" == -- ]]; then
      ended=1
    elif ((ended == 0)) && [[ "$word" == --keys || "$word" == --screenshot || "$word" == --size || "$word" == --set || "$word" == --max-size ]]; then
      ((++i))
    elif ((ended == 1)) || [[ "$word" != -* || "$word" == - ]]; then
      positional+=("$word")
    fi
  done

  if [[ "$cur" == -* && "$cur" != - ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi
  case "${#positional[@]}" in
    0)
      mapfile -t COMPREPLY < <(compgen -f -X '!*.json' -- "$cur"; compgen -d -- "$cur")
      compopt -o filenames 2>/dev/null
      ;;
    1)
      [[ "$action" == check ]] && return
      # The file as the shell will give it: a leading ~ expanded.
      local file="${positional[0]/#\~/$HOME}"
      # Standard input is not read for a completion.
      [[ "$file" == - ]] && return
      local name
      while IFS= read -r name; do
        [[ "$name" == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
      done < <(_mmlkit_commands_of "$program" "$file")
      ;;
  esac
}

complete -F _mmlkit mmlkit
