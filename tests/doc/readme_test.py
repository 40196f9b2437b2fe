#!/usr/bin/env python3
"""The README's quick start, which a newcomer reads first: its two commands come within the first
40 lines, are the scripts of the tree, and its test command is the one the CI (.ci/run) runs; the
pictures and documents it links to are in the tree.

Usage: readme_test.py SOURCE_DIR"""
import os
import re
import sys
import unittest

SOURCE = sys.argv[1]
QUICK_START_LINES = 40


def read(path):
    with open(os.path.join(SOURCE, path), encoding='utf-8') as f:
        return f.read()


def quick_start_commands():
    """The commands of the first shell block under "## Quick start", with the line each is on."""
    lines = read('README.md').split('\n')
    start = lines.index('## Quick start')
    fence = next(i for i in range(start, len(lines)) if lines[i].startswith('```sh'))
    commands = []
    for number in range(fence + 1, len(lines)):
        if lines[number].startswith('```'):
            break
        commands.append((number + 1, lines[number].split('#')[0].strip()))
    return commands


def ci_command():
    """The script .ci/run hands over to."""
    run = read('.ci/run')
    found = re.search(r'^exec bash (\S+)\s*$', run, re.M)
    return found.group(1) if found else None


class ReadmeTest(unittest.TestCase):
    def test_the_quick_start_runs_what_the_ci_runs(self):
        commands = quick_start_commands()
        self.assertEqual([c for _, c in commands], ['scripts/run.sh', 'scripts/test.sh'])
        for line, command in commands:
            with self.subTest(command=command):
                self.assertLessEqual(line, QUICK_START_LINES)
                self.assertTrue(os.access(os.path.join(SOURCE, command), os.X_OK))
        self.assertEqual(ci_command(), commands[1][1])

    def test_what_it_links_to_is_in_the_tree(self):
        targets = re.findall(r'\]\(([^)#]+)\)', read('README.md'))
        self.assertIn('doc/manual/images/main-window.png', targets)
        self.assertIn('doc/manual/images/book-page.png', targets)
        for target in targets:
            with self.subTest(target=target):
                self.assertTrue(os.path.isfile(os.path.join(SOURCE, target)))

    def test_it_stays_short(self):
        self.assertLessEqual(len(read('README.md').split('\n')), 200)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
