#!/usr/bin/env python3
"""The browser tests' driver against a page that records what reaches it: keys arrive as a
keyboard's (key, code, modifiers, trusted), clicks and drags land on the pixel asked for with
Shift held where asked, screenshots show the page's colours where they are, downloads land.

usage: driver_check.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from webdriver import Browser, png_pixels  # noqa: E402

failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append("%s: got %r, wanted %r" % (what, got, wanted))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with Browser(here, width=640, height=480) as browser:
        browser.open("fixture.html")
        browser.wait_for("return window.seen !== undefined")

        browser.keys("ArrowUp", "Numpad8", "Control+z", "Shift+ArrowRight")
        downs = browser.run("return seen.filter(e => e[0] === 'keydown')")
        expect("key presses", downs, [
            ["keydown", "ArrowUp", "ArrowUp", False, False, True],
            ["keydown", "8", "Numpad8", False, False, True],
            ["keydown", "Control", "ControlLeft", True, False, True],
            ["keydown", "z", "KeyZ", True, False, True],
            ["keydown", "Shift", "ShiftLeft", False, True, True],
            ["keydown", "ArrowRight", "ArrowRight", False, True, True]])
        expect("every key released", browser.run(
            "return seen.filter(e => e[0] === 'keyup').length"), len(downs))

        browser.run("seen.length = 0")
        browser.drag([(10, 20), (60, 20), (150, 70)], "#pad", hold_keys=["Shift"])
        pointer = browser.run("return seen.filter(e => e[0].startsWith('pointer'))")
        presses = [e[1:] for e in pointer if e[0] == "pointerdown"]
        releases = [e[1:] for e in pointer if e[0] == "pointerup"]
        expect("pressed where asked, Shift held", presses, [[10, 20, True, True]])
        expect("released where asked, Shift held", releases, [[150, 70, True, True]])
        expect("moved through the middle point",
               any(e[0] == "pointermove" and e[1:3] == [60, 20] for e in pointer), True)

        width, height, rows = png_pixels(browser.screenshot())
        expect("screenshot's size", (width, height), tuple(browser.run(
            "return [window.innerWidth, window.innerHeight]")))
        expect("red half", rows[60 + 50][50 + 50], (255, 0, 0))
        expect("blue half", rows[60 + 50][50 + 150], (0, 0, 255))
        expect("page around", rows[10][10], (255, 255, 255))

        browser.run("saveBytes()")
        with open(browser.wait_for_download(".wad"), "rb") as file:
            expect("downloaded bytes", file.read(), bytes([0, 1, 2, 253, 254, 255]))
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("driver_check: keys, pointer, screenshot and download as a person's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
