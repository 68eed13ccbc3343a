# fish completion for quorvane-cli: commands, options, calculator names and aliases, and the step
# names of the chosen calculator, all asked of the program itself.

function __quorvane_cli_operands --description 'the words after the command that are no options'
    set -l words (commandline -opc)
    set -e words[1]
    set -l skip 0
    for word in $words
        if test $skip = 1
            set skip 0
            continue
        end
        switch $word
            case --saved --format --map --input --output
                set skip 1
            case '-*'
            case '*'
                echo $word
        end
    end
end

function __quorvane_cli_at --argument-names command count --description 'the command is $command with $count operands after it'
    set -l operands (__quorvane_cli_operands)
    test "$operands[1]" = "$command"; and test (count $operands) -eq (math $count + 1)
end

function __quorvane_cli_calculators
    quorvane-cli describe --names 2>/dev/null
end

function __quorvane_cli_steps
    set -l operands (__quorvane_cli_operands)
    quorvane-cli describe -- $operands[2] 2>/dev/null | string match -ar '"name":"[^"]*"' |
        tail -n +2 | string replace -r '"name":"([^"]*)"' '$1='
    printf '%s\n' calculate reset
end

complete -c quorvane-cli -f
complete -c quorvane-cli -n 'test (count (__quorvane_cli_operands)) -eq 0' -a 'data describe calc batch table skin'
complete -c quorvane-cli -s h -l help -d 'print the usage and exit'
complete -c quorvane-cli -n 'test (count (__quorvane_cli_operands)) -eq 0' -s V -l version -d 'print the version and exit'
complete -c quorvane-cli -n '__quorvane_cli_at data 0' -a 'defaults dump restore'
complete -c quorvane-cli -n '__fish_seen_subcommand_from data' -l defaults-if-missing -d 'dump the defaults when the file does not exist'
complete -c quorvane-cli -n '__fish_seen_subcommand_from data skin; and not __quorvane_cli_at data 0; and not __quorvane_cli_at skin 0' -F
complete -c quorvane-cli -n '__quorvane_cli_at skin 0' -a 'info extract'
complete -c quorvane-cli -n '__quorvane_cli_at describe 0; or __quorvane_cli_at calc 0; or __quorvane_cli_at table 0' -a '(__quorvane_cli_calculators)'
complete -c quorvane-cli -n '__fish_seen_subcommand_from describe' -l names -d 'list the calculator names'
complete -c quorvane-cli -n 'not __quorvane_cli_at calc 0; and __fish_seen_subcommand_from calc' -a '(__quorvane_cli_steps)'
complete -c quorvane-cli -n '__fish_seen_subcommand_from calc' -l saved -x -d 'the saved choices S0,S1,...'
complete -c quorvane-cli -n '__fish_seen_subcommand_from calc batch' -l format -x -a 'json text csv fhir' -d 'the output'
complete -c quorvane-cli -n '__fish_seen_subcommand_from table' -l map -x -d 'feed INPUT from COLUMN: COLUMN=INPUT[:UNIT]'
complete -c quorvane-cli -n '__fish_seen_subcommand_from table' -l input -r -F -d 'read the table from a file'
complete -c quorvane-cli -n '__fish_seen_subcommand_from table' -l output -r -F -d 'write the table to a file'
complete -c quorvane-cli -n '__fish_seen_subcommand_from table' -l tsv -d 'tab-separated values'
complete -c quorvane-cli -n '__fish_seen_subcommand_from table' -l keep-going -d 'exit 0 although rows were refused'
