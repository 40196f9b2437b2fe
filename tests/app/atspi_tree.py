#!/usr/bin/python3
# tavo as a screen reader sees it over AT-SPI: starts tavo with a report, prints the
# accessibility tree of its main window, and checks what a reader depends on: the document
# named after the file with the report's lines as its text, the caret moved by the arrow keys
# and told, a selection, the character under a point, and the commands named without their
# shortcut's text but with the shortcut as key binding.
# Usage (inside a D-Bus session, on an X display with a window manager, accessibility on):
#   atspi_tree.py TAVO REPORT
# Exit status: 0 all checks passed, 1 a check failed, 77 pyatspi is not installed.
import subprocess
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as missing:
    print(f"SKIP: {missing}")
    sys.exit(77)

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_application(name, timeout_s=20):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def describe(node):
    """One line: role, name, the states a reader hears, key bindings and the text's size."""
    line = f"{node.getRoleName()} {node.name!r}"
    states = node.getState()
    shown = [s for s in ("focused", "read only", "multi line")
             if states.contains(getattr(pyatspi, "STATE_" + s.upper().replace(" ", "_"),
                                        pyatspi.STATE_INVALID))]
    if not states.contains(pyatspi.STATE_ENABLED):
        shown.append("disabled")
    if shown:
        line += " [" + ", ".join(sorted(set(shown))) + "]"
    try:
        action = node.queryAction()
        keys = [action.getKeyBinding(i) for i in range(action.nActions)]
        if any(keys):
            line += " keys=" + ";".join(k for k in keys if k)
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        line += f" text: {text.characterCount} characters, caret at {text.caretOffset}"
    except NotImplementedError:
        pass
    return line


def walk(node, depth=0, found=None):
    found = [] if found is None else found
    found.append((depth, node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, found)
    return found


def pump(seconds):
    """Runs the main loop a while, so that events sent meanwhile arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main(tavo_path, report):
    with open(report, "rb") as f:
        lines = f.read().decode("gbk").replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    tavo = subprocess.Popen([tavo_path, report])
    try:
        app = find_application("tavo")
        check(app is not None, "tavo is on the accessibility bus")
        if app is None:
            return
        nodes = walk(app)
        for depth, node in nodes:
            print("  " * depth + describe(node))
        name = report.rsplit("/", 1)[-1]
        documents = [n for _, n in nodes if n.getRole() == pyatspi.ROLE_DOCUMENT_FRAME]
        check(len(documents) == 1 and documents[0].name == name,
              f"one document, named {name!r}")
        if len(documents) != 1:
            return
        document = documents[0]
        check_text(document, lines)
        check_commands(nodes)
        check_caret_and_selection(document, lines)
    finally:
        tavo.terminate()
        tavo.wait(timeout=20)


def check_text(document, lines):
    text = document.queryText()
    check(text.getText(0, -1) == "\n".join(lines), "its text is the report's lines")
    read, offset = [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        read.append(line.rstrip("\n"))
        offset = end
    check(read == lines, f"read line by line: {len(read)} lines as the report's {len(lines)}")
    # The character under a point: the middle of the first character of line 2 ("热").
    second = len(lines[0]) + 1
    x, y, width, height = text.getCharacterExtents(second, pyatspi.DESKTOP_COORDS)
    under = text.getOffsetAtPoint(x + width // 2, y + height // 2, pyatspi.DESKTOP_COORDS)
    check(under == second and text.getText(under, under + 1) == lines[1][0],
          f"the character under a point: {under} {text.getText(under, under + 1)!r}")


def check_commands(nodes):
    commands = [n for _, n in nodes
                if n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON)]
    check(all("\t" not in n.name for n in commands),
          f"no menu item or button among {len(commands)} names a shortcut's text")
    for role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON):
        new = [n for n in commands if n.getRole() == role and n.name == "New"]
        keys = [n.queryAction().getKeyBinding(0) for n in new]
        check(keys == ["Ctrl+N"], f"{pyatspi.Role(role)} 'New' has the key binding {keys}")


def check_caret_and_selection(document, lines):
    told = []

    def note(event):
        if event.source == document:
            told.append((event.type, event.detail1))

    listener = Atspi.EventListener.new(note)
    for kind in ("object:text-caret-moved", "object:text-selection-changed"):
        listener.register(kind)
    document.queryComponent().grabFocus()
    pump(1)  # tavo learns of the listeners and takes the focus
    told.clear()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Down"], check=True)
    pump(1)
    second = len(lines[0]) + 1
    text = document.queryText()
    check(text.caretOffset == second, f"Down puts the caret at {text.caretOffset}")
    check(("object:text-caret-moved", second) in told, f"and is told: {told}")
    told.clear()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+Right", "shift+Right"],
                   check=True)
    pump(1)
    selection = text.getSelection(0) if text.getNSelections() == 1 else None
    check(selection is not None and tuple(selection) == (second, second + 2)
          and text.getText(second, second + 2) == lines[1][:2],
          f"Shift+Right twice selects {selection}")
    check(any(kind == "object:text-selection-changed" for kind, _ in told),
          f"and the selection is told: {told}")
    listener.deregister("object:text-caret-moved")
    listener.deregister("object:text-selection-changed")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: atspi_tree.py TAVO REPORT")
    main(sys.argv[1], sys.argv[2])
    sys.exit(1 if failures else 0)
