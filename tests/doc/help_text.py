"""tavo-calc's own account of itself, read from its --help, and the manual page's, read from its
roff source: the tools, the options each lists, and the values an option names."""
import re
import subprocess

OPTION = re.compile(r'^(--?[A-Za-z0-9][A-Za-z0-9-]*|--)$')
TOOL_LINE = re.compile(r'^(?:usage:)?\s*tavo-calc\s+([a-z][a-z0-9-]*)\b')


def help_text(tavo_calc, *command):
    result = subprocess.run([tavo_calc, *command, '--help'], capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f'tavo-calc {" ".join(command)} --help exits {result.returncode}')
    return result.stdout


def tools(top_help):
    return {m.group(1) for m in map(TOOL_LINE.match, top_help.splitlines()) if m}


class HelpOption:
    """One option as a help line shows it: its value placeholder and its description."""

    def __init__(self, value, description):
        self.value = value
        self.description = description

    def keywords(self):
        """The words of a value with a fixed choice ("steam|hot-water"), else None."""
        return set(self.value.split('|')) if '|' in self.value else None

    def integer_range(self):
        """The whole numbers a counted value ("N") takes, where its range is given."""
        m = re.search(r'\(from (-?\d+) to (-?\d+)', self.description)
        return {str(n) for n in range(int(m[1]), int(m[2]) + 1)} if self.value == 'N' and m else None


def help_options(text):
    """The options a help text lists: on each line that begins with options (after a "usage:"
    and the program's name), the names up to the description, which follows two blanks."""
    options = {}
    for line in text.splitlines():
        head = re.sub(r'^(usage:)?\s*(tavo-calc\s+)?', '', line)
        if not head.startswith(('-', '[-')):
            continue
        columns = re.split(r'\s{2,}', head.strip(), maxsplit=1)
        synopsis, description = columns[0], columns[1] if len(columns) > 1 else ''
        tokens = [t for t in re.split(r'[\s,\[\]]+', synopsis) if t]
        names = [t.split('=', 1)[0] for t in tokens if OPTION.match(t.split('=', 1)[0])]
        values = [t for t in tokens if not t.startswith('-') and t != '|']
        for name in names:
            options[name] = HelpOption(values[0] if values else '', description)
    return options


def man_sections(path):
    """Each section of a manual page with the tags of its .TP paragraphs: option -> the other
    words of its tag (placeholders or the value's choices)."""
    sections = {}
    current = None
    tag_next = False
    with open(path, encoding='utf-8') as page:
        for line in page:
            line = line.rstrip('\n')
            if line.startswith('.SH'):
                current = line[3:].strip().strip('"')
                sections[current] = {}
            elif line.startswith('.TP'):
                tag_next = True
            elif tag_next:
                tag_next = False
                text = re.sub(r'^\.[A-Z]+\s*', '', line.replace('\\-', '-'))
                words = [w for w in re.split(r'[\s,|"\[\]]+', text) if w]
                names = [w for w in words if OPTION.match(w)]
                for name in names:
                    sections[current][name] = {w for w in words if w not in names}
                if not names:
                    sections[current][text] = set()
    return sections
