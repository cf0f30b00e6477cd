#!/usr/bin/env python3
"""The renderer's time per frame in the browser page against the native build, on this machine
in one run: the benchmarks' frame scenes (BM_Frame/0/0..2, skipping hidden pictures) timed in
turns natively (maze_bench, release) and in a headless chromium (the page's WebAssembly build),
ROUNDS times each. Prints each scene's median and best on both sides and their ratios. Given
more than one site (two builds of the page), each is timed in the same turns.

usage: browser_frame.py MAZE-BENCH ROUNDS SITE-FOLDER...
A SITE-FOLDER holds frames.html, frames.js and pictures-module.js (web/build.sh --tests)."""
import http.server
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading

SCENES = 3


def native_times(bench):
    run = subprocess.run(
        [bench, "--benchmark_filter=^BM_Frame/0/", "--benchmark_format=json",
         "--benchmark_min_time=0.5"], capture_output=True, text=True, check=True)
    report = json.loads(run.stdout)
    times = {}
    for entry in report["benchmarks"]:
        scene = int(entry["name"].split("/")[2])
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[entry["time_unit"]]
        times[scene] = entry["real_time"] * scale
    return [times[scene] for scene in range(SCENES)]


def browser_times(site, work):
    outcome = {}
    finished = threading.Event()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            outcome[self.path.strip("/")] = body.decode()
            finished.set()
            self.send_response(204)
            self.end_headers()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(dir=work)
    chromium = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--user-data-dir=" + profile,
         "http://127.0.0.1:%d/frames.html" % server.server_address[1]],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        if not finished.wait(300):
            raise RuntimeError("the page did not answer within 300 s")
    finally:
        os.killpg(chromium.pid, signal.SIGTERM)
        chromium.wait()
        server.shutdown()
    if "times" not in outcome:
        raise RuntimeError("the page: " + outcome.get("failed", "no times"))
    return json.loads(outcome["times"])


def main():
    bench, rounds, sites = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    work = tempfile.mkdtemp(prefix="maze-frames-")
    native, browser = [], {site: [] for site in sites}
    try:
        for _ in range(rounds):
            native.append(native_times(bench))
            for site in sites:
                browser[site].append(browser_times(site, work))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("us a frame, %d rounds in turns: native median (best) | browser median (best) | "
          "ratio of medians (of bests)" % rounds)
    for site in sites:
        print(site)
        for scene in range(SCENES):
            ours = [times[scene] for times in native]
            theirs = [times[scene] for times in browser[site]]
            print("  BM_Frame/0/%d: %.1f (%.1f) | %.1f (%.1f) | %.2f x (%.2f x)" % (
                scene, statistics.median(ours), min(ours), statistics.median(theirs),
                min(theirs), statistics.median(theirs) / statistics.median(ours),
                min(theirs) / min(ours)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
