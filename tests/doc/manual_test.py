#!/usr/bin/env python3
"""The user manual (doc/manual/): every page builds without a warning, every picture and page it
names is there in the built manual, and every command and dialog field it names (in 「」, a menu
command as 「菜单 → 命令」) is one of the program's own texts, so that a renamed field fails; and
every field, choice and button of the tools' dialogs and of the project information is named.

Usage: manual_test.py SOURCE_DIR BUILT_MANUAL_DIR PANDOC CMAKE"""
import html.parser
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE, BUILT, PANDOC, CMAKE = sys.argv[1:5]
MANUAL = os.path.join(SOURCE, 'doc', 'manual')
RES = os.path.join(SOURCE, 'res')
ARROW = ' → '
# The page of the manual that describes each dialog, as F1 in the dialog opens it.
PAGES_BY_TEMPLATE = {'hot_water_template.h': 'hotwater.md', 'orifice_template.h': 'orifice.md',
                     'demand_template.h': 'demand.md',
                     'project_info_template.h': 'projects.md'}
# The About box has nothing to describe; dialog_template.h is the templates' own format.
TEMPLATES_WITHOUT_A_PAGE = {'about_template.h', 'dialog_template.h'}


def pages():
    return sorted(name for name in os.listdir(MANUAL) if name.endswith('.md'))


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def unescaped(literal):
    return literal.replace('\\t', '\t').replace('\\n', '\n').replace('\\"', '"')


def c_strings(text):
    """The C string literals of a source text, with their escapes read."""
    for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
        yield unescaped(literal)


def translations():
    """The shell's texts by their source text, as the Chinese translation has them."""
    tree = ET.parse(os.path.join(SOURCE, 'app', 'translations', 'tavo_zh_CN.ts'))
    return {m.findtext('source'): m.findtext('translation') for m in tree.iter('message')}


def shown(text):
    """A text as the manual names it: without the access key, the shortcut, an ellipsis, a
    closing colon, or a range or hint in brackets after the name."""
    text = text.split('\t')[0]
    text = re.sub(r'\(&.\)', '', text).replace('&', '')
    text = re.sub(r'(\.\.\.|…)$', '', text)
    text = re.sub(r'[:：]$', '', text)
    text = re.sub(r'\[[^\]]*\][:：]?$', '', text)
    return text.strip()


def program_texts():
    """Every text of the resources, in Chinese where the shell translates it, and the titles of
    the tools' reference notes, as shown()."""
    zh = translations()
    sources = [os.path.join(RES, name) for name in os.listdir(RES) if name.endswith('.h')]
    sources += [os.path.join(SOURCE, 'dialogs', name)
                for name in ('parameter_notes.cpp', 'installation_notes.cpp')]
    texts = set()
    for source in sources:
        for literal in c_strings(read(source)):
            for line in zh.get(literal, literal).split('\n'):
                texts.add(shown(line))
    return texts


def menus():
    """The main menu's popups, each with its items' texts, in Chinese."""
    zh = translations()
    source = read(os.path.join(RES, 'main_menu.h'))
    items = {}
    for array, body in re.findall(r'inline constexpr std::array (\w+)\{(.*?)\n\};', source, re.S):
        items[array] = [shown(zh.get(unescaped(t), unescaped(t))) for t in
                        re.findall(r'MenuCommand\((?:TAVO_TRANSLATE_NOOP\("Shell", )?"([^"]*)"', body)]
    popups = {}
    for text, array in re.findall(r'\{(?:TAVO_TRANSLATE_NOOP\("Shell", )?"([^"]*)"\)?, (\w+)\}',
                                  source):
        popups[shown(zh.get(text, text))] = items[array]
    return popups


def template_names(header):
    """What a dialog template shows the user by name: each field's label (the last text before
    it that is neither a hint in brackets nor the unit that follows the field before), each
    choice and each button."""
    names = []
    label = None
    after_field = False
    for kind, text in re.findall(r'\{ControlKind::(\w+),\s*\w+,\s*"([^"]*)"', read(header)):
        if kind == 'Static':
            if text and not after_field and not text.startswith('('):
                label = text
            after_field = False
        elif kind == 'Edit':
            if label:
                names.append(shown(label))
            label = None
            after_field = True
        elif kind in ('RadioButton', 'PushButton', 'DefPushButton'):
            names.append(shown(text))
            after_field = False
    return names


def named(text):
    return re.findall(r'「([^」]+)」', text)


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'img':
            self.targets.append(attrs.get('src'))
        elif tag in ('a', 'link') and attrs.get('href'):
            self.targets.append(attrs['href'])


class ManualTest(unittest.TestCase):
    def test_every_page_builds_without_a_warning(self):
        with tempfile.TemporaryDirectory() as out:
            for page in pages():
                with self.subTest(page=page):
                    run = subprocess.run(
                        [CMAKE, f'-DPANDOC={PANDOC}', f'-DPAGE={os.path.join(MANUAL, page)}',
                         f'-DOUT={os.path.join(out, page[:-3] + ".html")}', '-DCSS=manual.css',
                         '-DCONTENTS=ON', '-P',
                         os.path.join(MANUAL, 'make_page.cmake')],
                        capture_output=True, text=True)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertEqual(run.stderr, '')

    def test_every_picture_and_page_named_is_in_the_built_manual(self):
        for page in pages():
            built = os.path.join(BUILT, page[:-3] + '.html')
            with self.subTest(page=page):
                self.assertTrue(os.path.isfile(built), f'{built} was not built')
                links = Links()
                links.feed(read(built))
                local = [t for t in links.targets if not re.match(r'([a-z]+:|#)', t)]
                for target in local:
                    self.assertTrue(os.path.isfile(os.path.join(BUILT, target.split('#')[0])),
                                    f'{page} names {target}, which the built manual lacks')
        pictures = set()
        for page in pages():
            pictures.update(re.findall(r'!\[[^\]]*\]\(([^)]+)\)', read(os.path.join(MANUAL, page))))
        self.assertIn('images/hot-water-dialog.png', pictures)
        for picture in pictures:
            self.assertTrue(os.path.isfile(os.path.join(MANUAL, picture)), picture)

    def test_every_name_is_the_programs_own(self):
        texts = program_texts()
        popups = menus()
        count = 0
        for page in pages():
            for name in named(read(os.path.join(MANUAL, page))):
                count += 1
                with self.subTest(page=page, name=name):
                    if ARROW in name:
                        popup, item = name.split(ARROW)
                        self.assertIn(popup, popups, 'no such menu')
                        self.assertIn(item, popups[popup], f'the menu {popup} has no such command')
                    else:
                        for part in name.split('／'):
                            self.assertTrue(part in texts, 'not a text of the program')
        self.assertGreater(count, 100, 'the manual names hardly any of the program\'s texts')

    def test_every_field_choice_and_button_of_the_dialogs_is_named(self):
        templates = sorted(name for name in os.listdir(RES) if name.endswith('_template.h')
                           and name not in TEMPLATES_WITHOUT_A_PAGE)
        self.assertEqual(templates, sorted(PAGES_BY_TEMPLATE), 'a dialog without its page')
        for header, page in PAGES_BY_TEMPLATE.items():
            names = set()
            for part in named(read(os.path.join(MANUAL, page))):
                names.update(part.split('／'))
            for name in template_names(os.path.join(RES, header)):
                with self.subTest(template=header, name=name):
                    self.assertIn(name, names, f'{page} does not name it in 「」')

    def test_the_names_are_read_as_the_program_shows_them(self):
        self.assertEqual(shown('打开(&O)...\tCtrl+O'), '打开')
        self.assertEqual(shown('热水温差[5-15]：'), '热水温差')
        self.assertEqual(shown('水垢系数ε:'), '水垢系数ε')
        hot_water = template_names(os.path.join(RES, 'hot_water_template.h'))
        self.assertIn('蒸汽压力', hot_water)
        self.assertIn('热损占小时耗热', hot_water)
        self.assertNotIn('m3/h', hot_water)
        self.assertIn('使用手册', menus()['帮助'])
        self.assertIn('计算', menus()['热水计算'])


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
