# bash completion for quorvane-cli: commands, options, calculator names and aliases, and the step
# names of the chosen calculator, all asked of the program itself.

_quorvane_cli_words() { # the lines of a quorvane-cli run, first field only
    "$1" "${@:2}" 2>/dev/null | cut -f1
}

_quorvane_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local cli=${COMP_WORDS[0]}
    COMPREPLY=()

    # The command and the first operand after it, skipping options and their values.
    local command="" operand="" i word skip=0 ended=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((skip)); then skip=0; continue; fi
        if ((!ended)); then
            case $word in
                --) ended=1; continue ;;
                --saved|--format|--map|--input|--output) skip=1; continue ;;
                -*) continue ;;
            esac
        fi
        if [[ -z $command ]]; then command=$word
        elif [[ -z $operand ]]; then operand=$word
        fi
    done

    case $prev in
        --format) mapfile -t COMPREPLY < <(compgen -W "json text csv fhir" -- "$cur"); return ;;
        --saved|--map) return ;;
        --input|--output)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            compopt -o filenames 2>/dev/null
            return ;;
    esac
    # A step's value (after "name=" or a unit's colon) is the user's own.
    if [[ $cur == *[=:]* || $prev == *[=:] || $cur == [=:] ]]; then return; fi

    if [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "data describe calc batch table skin --help --version" -- "$cur")
        return
    fi
    if [[ $cur == -* ]] && ((!ended)); then
        local options="--help"
        case $command in
            data) options+=" --defaults-if-missing" ;;
            describe) options+=" --names" ;;
            calc) options+=" --saved --format --" ;;
            batch) options+=" --format" ;;
            table) options+=" --map --input --output --tsv --keep-going" ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi

    local calculators
    case $command in
        data|skin)
            local actions="defaults dump restore"
            [[ $command == skin ]] && actions="info extract"
            if [[ -z $operand ]]; then
                mapfile -t COMPREPLY < <(compgen -W "$actions" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                compopt -o filenames 2>/dev/null
            fi
            ;;
        describe|calc|table)
            if [[ -z $operand ]]; then
                calculators=$(_quorvane_cli_words "$cli" describe --names)
                mapfile -t COMPREPLY < <(compgen -W "$calculators" -- "$cur")
                compopt -o filenames 2>/dev/null # quotes the parentheses some names have
            elif [[ $command == calc ]]; then
                # The step names the form's own description gives (the first "name" is the form's).
                local calc=${operand//[\"\']/} steps
                steps=$("$cli" describe -- "$calc" 2>/dev/null | grep -o '"name":"[^"]*"' | tail -n +2 |
                        cut -d'"' -f4 | sed 's/$/=/')
                mapfile -t COMPREPLY < <(compgen -W "$steps calculate reset" -- "$cur")
                compopt -o nospace 2>/dev/null
                [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} != *= ]] && compopt +o nospace 2>/dev/null
            fi
            ;;
    esac
    return 0
}
complete -F _quorvane_cli quorvane-cli
