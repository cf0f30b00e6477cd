"""The game page in a headless chromium, played as a person plays it: a maze opened from a link
and walked with the keys, then with a game pad (the Gamepad interface stood in for at the page's
boundary), the same walk played natively (NATIVE-GAME) and the canvas compared pixel for pixel;
a bad link's message; the pause when the tab is hidden; the menus with the keyboard alone; the
pause's sound rendered offline through the page's audio and compared with the desktop's
synthesiser, sample for sample.

    browser_game.py NATIVE-GAME SOURCE-FOLDER SITE-FOLDER"""
import base64
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from webdriver import Browser, BrowserError  # noqa: E402

native_game, source, site = sys.argv[1:4]
failures = []

SEED = 4242
WIDTH, HEIGHT = 928, 672
FIRST_STAGE = os.path.join(source, "maps", "01-first-steps.wad")
# The walk: f b l r step, < > turn, each given one player tick before the next.
WALK = "f>ff<fflrb<f"
# The keys for the walk, the number pad and the arrow keys alike.
KEYS = {"f": ["ArrowUp", "Numpad8"], "b": ["ArrowDown", "Numpad2"], "l": [",", "Numpad1"],
        "r": [".", "Numpad3"], "<": ["ArrowLeft", "Numpad4"], ">": ["ArrowRight", "Numpad6"]}
# The standard layout's buttons for the walk, and the others.
PAD = {"f": 12, "b": 13, "<": 14, ">": 15, "l": 4, "r": 5}
A, B, BACK, START = 0, 1, 8, 9

# Before the page's own scripts: a fixed seed (the page seeds its generator from the clock) and
# a pad the test moves (the page reads pads through navigator.getGamepads alone).
STAND_INS = """
Date.now = () => %d;
window.testPad = {index: 0, id: 'test pad', connected: true, mapping: 'standard',
                  axes: [0, 0, 0, 0],
                  buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
window.testPadPlugged = false;
navigator.getGamepads = () => [window.testPadPlugged ? window.testPad : null];
""" % SEED


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def tick_wait():
    # Two of the player's ticks (200 ms each): a step given reaches the rules by then.
    time.sleep(0.45)


def native(work, moves):
    """The walk played natively: the map's bytes, the canvas at each bob phase, the counts."""
    out = tempfile.mkdtemp(dir=work)
    done = subprocess.run([native_game, out, str(SEED), FIRST_STAGE, moves],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise BrowserError("native game failed: " + done.stderr)
    pixels = []
    for phase in (0, 1):
        with open(os.path.join(out, "%d.pixels" % phase), "rb") as file:
            data = file.read()
        # Qt's RGB32 words in memory, little-endian: blue, green, red, alpha.
        rgb = bytearray(WIDTH * HEIGHT * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        pixels.append(bytes(rgb))
    with open(os.path.join(out, "map.wad"), "rb") as file:
        link = "#maze=" + base64.urlsafe_b64encode(file.read()).decode().rstrip("=")
    with open(os.path.join(out, "paused.s16"), "rb") as file:
        paused = file.read()
    return {"link": link, "pixels": pixels, "caption": done.stdout.strip(), "paused": paused}


def open_page(browser, fragment=""):
    browser.open("index.html" + fragment)
    # A new fragment alone on the same page is no new page: load it afresh.
    browser._call("POST", "/refresh", {})
    browser.wait_for("return document.body.dataset.firstPictureMs !== undefined")
    # The first player tick has counted the start cell.
    browser.wait_for("return document.getElementById('caption').textContent.includes(' -> ')")


def canvas_rgb(browser):
    data = browser.run(
        "const c = document.getElementById('canvas');"
        "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "let s = ''; for (let i = 0; i < d.length; i += 4)"
        "  s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
        "return btoa(s);")
    return base64.b64decode(data)


def differing(page, expected):
    return sum(1 for i in range(0, len(page), 3) if page[i:i + 3] != expected[i:i + 3])


def caption(browser):
    return browser.run("return document.getElementById('caption').textContent")


def said(browser):
    return browser.run("return document.getElementById('live').innerText")


def compare_with_native(browser, game, how):
    page = canvas_rgb(browser)
    check(len(page) == WIDTH * HEIGHT * 3, "%s: the canvas is %d bytes" % (how, len(page)))
    best = min(differing(page, expected) for expected in game["pixels"])
    check(best == 0, "%s: %d pixels differ from the desktop's window" % (how, best))
    check(caption(browser) == game["caption"] + " [paused]",
          "%s: caption %r, the desktop's %r" % (how, caption(browser), game["caption"]))


def test_link_walked_with_keys(browser, game):
    open_page(browser, game["link"])
    check(browser.run("return document.getElementById('notice').hidden"),
          "a good link shows no message")
    tick_wait()
    for i, letter in enumerate(WALK):
        browser.keys(KEYS[letter][i % 2])
        tick_wait()
    browser.keys("p")
    time.sleep(0.1)
    compare_with_native(browser, game, "keys")
    check(not browser.run("return document.getElementById('held').hidden"),
          "the pause mark covers the view")
    # Paused, nothing moves; P again goes on.
    before = canvas_rgb(browser)
    browser.keys("ArrowUp")
    tick_wait()
    check(canvas_rgb(browser) == before, "a key moves nothing while paused")
    browser.keys("p")
    time.sleep(0.1)
    check(not caption(browser).endswith("[paused]"), "P resumes")
    # I tells the view in words, for a screen reader.
    browser.keys("i")
    time.sleep(0.1)
    words = said(browser).splitlines()[-1] if said(browser) else ""
    check(" cells visited; 5 lives" in words and "ahead" in words, "I's words: %r" % words)


def test_pad(browser, game):
    open_page(browser, game["link"])
    browser.run("window.testPadPlugged = true;")
    tick_wait()

    def press(button, hold=0.1):
        browser.run("testPad.buttons[arguments[0]].pressed = true;"
                    "testPad.buttons[arguments[0]].value = 1;", button)
        time.sleep(hold)
        browser.run("testPad.buttons[arguments[0]].pressed = false;"
                    "testPad.buttons[arguments[0]].value = 0;", button)
        time.sleep(0.1)

    for letter in WALK:
        press(PAD[letter])
        tick_wait()
    press(START)
    compare_with_native(browser, game, "pad")
    press(START)
    check(not caption(browser).endswith("[paused]"), "Start resumes")

    # Back opens the first menu and holds the game; the D-pad moves in it, B closes it.
    press(BACK)
    check(browser.run("return document.activeElement.textContent") == "Open map…",
          "Back opens the File menu at its first item")
    check(caption(browser).endswith("[paused]"), "a menu opened from the pad holds the game")
    press(PAD["b"])
    check(browser.run("return document.activeElement.textContent") == "Start",
          "the D-pad moves down the menu")
    press(B)
    check(browser.run("return [...document.querySelectorAll('[role=menu]')]"
                      ".every(m => m.hidden)"), "B closes the menus")
    press(START)
    check(not caption(browser).endswith("[paused]"), "Start lets the game go on")
    # The stick past half way steps as the D-pad does.
    before = caption(browser)
    browser.run("testPad.axes[1] = -0.9;")
    time.sleep(0.15)
    browser.run("testPad.axes[1] = 0;")
    tick_wait()
    check(browser.run("return window.mazePage.module._PageGameRunning()") == 1,
          "the game runs after the stick (caption was %r)" % before)
    # Unplugged during a game: held.
    browser.run("window.testPadPlugged = false;")
    time.sleep(0.2)
    check(caption(browser).endswith("[paused]"), "a pad unplugged holds the game")


def test_bad_links(browser):
    with open(FIRST_STAGE, "rb") as file:
        grid = file.read()[:29 * 21]
    floor = sum(1 for cell in grid if cell == 6)
    crowded = base64.urlsafe_b64encode(grid + (31).to_bytes(4, "little")).decode().rstrip("=")
    cases = [
        ("#maze=" + "A" * 815, "cut short or too long"),
        ("#maze=" + "!" * 818, "damaged"),
        ("#nothing", "holds no maze"),
        # Read whole, but refused in the desktop's words.
        ("#maze=" + crowded, "The link's maze cannot be played: its enemy number is 31, above "
         "the most the game allows, 30."),
    ]
    for fragment, words in cases:
        open_page(browser, fragment)
        notice = browser.run("return document.getElementById('notice').textContent")
        check(words in notice and notice.endswith("The first stage is played instead."),
              "%s: message %r" % (fragment[:12], notice))
        check(words in said(browser), "%s: the message reaches the live region" % fragment[:12])
        check(caption(browser).endswith("-> [%d]" % floor),
              "%s: the first stage plays (caption %r)" % (fragment[:12], caption(browser)))


def test_hidden_tab(browser, game):
    open_page(browser, game["link"])
    check(browser.run("return document.querySelector('[data-command=\"hold-hidden\"]')"
                      ".getAttribute('aria-checked')") == "true",
          "Pause when minimized is ticked in a page")
    # Hidden as a person hides it: another tab in front.
    first = browser.windows()[0]
    browser._call("POST", "/window/new", {"type": "tab"})
    other = [handle for handle in browser.windows() if handle != first][0]
    browser.switch_to(other)
    time.sleep(0.3)
    browser._call("DELETE", "/window")
    browser.switch_to(first)
    check(browser.run("return document.visibilityState") == "visible", "the tab is back")
    check(caption(browser).endswith("[paused]"), "hidden, the game was held: %r" % caption(browser))
    check(browser.run("return window.mazePage.module._PageHeld()") == 1, "still held once back")


def test_menus_by_keyboard(browser, game):
    open_page(browser, game["link"])
    # F10, along the bar to Settings, down to View size, into it, 200 × 200.
    browser.keys("F10", "ArrowRight", "ArrowDown", "ArrowDown", "ArrowRight", "ArrowDown",
                 "Enter")
    time.sleep(0.2)
    # The pause mark is laid over the view wherever the view is.
    held = browser.run("const s = document.getElementById('held').style;"
                       "return [s.left, s.top, s.width, s.height];")
    check(held == ["16px", "16px", "200px", "200px"],
          "View size 200 × 200 chosen from the keyboard: the view at %r" % (held,))
    check(browser.run("return document.activeElement.id") == "canvas",
          "the focus goes back to the game after a choice")
    # Hide map from the keyboard, ticked by the rule.
    browser.keys("F10", "ArrowRight")
    time.sleep(0.1)
    check(browser.run("return document.activeElement.textContent") == "Hide map",
          "Right opens Settings at its first item")
    browser.keys("Enter")
    time.sleep(0.1)
    check(browser.run("return window.mazePage.module._PageMapHidden()") == 1, "the map is hidden")
    check(browser.run("return document.querySelector('[data-command=\"hide-map\"]')"
                      ".getAttribute('aria-checked')") == "true", "Hide map is ticked")
    # Esc leaves a menu with the bar item focused, and again the bar.
    browser.keys("F10", "Escape")
    check(browser.run("return document.activeElement.textContent") == "File", "Esc closes one menu")
    browser.keys("Escape")
    check(browser.run("return document.activeElement.id") == "canvas", "Esc again leaves the bar")


def test_sound_rendered_offline(browser, game):
    open_page(browser, game["link"])
    samples = browser.run_async("""
        const done = arguments[arguments.length - 1];
        const page = window.mazePage, module = page.module;
        import('./sound.js').then(({mixInto}) => {
            const frames = 16384;
            const context = new OfflineAudioContext(2, frames, module._PageSoundSampleRate());
            const node = context.createScriptProcessor(512, 1, 2);
            node.onaudioprocess = event => mixInto(module, event.outputBuffer.getChannelData(0),
                                                  event.outputBuffer.getChannelData(1));
            node.connect(context.destination);
            // Sound on, its audio running, then P as the player presses it.
            module._PageSetSound(1);
            module._PageSetAudioRunning(1);
            page.command(6);
            context.startRendering().then(buffer => {
                const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
                const out = [];
                for (let i = 0; i < frames; ++i)
                    out.push(Math.round(left[i] * 32768), Math.round(right[i] * 32768));
                done(out);
            });
        });""")
    import struct
    paused = list(struct.unpack("<%dh" % (len(game["paused"]) // 2), game["paused"]))
    # The page's audio hands out its buffers a few blocks late: the clip starts where it starts.
    # The clip's first samples are silent (its notes rise from nothing): align the first sound.
    lead = next(i for i in range(0, len(paused), 2) if paused[i] or paused[i + 1])
    start = next((i for i in range(0, len(samples), 2) if samples[i] or samples[i + 1]), None)
    check(start is not None and start >= lead, "the pause sounds")
    if start is None or start < lead:
        return
    start -= lead
    got = samples[start:start + len(paused)]
    check(len(got) == len(paused), "the whole clip rendered")
    mismatches = sum(1 for a, b in zip(got, paused) if a != b)
    check(mismatches == 0, "the pause's samples: %d of %d differ from the desktop's" %
          (mismatches, len(paused)))
    check(not any(samples[start + len(paused):]), "silence after the clip")


def test_open_map(browser, game, work):
    """Open map… with files a person picks: too short, unplayable, then a map that plays."""
    open_page(browser, game["link"])
    with open(FIRST_STAGE, "rb") as file:
        stage = file.read()
    files = {
        "short.wad": (stage[:10], "Cannot read the map file\nshort.wad\n\nThe file is 10 bytes long"),
        "crowded.wad": (stage[:609] + (31).to_bytes(4, "little"),
                        "The map file\ncrowded.wad\ncannot be played: its enemy number is 31"),
    }
    before = caption(browser)
    for name, (data, words) in files.items():
        path = os.path.join(work, name)
        with open(path, "wb") as file:
            file.write(data)
        browser.upload("#map-file", path)
        browser.wait_for("return document.getElementById('box').open")
        text = browser.run("return document.getElementById('box-text').textContent")
        check(text.startswith(words), "%s: the box says %r" % (name, text))
        browser.keys("Enter")
        browser.wait_for("return !document.getElementById('box').open")
        after = caption(browser)
        check(after.split(" -> ")[-1] == before.split(" -> ")[-1],
              "%s: the game in progress goes on (%r, then %r)" % (name, before, after))
    hall = os.path.abspath(os.path.join(source, "maps", "hall.wad"))
    with open(hall, "rb") as file:
        floor = sum(1 for cell in file.read()[:609] if cell == 6)
    browser.upload("#map-file", hall)
    browser.wait_for("return document.getElementById('caption').textContent.endsWith("
                     "arguments[0])", 10, "-> [%d]" % floor)
    check(browser.run("return document.activeElement.id") == "canvas",
          "the game has the keys after a box")


def test_stage_finished(browser):
    """A stage's finish as the game tells it (the test stands in for the game's events at the
    page's boundary, as a whole stage cannot be walked in a test's time): the record kept in
    the browser's storage and shown in the Stages menu, the finish box, then the next stage
    offered and played."""
    open_page(browser)
    browser.run("localStorage.removeItem('mazegame.records');")
    open_page(browser)
    # The desktop's titles for the bundled maps, in its order.
    titles = browser.run("return [...document.querySelectorAll('#stages button')]"
                         ".map(item => item.textContent)")
    check(titles == ["01 First steps", "02 Small rooms", "03 Two hunters", "04 Crossroads",
                     "05 Winding ways", "06 Long halls", "07 Dead ends", "08 The warren",
                     "09 No way back", "10 Full house", "11 Labyrinth", "12 The swarm", "Hall",
                     "Map 2"], "the stages' titles: %r" % titles)
    with open(os.path.join(source, "maps", "02-small-rooms.wad"), "rb") as file:
        second_floor = sum(1 for cell in file.read()[:609] if cell == 6)
    # Stage 0 finished in 42.3 s with 4 lives, then its box, then the box has closed.
    browser.run("const page = window.mazePage;"
                "page.told(11, 0, 423, 4); page.told(4, 1); page.told(8);")
    browser.wait_for("return document.getElementById('box').open")
    check(browser.run("return document.getElementById('box-text').textContent") == "Finished!",
          "the finish box")
    stored = browser.run("return localStorage.getItem('mazegame.records')") or ""
    check("01-first-steps.wad\t42.3\t4\t" in stored, "the record is stored: %r" % stored)
    check(browser.run("return document.querySelector('#stages button').textContent") ==
          "01 First steps 0:42.3 \u26654", "the Stages menu shows the record")
    browser.keys("Enter")
    browser.wait_for("return document.getElementById('box-text').textContent.startsWith('Go on')")
    check(browser.run("return document.getElementById('box-text').textContent") ==
          "Go on to the next stage, \u201c02 Small rooms\u201d?", "the next stage is offered")
    browser.keys("Enter")
    browser.wait_for("return document.getElementById('caption').textContent.endsWith("
                     "arguments[0])", 10, "-> [%d]" % second_floor)
    # A worse result keeps the record.
    browser.run("window.mazePage.told(11, 0, 300, 2);")
    stored = browser.run("return localStorage.getItem('mazegame.records')") or ""
    check("01-first-steps.wad\t42.3\t4\t" in stored, "a worse result keeps the record")


def test_remembered_choices(browser):
    """Remember these settings keeps the view size, the speed and the map hidden for the next
    visit; unticked, the next visit has the defaults."""
    open_page(browser)
    browser.run("localStorage.removeItem('mazegame.choices');")
    open_page(browser)

    def choose(command, value=None):
        selector = '#menubar [data-command="%s"]' % command
        if value is not None:
            selector += '[data-value="%d"]' % value
        browser.run("document.querySelector(arguments[0]).click();", selector)

    choose("keep")
    choose("size", 1)
    choose("hide-map")
    open_page(browser)
    held = browser.run("return document.getElementById('held').style.width")
    check(held == "200px", "the view size is remembered: %r" % held)
    check(browser.run("return window.mazePage.module._PageMapHidden()") == 1,
          "the map hidden is remembered")
    choose("keep")  # unticked: the kept choices are no longer used
    open_page(browser)
    check(browser.run("return document.getElementById('held').style.width") == "300px",
          "without Remember these settings the view has its default size")
    browser.run("localStorage.removeItem('mazegame.choices');")


def main():
    with tempfile.TemporaryDirectory() as work:
        game = native(work, WALK)
        with Browser(site, width=1000, height=820) as browser:
            browser.before_each_page(STAND_INS)
            for test in (test_link_walked_with_keys, test_bad_links, test_hidden_tab,
                         test_menus_by_keyboard, test_sound_rendered_offline, test_open_map,
                         test_stage_finished, test_pad, test_remembered_choices):
                try:
                    if test in (test_bad_links, test_stage_finished, test_remembered_choices):
                        test(browser)
                    elif test is test_open_map:
                        test(browser, game, work)
                    else:
                        test(browser, game)
                except BrowserError as error:
                    check(False, "%s: %s" % (test.__name__, error))
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("the game page plays as the desktop")
    return 0


if __name__ == "__main__":
    sys.exit(main())
