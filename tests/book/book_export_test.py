#!/usr/bin/env python3
"""tavo --export-book end to end, read by other programs: the PDF through poppler (pdftotext,
pdfinfo, pdffonts) and pypdf (its outline and links), the .docx through python-docx, its XML,
and LibreOffice Writer's own PDF of it.

Usage: book_export_test.py [--runner COMMAND... --] TAVO WRITE_PROJECTS [SOFFICE]
With a runner (Wine for the Windows build) the two programs run through it.
Every book holds each chapter's heading and every number of its calculation report, or the
orifice result; every substituted line of the working, evaluated as printed, gives the result
printed after it within its printed digits; the contents list names the page each chapter starts
on, marked when it has notes or could not be computed, and every page but the cover ends with its
footer; the export names on standard error the calculations that could not be computed; the
failures exit 1 with a message and leave no file.
Without SOFFICE the LibreOffice half is passed over, unless CI is set."""

import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import docx  # Debian's python3-docx
import pypdf  # Debian's python3-pypdf

ARGS = sys.argv[1:]
RUNNER = []
if ARGS and ARGS[0] == "--runner":
    RUNNER = ARGS[1:ARGS.index("--")]
    ARGS = ARGS[ARGS.index("--") + 1:]
TAVO, WRITE_PROJECTS = ARGS[0], ARGS[1]
SOFFICE = ARGS[2] if len(ARGS) > 2 else ""
# A minus after a number or a closing parenthesis ("60.0-10.0") subtracts and is no sign.
NUMBER = re.compile(r"(?<![0-9.)])-?[0-9]+(?:\.[0-9]+)?|-?inf|nan")
A4_POINTS = (595.3, 841.9)
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def export(project, out):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)  # the export needs no display and picks its platform
    return subprocess.run(RUNNER + [TAVO, "--export-book", project, out], capture_output=True,
                          env=env, timeout=120, text=True, errors="replace")


def pdf_pages(path):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                          check=True).stdout
    return text.split("\f")[:-1]


def squeezed(text):
    """Text without its blanks and line ends, which the readers lay out each their own way."""
    return "".join(text.split())


def check_holds(where, text, expect):
    """Each chapter's heading, and every number of its report or its result."""
    flat = squeezed(text)
    numbers = set(NUMBER.findall(text))
    for chapter in expect["chapters"]:
        if squeezed(chapter["heading"]) not in flat:
            fail(f"{where}: no heading {chapter['heading']!r}")
        if "report" in chapter:
            missing = set(NUMBER.findall(chapter["report"])) - numbers
            if missing:
                fail(f"{where}: {chapter['heading']}: report numbers missing: {sorted(missing)}")
        elif squeezed(chapter["result"]) not in flat:
            fail(f"{where}: {chapter['heading']}: no result {chapter['result']!r}")


# "= 4.19×1000×10.000×(60.0 − 10.0)/3600 = 581.944": a substituted expression and its result,
# found in text without blanks (a wrapped line joins up again); overlapping, as "Q = c·m = 1×2 = 2".
SUBSTITUTED = re.compile(r"=(?=((?:[0-9.()×/+−²]|√|ln\()+)=(-?[0-9]+(?:\.[0-9]+)?))")
LITERAL = re.compile(r"[0-9]+(?:\.[0-9]+)?")
# The calculation's own constants, exact as written.
EXACT = {"4.19", "3.6", "1.15", "9.81", "3.1416", "0.00980665", "1.175", "1.75", "1.1", "7.7"}


def half_unit(number):
    decimals = len(number.split(".")[1]) if "." in number else 0
    return 0.5 * 10 ** -decimals


def evaluate(expression, values):
    """The expression with its literals replaced by values, in Python's arithmetic."""
    names = iter(range(len(values)))
    python = LITERAL.sub(lambda m: f"x{next(names)}", expression)
    python = python.replace("×", "*").replace("−", "-").replace("²", "**2")
    python = python.replace("ln(", "log(")
    python = re.sub(r"√(x[0-9]+)", r"sqrt(\1)", python).replace("√(", "sqrt(")
    scope = {f"x{i}": v for i, v in enumerate(values)}
    scope.update(sqrt=math.sqrt, log=math.log)
    return eval(python, {"__builtins__": {}}, scope)  # our own text: digits and operators


def check_arithmetic(where, text, least):
    """Every substituted expression equals its printed result, within what the printed digits
    of its numbers and of the result leave open; at least `least` of them are found."""
    found = 0
    for match in SUBSTITUTED.finditer(squeezed(text)):
        expression, result = match.groups()
        if not re.search(r"[×/+−²√]|ln\(", expression.strip("()")):
            continue  # a plain number between two signs
        literals = LITERAL.findall(expression)
        values = [float(v) for v in literals]
        try:
            value = evaluate(expression, values)
            slack = half_unit(result) * 1.0001
            for i, literal in enumerate(literals):
                if literal in EXACT or "." not in literal:
                    continue
                for sign in (1, -1):
                    moved = values.copy()
                    moved[i] += sign * half_unit(literal)
                    slack += abs(evaluate(expression, moved) - value) / 2
        except (ValueError, ZeroDivisionError, SyntaxError) as error:
            fail(f"{where}: {expression} = {result}: {error}")
            continue
        found += 1
        if abs(value - float(result)) > slack:
            fail(f"{where}: {expression} gives {value!r}, printed {result}")
    if found < least:
        fail(f"{where}: {found} substituted expressions, fewer than {least}")


def least_expressions(expect):
    """Nine lines at least in a hot-water working, five in a computed plate's."""
    hot = sum("report" in c for c in expect["chapters"])
    plates = sum("result" in c and NUMBER.fullmatch(c["result"]) is not None
                 for c in expect["chapters"])
    return 9 * hot + 5 * plates


def check_pages(where, pages, expect, contents_pages=True):
    """The contents list's page numbers lead to the chapters; every page but the cover has its
    footer, the total the page count."""
    total = len(pages)
    if "第" in pages[0] and "页" in pages[0]:
        fail(f"{where}: the cover has a footer")
    for number, page in enumerate(pages[1:], start=2):
        if f"第{number}页共{total}页" not in squeezed(page):
            fail(f"{where}: page {number} lacks 第 {number} 页 共 {total} 页")
    contents = [squeezed(line.replace(".", "")) for p in pages if "目录" in squeezed(p)
                for line in p.splitlines()]
    for chapter in expect["chapters"] if contents_pages else []:
        heading = squeezed(chapter["heading"])
        marked = heading + (f"（{chapter['mark']}）" if chapter["mark"] else "")
        entry = [line[len(marked):] for line in contents if line.startswith(marked)]
        if not entry or not entry[0].isdigit():
            fail(f"{where}: contents: no entry with a page for {heading!r}: {entry}")
            continue
        page = int(entry[0])
        # The chapter's heading comes first after the running header.
        body = squeezed(pages[page - 1]) if page <= total else ""
        if not body.split(squeezed(expect["title"]), 1)[-1].startswith(heading):
            fail(f"{where}: contents: {heading!r} is not on top of page {page}")


def check_pdf(path, expect, fonts_file_size):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    if not size or any(abs(float(v) - a) > 1 for v, a in zip(size.groups(), A4_POINTS)):
        fail(f"{path}: not A4: {size and size.group(0)}")
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True,
                           check=True).stdout.splitlines()[2:]
    if not fonts:
        fail(f"{path}: no fonts")
    for line in fonts:
        fields = line.split()
        if fields[-5] != "yes":
            fail(f"{path}: font not embedded: {line}")
    # Qt's PDF engine embeds only the glyphs used: the file is far smaller than the CJK font.
    if os.path.getsize(path) > fonts_file_size:
        fail(f"{path}: {os.path.getsize(path)} bytes, larger than the whole CJK font")
    for line in fonts:
        if not re.fullmatch(r"[A-Za-z0-9_+-]+", line.split()[0]):
            fail(f"{path}: a font's name is not readable: {line}")
    pages = pdf_pages(path)
    check_holds(path, "\n".join(pages), expect)
    check_arithmetic(path, "\n".join(pages), least_expressions(expect))
    check_pages(path, pages, expect)
    check_navigation(path, expect)
    return len(pages)


def check_navigation(path, expect):
    """Every chapter has its entry in the outline and a link from the contents, both to the
    page the chapter starts on; the title, author and subject are set."""
    reader = pypdf.PdfReader(path)
    info = reader.metadata
    if not info.title or expect["title"] not in info.title or not info.subject:
        fail(f"{path}: properties {dict(info)}")
    if info.author != expect["author"]:
        fail(f"{path}: author {info.author!r}, not {expect['author']!r}")
    outline = {}
    parts = 0
    for item in reader.outline:
        if isinstance(item, list):
            parts += len(item)
        else:
            outline[squeezed(item.title)] = reader.get_destination_page_number(item)
    links = {}
    for number, page in enumerate(reader.pages):
        annotations = page.get("/Annots")
        for annotation in (annotations.get_object() if annotations else []):
            annotation = annotation.get_object()
            if annotation.get("/Subtype") == "/Link" and "/Dest" in annotation:
                target = reader.get_page_number(annotation["/Dest"][0].get_object())
                links.setdefault(target, number)
    for chapter in expect["chapters"]:
        heading = squeezed(chapter["heading"])
        if heading not in outline:
            fail(f"{path}: no outline entry for {heading!r}")
            continue
        if outline[heading] not in links:
            fail(f"{path}: no link from the contents to page {outline[heading] + 1} ({heading!r})")
    if parts < len(expect["chapters"]):
        fail(f"{path}: {parts} parts in the outline for {len(expect['chapters'])} chapters")


def docx_text(document):
    parts = [p.text for p in document.paragraphs]
    for table in document.tables:
        for row in table.rows:
            parts.extend(cell.text for cell in row.cells)
    return "\n".join(parts)


def check_docx(path, expect):
    document = docx.Document(path)
    section = document.sections[0]
    if (section.page_width.twips, section.page_height.twips) != (11906, 16838):
        fail(f"{path}: not A4: {section.page_width.twips} x {section.page_height.twips}")
    header = " ".join(p.text for p in section.header.paragraphs)
    if expect["headerName"] not in header or expect["title"] not in header:
        fail(f"{path}: header {header!r}")
    # Tables stay tables: per chapter its inputs, and its results when it was computed.
    if len(document.tables) < 2 + len(expect["chapters"]):
        fail(f"{path}: {len(document.tables)} tables")
    check_holds(path + " (python-docx)", docx_text(document), expect)
    with zipfile.ZipFile(path) as package:
        xml = package.read("word/document.xml").decode("utf-8")
    text = re.sub(r"<[^>]+>", " ", xml).replace("&amp;", "&").replace("&lt;", "<")
    text = text.replace("&gt;", ">").replace("&quot;", '"').replace("&apos;", "'")
    check_holds(path + " (XML)", text, expect)
    # Paragraph by paragraph, as Word holds each line of the working.
    paragraphs = re.findall(r"<w:p[ >].*?</w:p>", xml)
    lines = [re.sub(r"<[^>]+>", "", p) for p in paragraphs]
    for line in lines:
        check_arithmetic(path + " (XML)", line, 0)
    check_arithmetic(path + " (XML, all)", "\n".join(lines), least_expressions(expect))
    check_docx_structure(path, document, expect)


def check_docx_structure(path, document, expect):
    """A document one edits: the contents a TOC field with its entries and page numbers, under
    a TOC Heading; no exact line height, no layout of U+3000, tabs or empty paragraphs; a
    step's heading kept with its working; Word 2013's mode."""
    with zipfile.ZipFile(path) as package:
        xml = package.read("word/document.xml").decode("utf-8")
        styles = package.read("word/styles.xml").decode("utf-8")
        settings = package.read("word/settings.xml").decode("utf-8")
    if 'w:lineRule="exact"' in xml + styles:
        fail(f"{path}: an exact line height")
    if not re.search(r'<w:compatSetting w:name="compatibilityMode"[^>]*w:val="15"', settings):
        fail(f"{path}: no compatibilityMode 15")
    if not re.search(r'<w:instrText[^>]*> TOC \\o (&quot;|")1-3(&quot;|") \\h', xml):
        fail(f"{path}: the contents is not a TOC field")
    cached = re.findall(r"PAGEREF _TocChapter(\d+) \\h </w:instrText></w:r><w:r>"
                        r'<w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t xml:space="preserve">'
                        r"(\d+)</w:t>", xml)
    if len(cached) != len(expect["chapters"]):
        fail(f"{path}: {len(cached)} page numbers in the contents for {len(expect['chapters'])}")
    if re.search(r"<w:t[^>]*>[^<]*\t", xml):
        fail(f"{path}: a tab inside a text")
    paragraphs = document.paragraphs
    for table in document.tables:
        paragraphs += [p for row in table.rows for cell in row.cells for p in cell.paragraphs]
    styles_used = {p.style.name for p in document.paragraphs}
    if "TOC Heading" not in styles_used:
        fail(f"{path}: no TOC Heading paragraph")
    contents = [p for p in document.paragraphs if squeezed(p.text) == "目录"]
    if not contents or contents[0].style.name != "TOC Heading":
        fail(f"{path}: the contents' title is {contents and contents[0].style.name}")
    for p in paragraphs:
        if p.text.startswith("\u3000"):
            fail(f"{path}: U+3000 indents {p.text!r}")
        if not p.text.strip() and not p._p.xpath(".//w:fldChar"):
            # An empty cell (a signature's) has its paragraph; a body paragraph has text.
            if p._p.getparent().tag.endswith("}body"):
                fail(f"{path}: an empty paragraph")
    steps = [p for p in document.paragraphs if p.style.name == "Book Step"]
    if not steps:
        fail(f"{path}: no step of working")
    step_style = re.search(r'w:styleId="BookStep">.*?</w:style>', styles)
    if not step_style or "<w:keepNext/>" not in step_style.group(0):
        fail(f"{path}: a step is not kept with its working")
    for p in document.paragraphs:
        if p.style.name.startswith("Formula") and p.paragraph_format.keep_together is None:
            if "<w:keepLines/>" not in re.search(r'w:styleId="Formula">.*?</w:style>',
                                                 styles).group(0):
                fail(f"{path}: a line of working may split")
                break


def check_writer(path, expect, scratch, pdf_page_count):
    """LibreOffice Writer converts the .docx, with a profile of its own."""
    profile = os.path.join(scratch, "lo-profile-" + os.path.basename(path))
    outdir = os.path.join(scratch, "lo-" + os.path.basename(path))
    subprocess.run([SOFFICE, "--headless", f"-env:UserInstallation=file://{profile}",
                    "--convert-to", "pdf", "--outdir", outdir, path], capture_output=True,
                   timeout=300, check=True)
    converted = os.path.join(outdir, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    if not os.path.exists(converted):
        fail(f"{path}: LibreOffice made no PDF")
        return
    pages = pdf_pages(converted)
    check_holds(converted, "\n".join(pages), expect)
    # Writer shows the contents' page numbers the book was written with until its index is
    # updated: they are its own only where the book was laid out with Writer's fonts, not by
    # the Windows build under Wine, whose fonts are Wine's.
    check_pages(converted, pages, expect, contents_pages=not RUNNER)
    # A step's heading ("1、小时耗热量计算") is never the last line of a page's text.
    for number, page in enumerate(pages, start=1):
        body = [line for line in page.splitlines() if line.strip() and "页" not in line]
        if body and re.match(r"\s*\d+、", body[-1]):
            fail(f"{converted}: page {number} ends with the step {body[-1].strip()!r}")
    if len(pages) != pdf_page_count:
        print(f"note: {path}: Writer lays out {len(pages)} pages, tavo's PDF {pdf_page_count}")


def check_hostile(scratch, soffice):
    """A character XML forbids, line ends in every field, a 10,000-character name, 𠮷 and
    emoji: each book is written and tells of the replaced characters; every line and name is
    in the PDF's text, nothing runs over a page's footer; Word and Writer read the .docx."""
    project = os.path.join(scratch, "hostile.tavo")
    pdf, word = os.path.join(scratch, "hostile.pdf"), os.path.join(scratch, "hostile.docx")
    told = {}
    for out in (pdf, word):
        run = export(project, out)
        if run.returncode != 0 or not os.path.exists(out):
            fail(f"{out}: exit {run.returncode}: {run.stderr}")
            return
        if "U+FFFF" not in run.stderr:
            fail(f"{out}: the replaced characters are not told: {run.stderr!r}")
        told[out] = run.stderr
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    # The running header and the footer left out, which break the long name between pages.
    with open(os.path.join(scratch, "hostile.expect.json"), encoding="utf-8") as f:
        header = squeezed(json.load(f)["headerName"])
    flat = squeezed("\n".join(line for line in text.splitlines()
                              if not re.fullmatch(r"第 \d+ 页 共 \d+ 页|给水排水计算书", line)
                              and squeezed(line) != header))
    for expected in ["东区", "西区", "2027", "015", "子项", "二", "某院", "一所", "野家",
                     "热水系统", "孔板", "第一行", "第二行", "\ufffd"]:
        if expected not in flat:
            fail(f"{pdf}: no {expected!r} in its text")
    # A character beyond the Basic Multilingual Plane is in the text, or, where no face draws
    # it (Wine's fonts have no Extension B), the export names it.
    for character in "𠮷😀🧪":
        if character not in flat and f"U+{ord(character):X}" not in told[pdf]:
            fail(f"{pdf}: {character!r} neither in its text nor told: {told[pdf]!r}")
    if flat.count("某市第一人民医院") < 2000:
        fail(f"{pdf}: the long name is cut: {flat.count('某市第一人民医院')} of 2000 pieces")
    check_footers(pdf)
    document = docx.Document(word)  # lxml refuses a character XML cannot hold
    if "东区" not in docx_text(document) or "\uffff" in docx_text(document):
        fail(f"{word}: {docx_text(document)[:200]!r}")
    with zipfile.ZipFile(word) as package:
        xml = package.read("word/document.xml").decode("utf-8")
    if "东区</w:t><w:br/>" not in xml or "\n" in "".join(re.findall(r"<w:t[^>]*>([^<]*)<", xml)):
        fail(f"{word}: a line end is not a break")
    if soffice:
        outdir = os.path.join(scratch, "lo-hostile")
        subprocess.run([soffice, "--headless", f"-env:UserInstallation=file://{scratch}/lo-h",
                        "--convert-to", "pdf", "--outdir", outdir, word], capture_output=True,
                       timeout=300, check=True)
        converted = os.path.join(outdir, "hostile.pdf")
        if not os.path.exists(converted) or "西区" not in squeezed(
                subprocess.run(["pdftotext", converted, "-"], capture_output=True,
                               text=True).stdout):
            fail(f"{word}: Writer did not lay it out")


def check_footers(path):
    """No text between the body's foot (25 mm above the paper's edge) and the footer."""
    html = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True,
                          check=True).stdout
    for number, page in enumerate(html.split("<page ")[1:], start=1):
        height = float(re.search(r'height="([\d.]+)"', page).group(1))
        body_foot = height - 25 / 25.4 * 72
        for y_max, word in re.findall(r'yMax="([\d.]+)">([^<]*)</word>', page):
            if body_foot + 1 < float(y_max) < height - 15 / 25.4 * 72 - 1:
                fail(f"{path}: page {number}: {word!r} runs into the footer")
                break
def check_not_computed_named(where, stderr, expect):
    """Standard error names each calculation that could not be computed, and only then says
    anything. Windows writes it in the system's code page, which may lack the Chinese."""
    names = expect["notComputed"]
    told = "\n".join(line for line in stderr.splitlines() if line.startswith("tavo: "))
    if not names:
        if told:
            fail(f"{where}: a book without failed calculations told {told!r}")
        return
    if not told:
        fail(f"{where}: nothing on standard error for {names}")
    elif not RUNNER:
        for name in names:
            if f"「{name}」" not in told:
                fail(f"{where}: {name!r} not named: {told!r}")


def check_failures(scratch, good_project):
    """Each failure exits 1 with a message on standard error and leaves no file behind."""
    earlier = os.path.join(scratch, "earlier.pdf")
    if export(good_project, earlier).returncode != 0:
        fail("the earlier book was not written")
        return
    with open(earlier, "rb") as f:
        earlier_bytes = f.read()
    not_a_folder = os.path.join(scratch, "dormitory.expect.json")
    cases = [
        ("a missing project", [os.path.join(scratch, "missing.tavo"), "out.pdf"]),
        ("a damaged project", [os.path.join(scratch, "damaged.tavo"), "out.docx"]),
        ("a damaged project over an earlier book", [os.path.join(scratch, "damaged.tavo"), earlier]),
        ("a folder that cannot be written", [good_project, os.path.join(not_a_folder, "out.pdf")]),
        ("a folder that does not exist", [good_project, os.path.join(scratch, "none", "o.docx")]),
        ("a folder in the book's place", [good_project, os.path.join(scratch, "dir.pdf")]),
        ("a name of neither kind", [good_project, os.path.join(scratch, "out.txt")]),
    ]
    os.mkdir(os.path.join(scratch, "dir.pdf"))
    before = sorted(os.listdir(scratch))
    for name, (project, out) in cases:
        out = out if os.path.isabs(out) else os.path.join(scratch, out)
        run = export(project, out)
        # Windows writes the message in the system's code page, which may lack the Chinese.
        expected = "tavo: " if RUNNER else "tavo: 计算书未能导出："
        if run.returncode != 1 or expected not in run.stderr:
            fail(f"{name}: exit {run.returncode}, message {run.stderr!r}")
    for arguments in ([good_project], [], [good_project, "a.pdf", "b.pdf"]):
        too_few = subprocess.run(RUNNER + [TAVO, "--export-book", *arguments],
                                 capture_output=True, text=True, errors="replace", timeout=60)
        if too_few.returncode != 1 or "usage: tavo --export-book" not in too_few.stderr:
            fail(f"{len(arguments)} arguments: exit {too_few.returncode}, {too_few.stderr!r}")
    if sorted(os.listdir(scratch)) != before:
        fail(f"a failed export left files: {set(os.listdir(scratch)) ^ set(before)}")
    with open(earlier, "rb") as f:
        if f.read() != earlier_bytes:
            fail("a failed export changed the earlier book")
    if not RUNNER and os.geteuid() != 0:  # root writes into any folder
        locked = os.path.join(scratch, "locked")
        os.mkdir(locked, 0o555)
        run = export(good_project, os.path.join(locked, "out.pdf"))
        if run.returncode != 1 or os.listdir(locked):
            fail(f"a read-only folder: exit {run.returncode}, {os.listdir(locked)}")


def main():
    if not SOFFICE and os.environ.get("CI"):
        fail("LibreOffice Writer (soffice) is not installed; scripts/install.sh installs it")
    scratch = tempfile.mkdtemp(prefix="tavo-book-")
    try:
        subprocess.run(RUNNER + [WRITE_PROJECTS, scratch], check=True)
        cjk_font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
        font_size = os.path.getsize(cjk_font) if os.path.exists(cjk_font) else 5_000_000
        for stem in ["dormitory", "thirty", "long-name", "未命名工程"]:
            with open(os.path.join(scratch, stem + ".expect.json"), encoding="utf-8") as f:
                expect = json.load(f)
            project = os.path.join(scratch, stem + ".tavo")
            pdf, word = os.path.join(scratch, stem + ".pdf"), os.path.join(scratch, stem + ".docx")
            for out in (pdf, word):
                run = export(project, out)
                if run.returncode != 0 or not os.path.exists(out):
                    fail(f"{out}: exit {run.returncode}: {run.stderr}")
                check_not_computed_named(out, run.stderr, expect)
            if not os.path.exists(pdf) or not os.path.exists(word):
                continue
            page_count = check_pdf(pdf, expect, font_size)
            check_docx(word, expect)
            if SOFFICE:
                check_writer(word, expect, scratch, page_count)
        check_hostile(scratch, SOFFICE)
        check_failures(scratch, os.path.join(scratch, "dormitory.tavo"))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
