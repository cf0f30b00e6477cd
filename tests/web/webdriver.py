"""A headless chromium driven through chromedriver's W3C WebDriver interface, on Python's
standard library alone, for the browser tests.

    with Browser(site_folder) as browser:
        browser.open("index.html#maze=...")
        browser.wait_for("return document.body.dataset.firstPictureMs !== undefined")
        browser.keys("ArrowUp", "Control+z")
        browser.click_in("#grid", 40, 40)
        png = browser.screenshot()

Keys and pointer moves go through WebDriver actions, so the page receives trusted events with
the same key, code and modifiers a person's keyboard gives. The site folder is served on
127.0.0.1 for the browser's lifetime; chromium's console is kept for failure messages."""
import base64
import http.server
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

# WebDriver's code points for keys that are not characters.
_SPECIAL_KEYS = {
    "Backspace": "\ue003", "Tab": "\ue004", "Enter": "\ue007", "Shift": "\ue008",
    "Control": "\ue009", "Alt": "\ue00a", "Pause": "\ue00b", "Escape": "\ue00c", "Space": " ",
    "PageUp": "\ue00e", "PageDown": "\ue00f", "End": "\ue010", "Home": "\ue011",
    "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015",
    "Insert": "\ue016", "Delete": "\ue017", "Meta": "\ue03d",
    **{"Numpad%d" % n: chr(0xE01A + n) for n in range(10)},
    **{"F%d" % n: chr(0xE031 + n - 1) for n in range(1, 13)},
}
_ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


class BrowserError(Exception):
    pass


def _free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def _key_values(chord):
    """"Control+Shift+z" → the values pressed in order (released in reverse)."""
    if chord in _SPECIAL_KEYS or len(chord) == 1:
        return [_SPECIAL_KEYS.get(chord, chord)]
    parts = chord.split("+")
    if any(part not in _SPECIAL_KEYS and len(part) != 1 for part in parts):
        raise BrowserError("unknown key in %r" % chord)
    return [_SPECIAL_KEYS.get(part, part) for part in parts]


class Browser:
    def __init__(self, site, width=1100, height=900, arguments=(), handler=None):
        """site: the folder served; handler: an optional http.server handler class for pages
        that post results (it gets `directory=site`). width and height are the window's: the
        page's viewport is smaller by chromium's own bars, and a page taller than it scrolls."""
        self.site = site
        self.work = tempfile.mkdtemp(prefix="maze-webdriver-")
        self.downloads = os.path.join(self.work, "downloads")
        os.mkdir(self.downloads)
        self._start_server(handler)
        self._start_driver()
        options = {
            "binary": shutil.which("chromium") or "/usr/bin/chromium",
            "args": ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--window-size=%d,%d" % (width, height),
                     "--user-data-dir=" + os.path.join(self.work, "profile"), *arguments],
            "prefs": {"download.default_directory": self.downloads,
                      "download.prompt_for_download": False},
        }
        capabilities = {"browserName": "chrome", "goog:chromeOptions": options,
                        "goog:loggingPrefs": {"browser": "ALL"}}
        try:
            reply = self._call("POST", "/session",
                               {"capabilities": {"alwaysMatch": capabilities}}, session=False)
        except BaseException:
            self.close()
            raise
        self.session = reply["sessionId"]
        # Headless chromium keeps downloads only where it is told to.
        self.devtools("Browser.setDownloadBehavior",
                      {"behavior": "allow", "downloadPath": self.downloads})

    # -- lifetime --------------------------------------------------------------------------
    def _start_server(self, handler):
        site = self.site

        class Quiet(handler or http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=site, **kwargs)

            def log_message(self, *args):
                pass

        Quiet.extensions_map = {**Quiet.extensions_map, ".wasm": "application/wasm",
                                ".js": "text/javascript", ".mjs": "text/javascript"}
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def _start_driver(self):
        self.session = None
        port = _free_port()
        self.driver_url = "http://127.0.0.1:%d" % port
        self.driver = subprocess.Popen(
            ["chromedriver", "--port=%d" % port, "--allowed-ips=127.0.0.1"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                if self._call("GET", "/status", session=False)["ready"]:
                    return
            except (OSError, BrowserError):
                pass
            time.sleep(0.1)
        self.close()
        raise BrowserError("chromedriver did not start within 30 s")

    def close(self):
        if getattr(self, "session", None):
            try:
                self._call("DELETE", "")
            except (OSError, BrowserError):
                pass
            self.session = None
        if getattr(self, "driver", None):
            try:
                os.killpg(self.driver.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self.driver.wait()
            self.driver = None
        if getattr(self, "server", None):
            self.server.shutdown()
            self.server.server_close()
            self.server = None
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    # -- the protocol ----------------------------------------------------------------------
    def _call(self, method, path, body=None, session=True, timeout=60):
        url = self.driver_url + ("/session/%s" % self.session if session else "") + path
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(url, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            try:
                value = json.loads(error.read()).get("value", {})
                message = "%s: %s" % (value.get("error"), value.get("message", "").split("\n")[0])
            except ValueError:
                message = str(error)
            raise BrowserError(message) from None

    # -- pages and script ------------------------------------------------------------------
    def url(self, path=""):
        return self.base + path

    def open(self, path):
        """Opens a page of the site (path may carry a query or a fragment)."""
        self._call("POST", "/url", {"url": self.url(path)})

    def run(self, script, *arguments):
        """Runs a function body in the page (use `return`; arguments as `arguments[i]`)."""
        return self._call("POST", "/execute/sync", {"script": script, "args": list(arguments)})

    def run_async(self, script, *arguments, timeout=60):
        """Runs a function body whose last argument is the callback that ends it."""
        self._call("POST", "/timeouts", {"script": int(timeout * 1000)})
        return self._call("POST", "/execute/async", {"script": script, "args": list(arguments)},
                          timeout=timeout + 10)

    def wait_for(self, script, timeout=30, *arguments):
        """Polls a function body until it returns something true; returns that value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.run(script, *arguments)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError("waited %g s for: %s\n%s" % (timeout, script, self.console()))
            time.sleep(0.05)

    def before_each_page(self, script):
        """Runs script source in every page before the page's own (stand-ins at its boundary)."""
        return self.devtools("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def devtools(self, command, parameters=None):
        """One command of chromium's own debugging protocol."""
        return self._call("POST", "/goog/cdp/execute", {"cmd": command, "params": parameters or {}})

    def console(self):
        """What the page wrote to its console since last asked, one line each."""
        try:
            entries = self._call("POST", "/se/log", {"type": "browser"})
        except BrowserError:
            return ""
        return "\n".join("%s %s" % (entry["level"], entry["message"]) for entry in entries)

    # -- input -----------------------------------------------------------------------------
    def _actions(self, *sources):
        self._call("POST", "/actions", {"actions": list(sources)})
        self._call("DELETE", "/actions")

    def keys(self, *chords):
        """Presses and releases each chord in turn: "ArrowUp", "a", "Control+Shift+z"."""
        steps = []
        for chord in chords:
            values = _key_values(chord)
            steps += [{"type": "keyDown", "value": value} for value in values]
            steps += [{"type": "keyUp", "value": value} for value in reversed(values)]
        self._actions({"type": "key", "id": "keyboard", "actions": steps})

    def key_down(self, key):
        self._call("POST", "/actions", {"actions": [
            {"type": "key", "id": "keyboard", "actions": [{"type": "keyDown", "value": _key_values(key)[0]}]}]})

    def key_up(self, key):
        self._actions({"type": "key", "id": "keyboard",
                       "actions": [{"type": "keyUp", "value": _key_values(key)[0]}]})

    def type_text(self, text):
        self.keys(*text)

    def box(self, selector):
        """An element's rectangle in the viewport: x, y, width, height."""
        box = self.run("const e = document.querySelector(arguments[0]);"
                       "if (!e) return null; const r = e.getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];", selector)
        if box is None:
            raise BrowserError("no element %r" % selector)
        return box

    def drag(self, points, selector=None, button=0, hold_keys=()):
        """Presses at the first point, moves through the others, releases at the last.
        Points are viewport pixels, or pixels from the element's top-left when selector is
        given. hold_keys: modifiers held from before the press until after the release."""
        left, top = (0, 0) if selector is None else self.box(selector)[:2]
        moves = [{"type": "pointerMove", "duration": 0, "origin": "viewport",
                  "x": round(left + x), "y": round(top + y)} for x, y in points]
        pointer = moves[:1] + [{"type": "pointerDown", "button": button}] + moves[1:] + \
            [{"type": "pointerUp", "button": button}]
        values = [_key_values(key)[0] for key in hold_keys]
        # One action a tick in each source: the keys go down first and come up last.
        held = [{"type": "pause"}] * len(values)
        sources = [{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                    "actions": held + pointer + held}]
        if values:
            sources.append({"type": "key", "id": "keyboard", "actions":
                            [{"type": "keyDown", "value": v} for v in values] +
                            [{"type": "pause"}] * len(pointer) +
                            [{"type": "keyUp", "value": v} for v in reversed(values)]})
        self._actions(*sources)

    def click(self, x, y, selector=None, button=0):
        self.drag([(x, y)], selector, button)

    def hover(self, x, y, selector=None):
        """Moves the pointer there with no button held."""
        left, top = (0, 0) if selector is None else self.box(selector)[:2]
        self._actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "duration": 0, "origin": "viewport",
                                    "x": round(left + x), "y": round(top + y)}]})

    def click_element(self, selector):
        element = self._call("POST", "/element", {"using": "css selector", "value": selector})
        self._call("POST", "/element/%s/click" % element[_ELEMENT], {})

    def upload(self, selector, path):
        """Gives a file input the file at path, as a person choosing it in the file dialog."""
        element = self._call("POST", "/element", {"using": "css selector", "value": selector})
        self._call("POST", "/element/%s/value" % element[_ELEMENT], {"text": path})

    # -- windows ---------------------------------------------------------------------------
    def windows(self):
        """The handles of the browser's windows and tabs, the first opened first."""
        return self._call("GET", "/window/handles")

    def switch_to(self, handle):
        self._call("POST", "/window", {"handle": handle})

    def current_url(self):
        return self._call("GET", "/url")

    # -- what is seen ----------------------------------------------------------------------
    def screenshot(self):
        """The viewport as PNG bytes."""
        return base64.b64decode(self._call("GET", "/screenshot"))

    def wait_for_download(self, name_suffix="", timeout=30):
        """The path of the first finished download whose name ends with name_suffix."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for name in os.listdir(self.downloads):
                if name.endswith(name_suffix) and not name.endswith(".crdownload"):
                    return os.path.join(self.downloads, name)
            time.sleep(0.05)
        raise BrowserError("no download ending %r within %g s" % (name_suffix, timeout))


def png_pixels(png):
    """A PNG of 8-bit RGB or RGBA (what screenshots are) → (width, height, rows of (r, g, b))."""
    import struct
    import zlib
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise BrowserError("not a PNG")
    position, data, header = 8, b"", None
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        chunk = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            data += chunk
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise BrowserError("PNG kind not read here: depth %d colour %d" % (depth, colour))
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(data)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows
