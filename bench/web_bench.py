"""Figures of the browser build, beside a bare Qt window built the same way.

    web_bench.py BUILD_WEB_FOLDER [RUNS]

Prints the download (.wasm and .js, raw and gzip-compressed) and the time
from navigation to the first complete frame in Debian's headless Chromium:
the game's page (kolvaro.html) and the bare window's (bare_window.html, one
QPushButton in a window of the game's size), each served from 127.0.0.1,
taking turns at going first. A complete frame is the one the page settles
on, learnt from one unmeasured load; the canvas is watched from outside,
through the browser's screenshots, and nothing is added to either page.
Prints figures; never fails a build.
"""

import gzip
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
pages = {"kolvaro": ("kolvaro.html", "kolvaro-window"), "bare window": ("bare_window.html", "qtcanvas")}
programs = {"kolvaro": "kolvaro", "bare window": "bare_window"}
LOAD_SECONDS = 180


def mib(size):
    return f"{size / 1048576:.2f} MiB"


def downloads():
    print("download              raw          gzip -9")
    for name, program in programs.items():
        for suffix in ("wasm", "js"):
            data = (folder / f"{program}.{suffix}").read_bytes()
            print(f"{name + ' .' + suffix:<20} {mib(len(data)):>11}  {mib(len(gzip.compress(data, 9))):>11}")
    print()


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
                     "--no-first-run", "--disable-extensions", "--window-size=900,700",
                     "--force-device-scale-factor=1"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def first_frame(url, canvas_id, settled=None):
    """Seconds from navigation to the frame `settled` (PNG bytes), or the settled frame itself."""
    driver = browser()
    try:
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
    finally:
        driver.quit()


def main():
    downloads()
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1",
                               "--directory", str(folder), "0"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    try:
        line = server.stdout.readline()
        port = int(line.split(" port ")[1].split()[0])
        urls = {name: (f"http://127.0.0.1:{port}/{page}", canvas) for name, (page, canvas) in pages.items()}
        settled = {name: first_frame(*where) for name, where in urls.items()}
        times = {name: [] for name in urls}
        ratios = []
        for run in range(runs):
            order = list(urls) if run % 2 == 0 else list(reversed(urls))
            this_run = {}
            for name in order:
                this_run[name] = first_frame(*urls[name], settled[name])
                times[name].append(this_run[name])
            ratios.append(this_run["kolvaro"] / this_run["bare window"])
            print(f"run {run + 1}: " + ", ".join(f"{name} {this_run[name]:.2f} s" for name in urls), flush=True)
        print()
        print(f"navigation to first complete frame, {runs} runs   min      median   max")
        for name, values in times.items():
            print(f"{name:<44} {min(values):6.2f} s {statistics.median(values):6.2f} s {max(values):6.2f} s")
        print(f"{'kolvaro / bare window (paired)':<44} {min(ratios):6.2f}   {statistics.median(ratios):6.2f}   "
              f"{max(ratios):6.2f}")
    finally:
        server.terminate()
        try:
            server.wait(3)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


main()
