#!/usr/bin/env python3
"""The same pictures in the browser: every picture case drawn by the desktop's painter (through
Qt) and by the page's WebAssembly build in a headless chromium, compared pixel for pixel.

usage: browser_pictures.py NATIVE-DUMPER SITE-FOLDER
SITE-FOLDER holds pictures.html, pictures.js and the module built by web/build.sh --tests."""
import http.server
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

WIDTH, HEIGHT = 928, 672


def page_modules(site, first):
    """The JavaScript modules a page loads: `first` and every module it imports, through them."""
    found, waiting = [], [first]
    while waiting:
        name = waiting.pop()
        if name in found:
            continue
        found.append(name)
        with open(os.path.join(site, name), encoding="utf-8") as file:
            waiting += re.findall(r"""(?:from|import)\s*\(?\s*'\./([\w.-]+\.js)'""", file.read())
    return found


def main():
    dumper, site = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="maze-browser-")
    try:
        return run(dumper, site, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run(dumper, site, work):
    native, browser = os.path.join(work, "native"), os.path.join(work, "browser")
    os.mkdir(native)
    os.mkdir(browser)
    timing = subprocess.run([dumper, native], capture_output=True, text=True)
    if timing.returncode != 0:
        print("FAIL: the native pictures:", timing.stderr.strip())
        return 1
    print(timing.stdout.strip())

    finished = threading.Event()
    outcome = {}

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            path = self.path.strip("/").split("/")
            if path[0] == "case" and len(path) == 2 and path[1].isdigit():
                with open(os.path.join(browser, path[1] + ".pixels"), "wb") as file:
                    file.write(body)
            elif path[0] in ("times", "failed", "done"):
                outcome[path[0]] = body.decode()
                if path[0] != "times":
                    finished.set()
            else:
                self.send_error(404)
                return
            self.send_response(204)
            self.end_headers()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/pictures.html" % server.server_address[1]
    profile = os.path.join(work, "profile")
    chromium = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--user-data-dir=" + profile, url],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        if not finished.wait(120):
            print("FAIL: the page did not finish within 120 s")
            return 1
    finally:
        os.killpg(chromium.pid, signal.SIGTERM)
        chromium.wait()
        server.shutdown()
    if "failed" in outcome:
        print("FAIL: the page:", outcome["failed"])
        return 1

    failed = 0
    cases = sorted(os.listdir(native), key=lambda name: int(name.split(".")[0]))
    for name in cases:
        with open(os.path.join(native, name), "rb") as file:
            ours = file.read()
        try:
            with open(os.path.join(browser, name), "rb") as file:
                theirs = file.read()
        except FileNotFoundError:
            print("FAIL: case %s was not drawn in the browser" % name)
            failed = 1
            continue
        if ours == theirs:
            continue
        failed = 1
        if len(ours) != len(theirs):
            print("FAIL: case %s: %d bytes natively, %d in the browser" % (name, len(ours), len(theirs)))
            continue
        differing = [i // 4 for i in range(0, len(ours), 4) if ours[i:i + 4] != theirs[i:i + 4]]
        first = differing[0]
        print("FAIL: case %s: %d pixels differ, the first at %d,%d" %
              (name, len(differing), first % WIDTH, first // WIDTH))
    times = json.loads(outcome.get("times", "{}"))
    print("browser renderer: %.2f us a frame; the art drawn and the pictures made in %.1f ms; "
          "the game's page opened to its first picture in %.0f ms" %
          (times.get("frameUs", 0), times.get("picturesMs", 0), times.get("firstPictureMs", 0)))
    print("browser renderer on the benchmarks' frame scenes (BM_Frame/0/0..2): %s us a frame" %
          ", ".join("%.2f" % us for us in times.get("sceneUs", [])))
    modules = page_modules(site, "main.js")
    loaded = ["index.html", "style.css", "mazegame.wasm", "maps/index.txt",
              "maps/01-first-steps.wad"] + modules
    size = lambda names: sum(os.path.getsize(os.path.join(site, name)) for name in names)
    print("the page loads %d bytes: the WebAssembly %d, its loader %d, the page's HTML, CSS and "
          "%d modules %d, the stages' list and the first map %d" %
          (size(loaded), size(["mazegame.wasm"]), size(["mazegame.js"]), len(modules) - 1,
           size(["index.html", "style.css"] + [m for m in modules if m != "mazegame.js"]),
           size(["maps/index.txt", "maps/01-first-steps.wad"])))
    if not failed:
        print("browser_pictures: %d cases, every pixel the same natively and in the browser" % len(cases))
    return failed


if __name__ == "__main__":
    sys.exit(main())
