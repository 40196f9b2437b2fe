#!/usr/bin/env python3
"""The manual page of tavo-calc against the program's --help, so that the two cannot drift: the
tools, each tool's options with their values, the exit statuses, and examples that run.

Usage: man_page_test.py TAVO_CALC MAN_PAGE"""
import os
import re
import subprocess
import sys
import tempfile

import help_text

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def value_words(option):
    keywords = option.keywords()
    if keywords is not None:
        return keywords
    return {option.value.lower()} if option.value else set()


def main(tavo_calc, page):
    sections = help_text.man_sections(page)
    shared = sections.get('OPTIONS', {})
    top_help = help_text.help_text(tavo_calc)
    tools = help_text.tools(top_help)
    documented_tools = {title.split()[0].lower() for title in sections
                        if title.endswith(' OPTIONS') and title != 'OPTIONS'}
    check(tools == documented_tools,
          f'tools in --help {sorted(tools)}, with a section of options {sorted(documented_tools)}')

    # The options of tavo-calc itself, which the tools share in part, are documented once.
    known = set(help_text.help_options(top_help))
    for name in known:
        check(name in shared, f'tavo-calc --help lists {name}, the OPTIONS section does not')

    for tool in sorted(tools):
        listed = help_text.help_options(help_text.help_text(tavo_calc, tool))
        known |= set(listed)
        own = sections.get(f'{tool.upper()} OPTIONS', {})
        for name, option in listed.items():
            if name in shared and name not in own:
                continue
            check(name in own, f'tavo-calc {tool} --help lists {name}, the manual page does not')
            if name in own:
                words = {w.lower() for w in own[name]}
                check(words == value_words(option),
                      f'{tool} {name}: the page gives the value {sorted(words)}, '
                      f'--help {sorted(value_words(option))}')
        for name in own:
            check(name in listed, f'the manual page documents {tool} {name}, --help does not list it')

    for name in shared:
        check(name in known, f'the OPTIONS section documents {name}, no --help lists it')

    # The statuses the help explains are those the page explains.
    explained = top_help.split('exit status:', 1)[-1]
    statuses = set(re.findall(r'(?:^|;)\s*(\d+)\s', ' ' + ' '.join(explained.split())))
    check(statuses and statuses == set(sections.get('EXIT STATUS', {})),
          f'exit statuses in --help {sorted(statuses)}, in the page '
          f'{sorted(sections.get("EXIT STATUS", {}))}')

    run_examples(tavo_calc, page)


def run_examples(tavo_calc, page):
    """Every command of the EXAMPLES section runs and succeeds, in order, in one folder, through
    the shell: a line that begins with "$ " may prepare the next (a table, a folder)."""
    with open(page, encoding='utf-8') as f:
        text = f.read().split('.SH EXAMPLES', 1)[-1].split('\n.SH', 1)[0]
    commands = [re.sub(r'^\$ ', '', line.replace('\\-', '-'))
                for block in re.findall(r'^\.EX\n(.*?)^\.EE', text, re.M | re.S)
                for line in block.splitlines() if re.match(r'^(\$ |tavo\\-calc )', line)]
    check(any(c.startswith('tavo-calc ') for c in commands),
          'the EXAMPLES section has no tavo-calc command')
    env = dict(os.environ, PATH=os.path.dirname(tavo_calc) + os.pathsep + os.environ['PATH'])
    with tempfile.TemporaryDirectory() as scratch:
        for command in commands:
            result = subprocess.run(['sh', '-c', command], cwd=scratch, env=env,
                                    capture_output=True, stdin=subprocess.DEVNULL)
            check(result.returncode == 0,
                  f'the example "{command}" exits {result.returncode}: {result.stderr!r}')


if __name__ == '__main__':
    main(*map(os.path.abspath, sys.argv[1:]))
    for failure in failures:
        print('FAIL:', failure)
    sys.exit(1 if failures else 0)
