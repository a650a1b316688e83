# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the browser build, beside a bare Qt window built the same way.

    web_bench.py BUILD_WEB_FOLDER [RUNS]

Prints the download (every file the page fetches at its first visit, raw,
gzip and brotli copies as tools/web/finish-build writes them) and the time
from navigation to the first complete frame in Debian's headless Chromium:
the game's page (kolvaro.html) and the bare window's (bare_window.html, one
QPushButton in a window of the game's size), both served from 127.0.0.1 by
tools/web/serve with their precompressed copies, taking turns at going first.
Each run is a fresh browser: the first visit, then a second one, which the
game starts from its worker's cache (the bare window, from the browser's
HTTP cache). A complete frame is the one the page settles on, learnt from one
unmeasured load; the canvas is watched from outside, through the browser's
screenshots, and nothing is added to either page. Prints figures; never fails
a build.
"""

import gzip
import select
import statistics
import subprocess
import sys
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

folder = Path(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
repo = Path(__file__).resolve().parent.parent
pages = {"kolvaro": ("kolvaro.html", "kolvaro-window"), "bare window": ("bare_window.html", "qtcanvas")}
# What each page fetches at its first visit.
first_visit = {
    "kolvaro": ["kolvaro.html", "qtloader.js", "kolvaro.js", "kolvaro.wasm", "kolvaro-worker.js",
                "kolvaro.webmanifest", "icons/kolvaro-192.png", "icons/kolvaro-512.png",
                "icons/kolvaro-maskable-512.png"],
    "bare window": ["bare_window.html", "qtloader.js", "qtlogo.svg", "bare_window.js", "bare_window.wasm"],
}
LOAD_SECONDS = 180


def mib(size):
    return f"{size / 1048576:.2f} MiB"


def sizes(name):
    """Raw, gzip and brotli bytes of a file as served: its precompressed copy where there is one."""
    data = (folder / name).read_bytes()
    packed = []
    for suffix, pack in ((".gz", lambda d: gzip.compress(d, 9)), (".br", None)):
        copy = folder / (name + suffix)
        if copy.exists():
            packed.append(copy.stat().st_size)
        elif pack:
            packed.append(len(pack(data)))
        else:
            packed.append(len(subprocess.run(["brotli", "-q", "11", "-c"], input=data, capture_output=True,
                                             check=True).stdout))
    return len(data), *packed


def downloads():
    print(f"{'download at the first visit':<34} {'raw':>11}  {'gzip':>11}  {'brotli':>11}")
    for page, names in first_visit.items():
        totals = [0, 0, 0]
        for name in names:
            figures = sizes(name)
            totals = [total + figure for total, figure in zip(totals, figures)]
            if name.endswith((".wasm", ".js")) and not name.startswith("qtloader"):
                print(f"  {name:<32} " + "  ".join(f"{mib(figure):>11}" for figure in figures))
        print(f"{page + ', all ' + str(len(names)) + ' files':<34} " + "  ".join(f"{mib(t):>11}" for t in totals))
    print()


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
                     "--no-first-run", "--disable-extensions", "--window-size=900,700",
                     "--force-device-scale-factor=1", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-quic"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def first_frame(driver, url, canvas_id, settled=None):
    """Seconds from navigation to the frame `settled` (PNG bytes), or the settled frame itself."""
    started = time.monotonic()
    driver.get(url)  # returns once the page has loaded; the program starts after
    previous = None
    deadline = started + LOAD_SECONDS
    while time.monotonic() < deadline:
        try:
            shot = driver.find_element(By.ID, canvas_id).screenshot_as_png
        except Exception:
            continue
        taken = time.monotonic()
        if settled is not None and shot == settled:
            return taken - started
        if settled is None and shot == previous:
            return shot
        previous = shot
        if settled is None:
            time.sleep(0.5)
    raise RuntimeError(f"{url}: no complete frame within {LOAD_SECONDS} s")


def worker_keeps_the_build(driver):
    """Waits until the page's worker is active, its cache filled (the game's page only)."""
    driver.set_script_timeout(LOAD_SECONDS)
    driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(() => done(true), () => done(false));""")


def visits(url, canvas_id, settled, with_worker):
    driver = browser()
    try:
        # The browser and its GPU process started before the clock does.
        driver.get("data:text/html,<canvas id=c></canvas><script>c.getContext('webgl')</script>")
        first = first_frame(driver, url, canvas_id, settled)
        if with_worker:
            worker_keeps_the_build(driver)
        return first, first_frame(driver, url, canvas_id, settled)
    finally:
        driver.quit()


def serve():
    server = subprocess.Popen(["/usr/bin/python3", str(repo / "tools/web/serve"), str(folder), "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    ready, _, _ = select.select([server.stdout], [], [], 60)
    line = server.stdout.readline() if ready else ""
    if not line.startswith("http://"):
        stop(server)
        raise RuntimeError(f"the server printed no address within 60 s: {line!r}")
    return server, line.strip().rsplit("/", 1)[0]


def stop(server):
    server.terminate()
    try:
        server.wait(10)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def main():
    downloads()
    server, base = serve()
    try:
        urls = {name: (f"{base}/{page}", canvas) for name, (page, canvas) in pages.items()}
        settled = {}
        for name, (url, canvas) in urls.items():
            driver = browser()
            try:
                settled[name] = first_frame(driver, url, canvas)
            finally:
                driver.quit()
        times = {(name, visit): [] for name in urls for visit in ("first", "second")}
        for run in range(runs):
            order = list(urls) if run % 2 == 0 else list(reversed(urls))
            line = []
            for name in order:
                first, second = visits(*urls[name], settled[name], name == "kolvaro")
                times[(name, "first")].append(first)
                times[(name, "second")].append(second)
                line.append(f"{name} {first:.2f} s, then {second:.2f} s")
            print(f"run {run + 1}: " + "; ".join(line), flush=True)
        print()
        print(f"navigation to first complete frame, {runs} runs        min      median   max")
        for (name, visit), values in times.items():
            print(f"{name + ', ' + visit + ' visit':<49} {min(values):6.2f} s {statistics.median(values):6.2f} s "
                  f"{max(values):6.2f} s")
        for visit in ("first", "second"):
            ratios = [game / bare for game, bare in zip(times[("kolvaro", visit)], times[("bare window", visit)])]
            print(f"{'kolvaro / bare window, ' + visit + ' visit (paired)':<49} {min(ratios):6.2f}   "
                  f"{statistics.median(ratios):6.2f}   {max(ratios):6.2f}")
    finally:
        stop(server)


main()
