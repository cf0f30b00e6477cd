"""The editor page in a headless chromium, used as a person uses it: the tools with the mouse
and the keyboard, undo and redo, the clipboard, save, open, Copy link, Play. Every edit script
also runs through the desktop editor's document and tools (NATIVE-EDITS) and the cells and the
saved bytes must be the same; the grid's canvas must be the desktop window's grid at the same
zoom (NATIVE-PICTURES), pixel for pixel.

    browser_editor.py NATIVE-EDITS NATIVE-PICTURES SITE-FOLDER"""
import base64
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from webdriver import Browser, BrowserError, png_pixels  # noqa: E402

native, native_pictures, site = sys.argv[1:4]
failures = []

ZOOM = 3
CELL = 8 * ZOOM
COLUMNS, ROWS = 29, 21
OLIVE, BLACK, RED, CYAN, WHITE, NAVY = (128, 128, 0), (0, 0, 0), (232, 64, 44), (64, 224, 255), \
    (255, 255, 255), (0, 0, 128)
TOOL_KEYS = {"pen": "p", "line": "l", "rectangle": "r", "fill": "f", "select": "s"}


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def centre(x, y):
    """The middle of a cell's square on the page's canvas, in CSS pixels."""
    return (x + 1) * CELL + CELL // 2, (y + 1) * CELL + CELL // 2


def cleared():
    """The new maze: wall border, open interior."""
    return [[0 if x in (0, COLUMNS - 1) or y in (0, ROWS - 1) else 6 for x in range(COLUMNS)]
            for y in range(ROWS)]


def run_native(script, work):
    """The script through the desktop's document and tools: the cells printed at each `cells`."""
    done = subprocess.run([native], input=script, capture_output=True, text=True, cwd=work)
    if done.returncode != 0:
        raise BrowserError("native edits failed: " + done.stderr)
    lines = done.stdout.splitlines()
    return [[[int(v) for v in line.split()] for line in lines[i:i + ROWS]]
            for i in range(0, len(lines), ROWS)]


class EditorPage:
    def __init__(self, browser):
        self.browser = browser

    def open(self, fragment=""):
        self.browser.open("edit.html" + fragment)
        if fragment:
            # A new fragment alone on the same page is no new page: load it afresh.
            self.browser._call("POST", "/refresh", {})
        self.browser.wait_for("return document.body.dataset.ready === 'true'")

    def cells(self):
        return self.browser.run(
            "const m = editorPage.module; const rows = [];"
            "for (let y = 0; y < m._EditorRows(); ++y) { const row = [];"
            "  for (let x = 0; x < m._EditorColumns(); ++x) row.push(m._EditorCell(x, y));"
            "  rows.push(row); }"
            "return rows;")

    def count(self):
        return self.browser.run("return editorPage.module._EditorEnemyCount()")

    def canvas_pixel(self, x, y):
        """The canvas's colour at a CSS pixel of it."""
        return tuple(self.browser.run(
            "const c = document.getElementById('grid-picture');"
            "return Array.from(c.getContext('2d').getImageData(arguments[0], arguments[1], 1, 1)"
            ".data.slice(0, 3));", x, y))

    def said(self):
        """Every line of the live region, oldest first."""
        return self.browser.run("return Array.from(document.querySelectorAll('#live p'),"
                                " p => p.textContent)")

    def box_text(self):
        return self.browser.run("const box = document.getElementById('box');"
                                "return box.open ? box.querySelector('.box-text').textContent"
                                " : null;")

    def saved_file(self, timeout=60):
        """The file a save downloads, answering Yes to a question before it if one comes: on
        a loaded machine the box can open a moment after the click."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.box_text() is not None:
                self.answer(True)
            try:
                return self.browser.wait_for_download(".wad", timeout=0.2)
            except BrowserError:
                pass
        raise BrowserError("no save downloaded within %g s" % timeout)

    def answer(self, yes):
        self.browser.click_element("#box button[data-answer=%s]" % ("yes" if yes else "no"))

    def act(self, line):
        """One line of an edit script, done with the page's own keys, buttons and mouse."""
        words = line.split()
        action, values = words[0], words[1:]
        b = self.browser
        if action == "tool":
            b.keys(TOOL_KEYS[values[0]])
        elif action == "drag":
            x1, y1, x2, y2 = map(int, values[:4])
            held = ("Shift",) if values[4:] == ["shift"] else ()
            b.drag([centre(x1, y1), centre(x2, y2)], "#grid-picture", hold_keys=held)
        elif action == "click":
            b.click(*centre(int(values[0]), int(values[1])), "#grid-picture")
        elif action == "hover":
            b.hover(*centre(int(values[0]), int(values[1])), "#grid-picture")
        elif action == "focus-grid":
            b.click_element("#enemies")
            b.keys("Tab")
        elif action == "key":
            b.keys({"Right": "ArrowRight", "Left": "ArrowLeft", "Up": "ArrowUp",
                    "Down": "ArrowDown", "Space": "Space"}[values[0]])
        elif action == "count":
            b.click_element("#enemies")
            b.keys("Control+a", *values[0])
            b.keys("Escape")
        elif action == "clear":
            b.click_element("#clear")
        elif action == "undo":
            b.keys("Control+z")
        elif action == "redo":
            b.keys("Control+y")
        elif action == "random":
            seed = int(values[0])
            # The page's random numbers, stood in for at its boundary: the seed is known.
            b.run("crypto.getRandomValues = a => { a[0] = arguments[0]; a[1] = arguments[1];"
                  " return a; };", seed >> 32, seed & 0xFFFFFFFF)
            b.click_element("#random")
        elif action == "flip-left-right":
            b.keys("h")
        elif action == "flip-top-bottom":
            b.keys("v")
        elif action == "turn-half":
            b.keys("Control+r")
        elif action == "turn-quarter":
            b.keys("Control+Shift+r")
        elif action == "delete":
            b.keys("Delete")
        elif action not in ("cells", "picture"):
            raise BrowserError("no action " + action)

    def play_script(self, script, after_line=lambda line: None):
        """The page's cells at each `cells` line."""
        seen = []
        for line in script.strip().splitlines():
            self.act(line.strip())
            after_line(line.strip())
            if line.strip() == "cells":
                seen.append(self.cells())
        return seen


def same_as_desktop(page, name, script, work, after_line=lambda line: None):
    expected = run_native(script, work)
    seen = page.play_script(script, after_line)
    for step, (mine, theirs) in enumerate(zip(seen, expected)):
        diff = [(x, y, mine[y][x], theirs[y][x]) for y in range(ROWS) for x in range(COLUMNS)
                if mine[y][x] != theirs[y][x]]
        check(not diff, "%s, cells %d: page and desktop differ at %s" % (name, step + 1, diff[:6]))
    check(len(seen) == len(expected), "%s: %d pictures, desktop %d" % (name, len(seen),
                                                                      len(expected)))
    return seen


MOUSE_TOOLS = """
tool line
drag 3 3 10 3
cells
tool rectangle
drag 5 8 12 14
cells
drag 14 8 20 12 shift
cells
tool fill
click 8 10
cells
tool pen
drag 22 2 22 9
click 25 17
count 12
cells
"""

TRANSFORMS = """
random 81985529216486895
cells
flip-left-right
cells
flip-top-bottom
turn-half
cells
tool select
drag 3 3 8 8
turn-quarter
cells
drag 2 2 9 4
turn-quarter
delete
cells
undo
undo
cells
"""


def test_mouse_tools(browser, work):
    page = EditorPage(browser)
    page.open()
    seen = same_as_desktop(page, "mouse tools", MOUSE_TOOLS, work)
    if len(seen) < 4:
        return
    line, room, filled_room, fill = seen[:4]
    # What each tool was asked to do, cell by cell.
    check(all(line[3][x] == 0 for x in range(3, 11)) and line[3][2] == 6 and line[3][11] == 6,
          "the line from (3, 3) to (10, 3) is wall and no more")
    outline = [(x, y) for x in range(5, 13) for y in range(8, 15)
               if x in (5, 12) or y in (8, 14)]
    check(all(room[y][x] == 0 for x, y in outline) and room[11][8] == 6,
          "the room's outline is wall, its inside floor")
    check(all(filled_room[y][x] == 0 for x in range(14, 21) for y in range(8, 13)),
          "with Shift held the room is filled")
    check(all(fill[y][x] == 0 for x in range(6, 12) for y in range(9, 14)),
          "the fill turns the room's inside to wall")
    check(page.count() == 12, "the enemy number typed is the document's: %d" % page.count())


def test_pixels(browser):
    """The canvas shows each cell as the desktop draws it: olive wall, black floor, floor cut
    off red inside a black rim, the navy frame; a fill's hover framed in cyan."""
    page = EditorPage(browser)
    page.open()
    for line in ("tool rectangle", "drag 5 8 12 14"):
        page.act(line)
    browser.hover(1, 1)  # off the grid
    left, top = (8 + 1) * CELL, (10 + 1) * CELL  # a cut-off cell's square
    cases = [
        ("frame", (2, 2), NAVY),
        ("wall of the border", centre(0, 5), OLIVE),
        ("wall drawn", centre(5, 8), OLIVE),
        ("floor", centre(2, 2), BLACK),
        ("cut-off floor's middle", centre(8, 10), RED),
        ("cut-off floor's rim", (left + 1, top + 1), BLACK),
        ("cut-off floor just inside its rim", (left + ZOOM, top + ZOOM), RED),
    ]
    for name, (x, y), colour in cases:
        got = page.canvas_pixel(x, y)
        check(got == colour, "canvas, %s at %d,%d: %s, expected %s" % (name, x, y, got, colour))
    page.act("tool fill")
    # Hovering with the fill tool shows what it would change: the room's inside, framed.
    browser.hover(*centre(9, 11), "#grid-picture")
    got = page.canvas_pixel((9 + 1) * CELL + 1, (11 + 1) * CELL + 1)
    check(got == CYAN, "the fill's hover frames the cells it would change: %s" % (got,))
    got = page.canvas_pixel(*centre(9, 11))
    check(got == OLIVE, "a hovered cell shows the kind it would take: %s" % (got,))
    check(page.cells()[11][9] == 6, "hovering changes no cell")
    box = browser.box("#grid-picture")
    # The same on the screen, as a person sees it.
    width, height, rows = png_pixels(browser.screenshot())
    x, y = centre(8, 12)
    seen = rows[int(box[1] + y)][int(box[0] + x)]
    check(seen == OLIVE, "on the screen, the hovered cut-off cell shows wall: %s" % (seen,))


PICTURES = """
picture cleared
random 81985529216486895
picture random
tool rectangle
drag 5 8 12 14
picture room
tool fill
hover 8 10
picture fill-hover
hover 3 3
picture fill-hover-floor
tool select
drag 14 3 20 6
picture selection
focus-grid
key Right
key Down
picture cursor
tool pen
key Space
picture toggled
"""


def test_pictures_as_desktop(browser, work):
    """The canvas is the desktop window's grid: the same pixels in every state of a script."""
    folder = os.path.join(work, "pictures")
    os.makedirs(folder, exist_ok=True)
    done = subprocess.run([native_pictures, folder], input=PICTURES, capture_output=True,
                          text=True)
    if done.returncode != 0:
        raise BrowserError("native pictures failed: " + done.stderr)
    sizes = {name: (int(w), int(h)) for name, w, h in
             (line.split() for line in done.stdout.splitlines())}
    page = EditorPage(browser)
    page.open()
    for line in PICTURES.strip().splitlines():
        page.act(line.strip())
        if not line.startswith("picture"):
            continue
        name = line.split()[1]
        width, height = sizes[name]
        pixels = base64.b64decode(browser.run(
            "const c = document.getElementById('grid-picture');"
            "if (c.width !== arguments[0] || c.height !== arguments[1]) return '';"
            "const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "const rgb = new Uint8Array(c.width * c.height * 3);"
            "for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) rgb.set(rgba.subarray(i, i + 3), j);"
            "let text = ''; for (let i = 0; i < rgb.length; i += 0x8000)"
            "  text += String.fromCharCode(...rgb.subarray(i, i + 0x8000));"
            "return btoa(text);", width, height))
        with open(os.path.join(folder, name + ".rgb"), "rb") as file:
            desktop = file.read()
        if len(pixels) != len(desktop):
            check(False, "picture %s: the canvas is not %d x %d" % (name, width, height))
            continue
        differing = [i // 3 for i in range(0, len(desktop), 3) if pixels[i:i + 3] != desktop[i:i + 3]]
        where = ["%d,%d page %s desktop %s" % (p % width, p // width, tuple(pixels[3 * p:3 * p + 3]),
                                               tuple(desktop[3 * p:3 * p + 3]))
                 for p in differing[:4]]
        check(not differing, "picture %s: %d pixels differ from the desktop's: %s"
              % (name, len(differing), where))


def test_transforms(browser, work):
    page = EditorPage(browser)
    page.open()
    def after_line(line):
        if line.startswith("random"):
            said = page.said()
            check(said[-2:] == ["Random maze made, seed 81985529216486895",
                                "Maze check: 297 floor cells, none cut off, room for the enemies"],
                  "the random maze is told with its seed, then the check: %s" % said)

    same_as_desktop(page, "flips and turns", TRANSFORMS, work, after_line)
    title = browser.run("return document.getElementById('random').title")
    check(title == "Make a random maze (Ctrl+G)\nSeed of this maze: 81985529216486895",
          "the random button's tooltip shows the seed: %r" % title)


def test_keyboard(browser):
    page = EditorPage(browser)
    page.open()
    b = browser
    b.click_element("#enemies")
    b.keys("Tab")
    check(b.run("return document.activeElement.id") == "grid", "Tab from the number reaches the grid")
    b.keys("ArrowRight", "ArrowRight")
    active = b.run("return document.getElementById('grid').getAttribute('aria-activedescendant')")
    check(active == "cell-3-1", "arrows move the active cell: %s" % active)
    text = b.run("return document.getElementById(arguments[0]).textContent", active or "")
    check(text == "Column 3, row 1: floor", "the active cell is named: %r" % text)
    b.keys("Space")
    check(page.cells()[1][3] == 0, "Space toggles the cursor's cell")
    check(page.said()[-2:] == ["Column 3, row 1: wall",
                               "Maze check: 512 floor cells, none cut off, room for the enemies"],
          "a toggle is told as the cell's new kind, then the check: %s" % page.said())
    # The cursor shows as a white outline inside its square.
    left, top = (3 + 1) * CELL, (1 + 1) * CELL
    check(page.canvas_pixel(left + 1, top + CELL // 2) == WHITE, "the cursor is drawn")
    b.keys("ArrowDown")
    b.key_down("Shift")
    b.keys("ArrowDown", "ArrowDown", "ArrowDown")
    b.key_up("Shift")
    cells = page.cells()
    check([cells[y][3] for y in range(1, 7)] == [0, 0, 0, 0, 0, 6],
          "Shift+arrows paint a stroke: %s" % [cells[y][3] for y in range(1, 7)])
    check(page.said()[-2:] == ["4 cells painted. Column 3, row 5: wall",
                               "Maze check: 508 floor cells, none cut off, room for the enemies"],
          "a stroke is told once, at its end: %s" % page.said()[-2:])
    b.keys("Numpad8")
    active = b.run("return document.getElementById('grid').getAttribute('aria-activedescendant')")
    check(active == "cell-3-4", "the number pad's 8 moves up: %s" % active)
    steps = [("Control+z", "Undone: 4 cells", 6), ("Control+z", "Undone: 1 cell", 6),
             ("Control+z", "Nothing to undo", 6), ("Control+y", "Redone: 1 cell", 6),
             ("Control+Shift+z", "Redone: 4 cells", 0), ("Control+y", "Nothing to redo", 0)]
    for key, words, at_3_3 in steps:
        b.keys(key)
        said = page.said()
        check(words in said[-2:], "%s says %r: %s" % (key, words, said[-2:]))
        check(page.cells()[3][3] == at_3_3, "after %s cell (3, 3) is %d" % (key, at_3_3))
    b.keys("l")
    check(page.said()[-1] == "Line tool", "L chooses the line tool and says so")
    pressed = b.run("return Array.from(document.querySelectorAll('#tools button'),"
                    " e => e.getAttribute('aria-pressed'))")
    check(pressed == ["false", "true", "false", "false", "false"], "the line's button is pressed")
    # A line from the keyboard: Space marks its start, Space again draws it.
    b.keys("ArrowDown", "ArrowDown", "ArrowDown", "Space")
    check(page.said()[-1] == "Start marked. Column 3, row 7: floor",
          "the start is marked: %s" % page.said()[-1:])
    b.keys("ArrowRight", "ArrowRight", "ArrowRight", "Space")
    check(page.said()[-2:] == ["4 cells painted. Column 6, row 7: wall",
                               "Maze check: 504 floor cells, none cut off, room for the enemies"],
          "the line is drawn and told: %s" % page.said()[-2:])
    check([page.cells()[7][x] for x in range(2, 8)] == [6, 0, 0, 0, 0, 6], "the line's cells")
    # Undo works in the count box too, but the tools' letters type there.
    b.click_element("#enemies")
    b.keys("Control+a", "9")
    check(page.count() == 9, "the number typed counts at once")
    b.keys("Control+z")
    check(page.count() == 7, "Ctrl+Z in the count box undoes the number: %d" % page.count())


def test_grid_for_assistive_technology(browser):
    page = EditorPage(browser)
    page.open()
    shape = browser.run(
        "const g = document.getElementById('grid');"
        "return [g.getAttribute('role'), g.getAttribute('aria-label'),"
        " g.querySelectorAll('[role=row]').length, g.querySelectorAll('[role=gridcell]').length,"
        " document.getElementById('grid-help').textContent.replace(/\\s+/g, ' ').trim()]")
    check(shape == ["grid", "Maze grid", 21, 609, "Choose a cell with the arrow keys; Space "
                    "turns it from wall to floor or back."], "the grid as it is read: %s" % shape)
    label = browser.run("return document.getElementById('check').textContent")
    check(label == "Maze check: 513 floor cells, none cut off, room for the enemies",
          "the check line is read with its name: %r" % label)
    seen = browser.run("return document.getElementById('check-words').innerText")
    check(seen == "513 floor cells, none cut off, room for the enemies",
          "the check line shows the desktop's words: %r" % seen)


def test_files(browser, work):
    page = EditorPage(browser)
    page.open()
    desktop_file = os.path.join(work, "desktop.wad")
    run_native(MOUSE_TOOLS + "save %s\n" % desktop_file, work)
    with open(desktop_file, "rb") as saved:
        desktop_bytes = saved.read()
    leaving = ("const leaving = new Event('beforeunload', {cancelable: true});"
               "window.dispatchEvent(leaving); return leaving.defaultPrevented;")
    check(not browser.run(leaving), "the page is left without asking while nothing is edited")
    page.play_script(MOUSE_TOOLS)
    check(browser.run(leaving), "the page asks before unsaved work is left")
    browser.click_element("#save")
    downloaded = page.saved_file()
    check(not browser.run(leaving), "saved work is left without asking")
    with open(downloaded, "rb") as saved:
        mine = saved.read()
    check(os.path.basename(downloaded) == "maze.wad", "a new maze downloads as maze.wad")
    check(mine == desktop_bytes, "the page saves the desktop's bytes (%d and %d bytes)"
          % (len(mine), len(desktop_bytes)))
    check(browser.run("return editorPage.module._EditorIsClean()") == 1, "a save leaves it clean")
    os.remove(downloaded)

    # A maze no game could finish: the desktop's question first. No writes nothing, Yes writes.
    page.open()
    page.act("tool rectangle")
    page.act("drag 5 8 12 14")
    unreachable = ("30 floor cells cannot be reached from the rest, so no game on this maze can "
                   "be finished.")
    for key, answer in (("#save", False), ("Control+s", True)):
        if key.startswith("#"):
            browser.click_element(key)
        else:
            browser.keys(key)
        browser.wait_for("return document.getElementById('box').open")
        check(page.box_text() == unreachable + "\nSave it all the same?",
              "the question before saving: %r" % page.box_text())
        page.answer(answer)
    browser.wait_for_download(".wad")
    check(os.listdir(browser.downloads) == ["maze.wad"],
          "only the save answered Yes is written: %s" % os.listdir(browser.downloads))
    os.remove(os.path.join(browser.downloads, "maze.wad"))
    tabs = browser.windows()
    browser.keys("F5")
    browser.wait_for("return document.getElementById('box').open")
    check(page.box_text() == "Untitled maze\n" + unreachable +
          "\nStart the game with it all the same?",
          "the question before playing names the maze: %r" % page.box_text())
    browser.keys("Escape")
    check(page.box_text() is None, "Esc closes the question")
    check(browser.windows() == tabs, "Play answered with Esc opens nothing")

    # A good file picked in the file dialog, and its name kept for the next save.
    page.open()
    browser.upload("#file", desktop_file)
    browser.wait_for("return editorPage.module._EditorEnemyCount() === 12")
    check(page.cells() == run_native(MOUSE_TOOLS, work)[-1], "the picked file's maze is shown")
    check(browser.run("return document.getElementById('enemies').value") == "12",
          "the picked file's number is shown")
    browser.keys("Control+s")
    downloaded = browser.wait_for_download(".wad")
    check(os.path.basename(downloaded) == "desktop.wad", "saved under the opened file's name: %s"
          % os.path.basename(downloaded))
    os.remove(downloaded)

    # Refused files: picked or dropped, the message names the file and the reason, and the maze
    # being edited stays as it was.
    short = os.path.join(work, "short.wad")
    with open(short, "wb") as file:
        file.write(bytes(12))
    page.open()
    page.act("tool line")
    page.act("drag 2 2 6 2")
    before = page.cells()
    expected = ("Cannot read the map file\nshort.wad\n\n"
                "The file is 12 bytes long; a map file has 613 bytes.")
    browser.upload("#file", short)
    browser.wait_for("return document.getElementById('box').open")
    check(page.box_text() == expected, "a short file picked is refused: %r" % page.box_text())
    page.answer(True)
    check(page.cells() == before, "a refused file changes nothing")
    drop = ("const dropped = new DataTransfer();"
            "dropped.items.add(new File([new Uint8Array(arguments[0])], arguments[1]));"
            "document.getElementById('grid').dispatchEvent(new DragEvent('drop',"
            " {dataTransfer: dropped, bubbles: true, cancelable: true}));")
    browser.run(drop, [0] * 1, "one.wad")
    browser.wait_for("return document.getElementById('box').open")
    check(page.box_text() == expected.replace("short", "one").replace("12 bytes", "1 byte"),
          "a short file dropped is refused: %r" % page.box_text())
    page.answer(True)
    check(page.cells() == before, "a refused drop changes nothing")
    browser.run(drop, list(desktop_bytes) + [1, 2, 3], "long.wad")
    browser.wait_for("return editorPage.module._EditorEnemyCount() === 12")
    check(page.cells() == run_native(MOUSE_TOOLS, work)[-1],
          "a dropped file's first 613 bytes are read as a map")
    browser.keys("Control+z")
    check(page.cells() == before, "opening a file is one step: undone, the work is back")


def fragment_bytes(address):
    marker = address.index("#maze=")
    text = address[marker + len("#maze="):]
    return base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))


def test_link_and_play(browser, work):
    page = EditorPage(browser)
    page.open()
    desktop_file = os.path.join(work, "linked.wad")
    run_native(MOUSE_TOOLS + "save %s\n" % desktop_file, work)
    with open(desktop_file, "rb") as saved:
        desktop_bytes = saved.read()
    page.play_script(MOUSE_TOOLS)
    browser.devtools("Browser.grantPermissions", {
        "origin": browser.url().rstrip("/"),
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    browser.click_element("#copy-link")
    browser.wait_for("return editorPage.live.last === 'Link copied'")
    link = browser.run_async("navigator.clipboard.readText().then(arguments[0],"
                             " e => arguments[0]('failed: ' + e))")
    browser.run_async("navigator.clipboard.writeText('something else').then(arguments[0])")
    browser.keys("Control+l")
    again = browser.run_async("navigator.clipboard.readText().then(arguments[0])")
    check(again == link, "Ctrl+L copies the same link")
    check(link.startswith(browser.url() + "#maze="), "the link opens the game page: %.60s" % link)
    check(fragment_bytes(link) == desktop_bytes, "the link holds the desktop's save bytes")
    check(len(link) - len(browser.url()) == len("#maze=") + 818, "818 characters of maze")

    # The link opened in the editor: the same maze to edit.
    page.open("#" + link.split("#", 1)[1])
    check(page.cells() == run_native(MOUSE_TOOLS, work)[-1] and page.count() == 12,
          "edit.html#maze= opens the linked maze")
    check(page.box_text() is None, "a good link shows no message")
    check(browser.run("return editorPage.module._EditorIsClean()") == 1, "it opens clean")

    # Play: the game page in a new tab, the edited maze in its fragment.
    before = browser.windows()
    browser.click_element("#play")
    browser.wait_for("return true")
    after = [h for h in browser.windows() if h not in before]
    check(len(after) == 1, "Play opens one new tab")
    if after:
        browser.switch_to(after[0])
        opened = browser.current_url()
        check(opened.startswith(browser.url() + "#maze=") or
              opened.startswith(browser.url() + "index.html#maze="),
              "Play opens the game page: %.60s" % opened)
        check(fragment_bytes(opened) == desktop_bytes, "Play hands the game the maze as saved")
        # The game page plays it: no notice of a refused link, and its floor in the caption.
        browser.wait_for("return document.body.dataset.firstPictureMs !== undefined")
        floor = sum(1 for value in desktop_bytes[:COLUMNS * ROWS] if value == 6)
        caption, refused = browser.run("return [document.getElementById('caption').textContent,"
                                       " !document.getElementById('notice').hidden]")
        check(not refused and caption.endswith("-> [%d]" % floor),
              "the game plays the edited maze: %r (%d floor cells)" % (caption, floor))
        browser.switch_to(before[0])

    # A new fragment while editing: a maze is loaded as one step; no maze is told and the work
    # stays as it was.
    page.open()
    page.act("tool line")
    page.act("drag 2 2 6 2")
    before = page.cells()
    browser.run("location.hash = arguments[0]", "#maze=" + "A" * 20)
    browser.wait_for("return document.getElementById('box').open")
    check(page.box_text() == "The link's maze is cut short or too long: 20 characters instead "
          "of 818.", "a bad fragment while editing is told: %r" % page.box_text())
    page.answer(True)
    check(page.cells() == before, "a bad fragment changes nothing")
    browser.run("location.hash = arguments[0]", "#" + link.split("#", 1)[1])
    browser.wait_for("return editorPage.module._EditorEnemyCount() === 12")
    check(page.cells() == run_native(MOUSE_TOOLS, work)[-1], "a maze's fragment is loaded")
    browser.keys("Control+z")
    check(page.cells() == before, "and is one step: undone, the work is back")

    # Bad links: the reason told, and the new empty maze to edit.
    for fragment, reason in [
            ("#maze=abc", "The link's maze is cut short or too long: 3 characters instead of 818."),
            ("#maze=" + "A" * 817 + "*",
             "The link's maze is damaged: character 818 ('*') is not one a maze is written with.")]:
        page.open(fragment)
        check(page.box_text() == reason, "%s: told %r" % (fragment[:12], page.box_text()))
        check(page.cells() == cleared() and page.count() == 7,
              "%s: the new empty maze" % fragment[:12])
        page.answer(True)


def test_clipboard_text(browser):
    page = EditorPage(browser)
    page.open()
    browser.devtools("Browser.grantPermissions", {
        "origin": browser.url().rstrip("/"),
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    for line in ("tool pen", "click 3 3", "click 4 4", "tool select", "drag 3 3 5 4"):
        page.act(line)
    browser.keys("Control+c")
    copied = browser.run_async("navigator.clipboard.readText().then(arguments[0])")
    check(copied == "#..\n.#.\n", "Ctrl+C copies the selection as text: %r" % copied)
    browser.keys("Control+v")
    page.act("click 10 10")
    cells = page.cells()
    check([cells[10][10:13], cells[11][10:13]] == [[0, 6, 6], [6, 0, 6]],
          "Ctrl+V then a click places the block there: %s" % [cells[10][10:13], cells[11][10:13]])
    # From the keyboard: the paste shows at the cursor and Enter places it.
    page.act("focus-grid")
    browser.keys("ArrowDown", "ArrowRight")  # from the last pressed cell, (10, 10)
    browser.keys("Control+v", "Enter")
    cells = page.cells()
    check([cells[11][11:14], cells[12][11:14]] == [[0, 6, 6], [6, 0, 6]],
          "Ctrl+V then Enter places the block at the cursor: %s"
          % [cells[11][11:14], cells[12][11:14]])
    # Text from elsewhere pastes too; anything else is no maze.
    browser.run_async("navigator.clipboard.writeText('##\\r\\n..\\r\\n').then(arguments[0])")
    browser.keys("Control+v")
    page.act("click 20 15")
    cells = page.cells()
    check([cells[15][20:22], cells[16][20:22]] == [[0, 0], [6, 6]],
          "text from elsewhere pastes: %s" % [cells[15][20:22], cells[16][20:22]])
    browser.keys("Control+x")
    cells = page.cells()
    check([cells[15][20:22], cells[16][20:22]] == [[0, 0], [0, 0]],
          "Ctrl+X walls the pasted selection")


def test_narrow_window(work):
    with Browser(site, width=420, height=700) as narrow:
        page = EditorPage(narrow)
        page.open()
        sizes = narrow.run("const c = document.getElementById('grid-picture');"
                           "return [c.getBoundingClientRect().width,"
                           " document.scrollingElement.scrollWidth, window.innerWidth]")
        check(sizes[0] == 744, "the grid keeps its size in a narrow window: %s" % sizes)
        check(sizes[1] > sizes[2], "a narrow window scrolls to the rest: %s" % sizes)
        # The keyboard's cursor stays in sight as it goes, across and back.
        narrow.click_element("#enemies")
        narrow.keys("Tab")
        in_sight = ("const g = document.getElementById('grid-picture').getBoundingClientRect();"
                    "const size = g.width / 31;"
                    "const [x, y] = document.getElementById('grid')"
                    ".getAttribute('aria-activedescendant').split('-').slice(1).map(Number);"
                    "const left = g.left + (x + 1) * size, top = g.top + (y + 1) * size;"
                    "return left >= 0 && top >= 0 && left + size <="
                    " document.documentElement.clientWidth &&"
                    " top + size <= document.documentElement.clientHeight;")
        for key, count in (("ArrowRight", 1), ("ArrowRight", 26), ("ArrowDown", 18),
                           ("ArrowLeft", 27), ("ArrowUp", 18)):
            narrow.keys(*[key] * count)
            check(narrow.run(in_sight), "after %d × %s the cursor's cell is in sight" % (count, key))


def main():
    with tempfile.TemporaryDirectory() as work:
        with Browser(site) as browser:
            for test in (test_pictures_as_desktop, test_mouse_tools, test_transforms, test_files,
                         test_link_and_play):
                test(browser, work)
            for test in (test_pixels, test_keyboard, test_grid_for_assistive_technology,
                         test_clipboard_text):
                test(browser)
        test_narrow_window(work)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("the editor page edits, saves, opens and links as the desktop editor does")
    return 0


if __name__ == "__main__":
    sys.exit(main())
