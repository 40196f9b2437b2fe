#!/usr/bin/env python3
"""The bash completion of tavo-calc against the program's --help: it offers every tool, every
option of each tool and every value with a fixed choice, and nothing the program does not know.

Usage: completion_test.py TAVO_CALC COMPLETION_SCRIPT"""
import os
import subprocess
import sys
import tempfile

import help_text

failures = []

# Loads the script as bash-completion would, finds the function it registers for tavo-calc, and
# runs it on the words given, the last being the one under completion.
DRIVER = r'''
source "$1" || exit 1
shift
registration=$(complete -p tavo-calc) || exit 1
function=${registration#*-F }
function=${function%% *}
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
"$function" tavo-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''


def completions(script, *words, cwd=None):
    result = subprocess.run(['bash', '--norc', '--noprofile', '-c', DRIVER, 'driver', script,
                             'tavo-calc', *words], capture_output=True, text=True, cwd=cwd)
    if result.returncode != 0:
        raise SystemExit(f'the completion of {words} fails: {result.stderr}')
    return {line for line in result.stdout.splitlines() if line}


def check_equal(words, offered, expected):
    if offered != expected:
        failures.append(f'completing "tavo-calc {" ".join(words)}": offers {sorted(offered)}, '
                        f'expected {sorted(expected)}')


def main(tavo_calc, script):
    top_help = help_text.help_text(tavo_calc)
    tools = help_text.tools(top_help)
    # "--" ends the options; it is explained, not offered.
    top_options = set(help_text.help_options(top_help)) - {'--'}
    check_equal([''], completions(script, ''), tools | top_options)
    check_equal(['-'], completions(script, '-'), top_options)
    check_equal(['--', ''], completions(script, '--', ''), tools)
    for tool in sorted(tools):
        check_equal(['--', tool, '-'], completions(script, '--', tool, '-'), set())

    for tool in sorted(tools):
        listed = help_text.help_options(help_text.help_text(tavo_calc, tool))
        expected = set(listed) - {'--'}
        for prefix in ('-', '--', '--h'):
            words = [tool, prefix]
            check_equal(words, completions(script, *words),
                        {o for o in expected if o.startswith(prefix)})
        check_equal([tool, '--json', '--', '-'], completions(script, tool, '--json', '--', '-'),
                    set())
        for name, option in listed.items():
            values = option.keywords() or option.integer_range() or set()
            if option.value == 'FILE':
                check_file_value(script, tool, name)
            elif option.value:
                check_equal([tool, name, ''], completions(script, tool, name, ''), values)
                check_equal([tool, f'{name}='], completions(script, tool, name, '='), values)
                for value in values:
                    words = [tool, name, '=', value[:1]]
                    check_equal(words, completions(script, *words),
                                {v for v in values if v.startswith(value[:1])})


def check_file_value(script, tool, name):
    with tempfile.TemporaryDirectory() as scratch:
        for file in ('report.txt', 'result.txt', 'other.txt'):
            open(os.path.join(scratch, file), 'w').close()
        words = [tool, name, 're']
        check_equal(words, completions(script, *words, cwd=scratch), {'report.txt', 'result.txt'})


if __name__ == '__main__':
    main(*map(os.path.abspath, sys.argv[1:]))
    for failure in failures:
        print('FAIL:', failure)
    sys.exit(1 if failures else 0)
