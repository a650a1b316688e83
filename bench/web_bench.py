# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the browser build, beside a bare Qt window built the same way.

    web_bench.py BUILD_WEB_FOLDER [RUNS] [ENGINE...]   (ENGINE: chromium, firefox, webkit; all unless told)

Prints the download (every file the page fetches at its first visit, raw,
gzip and brotli copies as tools/web/finish-build writes them) and the time
from navigation to the first complete frame in Debian's headless Chromium:
the game's page (kolvaro.html) and the bare window's (bare_window.html, one
QPushButton in a window of the game's size), both served from 127.0.0.1 by
tools/web/serve with their precompressed copies, taking turns at going first.
Each run is a fresh browser: the first visit, then a second one, which the
game starts from its worker's cache (the bare window, from the browser's
HTTP cache).

The frames are Chromium's own record: while a page loads, the browser traces
every frame it shows with a picture of it (the DevTools filmstrip) and the
moment of its navigation. The complete frame is the one the page settles on;
its time is that of the first frame with the same picture. Nothing is added
to either page, and no picture is taken from outside while a page starts: a
picture taken by the browser for a tester costs a page the more, the richer
its picture is.

Firefox ESR and WebKitGTK (driven as the browser test drives them,
tests/web/engines.py, in windows on an X display: run it through
tests/support/x-session) keep no such record for a driver: there the page is
pictured from outside, one screenshot after another, from the navigation on,
and the complete frame's time is when the first picture of what the page
settles on came back, measured from the page's own navigation start
(performance.timeOrigin): an upper bound, as late as the pictures are apart,
and both pages pay for the pictures alike, but for what the picture itself
costs: the engine encodes it as PNG before it answers, the longer the richer
it is (WebKitGTK 48 ms for the game's window, 17 ms for the bare window's
grey or a blank page). That much of the answer's time, a settled picture's
shot against a blank page's, measured at each visit, is not counted.
Prints figures; never fails a build.
"""

import gzip
import hashlib
import json
import os
import select
import statistics
import subprocess
import sys
import time
import urllib.request
from pathlib import Path

import trio
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from trio_websocket import open_websocket_url

folder = Path(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
engines_asked = sys.argv[3:] or ["chromium", "firefox", "webkit"]
repo = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(repo / "tests" / "web"))
pages = {"kolvaro": "kolvaro.html", "bare window": "bare_window.html"}
# What each page fetches at its first visit.
first_visit = {
    "kolvaro": ["kolvaro.html", "qtloader.js", "kolvaro.js", "kolvaro.wasm", "kolvaro-worker.js",
                "kolvaro.webmanifest", "icons/kolvaro-192.png", "icons/kolvaro-512.png",
                "icons/kolvaro-maskable-512.png"],
    "bare window": ["bare_window.html", "qtloader.js", "qtlogo.svg", "bare_window.js", "bare_window.wasm"],
}
LOAD_SECONDS = 180
# A page has settled once it has shown no new frame for this long.
QUIET_SECONDS = 1.0
FRAMES = "disabled-by-default-devtools.screenshot"
# Seconds a settled picture's shot took beyond a blank page's, for each page polled.
picture_costs = {}
BLANK = "data:text/html,<body style='background: white'>"


class IncompleteTrace(RuntimeError):
    pass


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
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--no-first-run", "--disable-extensions", "--window-size=900,700",
                     "--force-device-scale-factor=1", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-quic",
                     # The frames a page shows itself: not the last page's, held until it has drawn.
                     "--disable-features=PaintHolding"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class DevTools:
    """The browser's DevTools protocol on the page's own connection: commands, and the trace's events."""

    def __init__(self, socket):
        self.socket = socket
        self.last_id = 0
        self.events = []

    async def receive(self):
        """The next message, the trace's events kept; a browser that stops answering ends the bench."""
        with trio.fail_after(LOAD_SECONDS):
            message = json.loads(await self.socket.get_message())
        if message.get("method") == "Tracing.dataCollected":
            self.events += message["params"]["value"]
        return message

    async def call(self, method, **params):
        self.last_id += 1
        asked = self.last_id
        await self.socket.send_message(json.dumps({"id": asked, "method": method, "params": params}))
        while (message := await self.receive()).get("id") != asked:
            pass
        if "error" in message:
            raise RuntimeError(f"{method}: {message['error']}")
        return message.get("result", {})

    async def trace_end(self):
        await self.call("Tracing.end")
        while (await self.receive()).get("method") != "Tracing.tracingComplete":
            pass


async def first_complete_frame(tools, url):
    """Seconds from the navigation to `url` to the first frame showing what the page settles on."""
    # From a blank page of another origin, shown before the clock starts.
    await tools.call("Page.navigate", url=BLANK)
    await trio.sleep(QUIET_SECONDS / 2)
    tools.events = []
    await tools.call("Tracing.start", traceConfig={"includedCategories": [FRAMES, "blink.user_timing"]},
                     transferMode="ReportEvents")
    await tools.call("Page.navigate", url=url)
    # Settled: the page's picture the same over a quiet spell, looked at only
    # once the start is well over, so as not to slow it.
    deadline = time.monotonic() + LOAD_SECONDS
    await trio.sleep(2 * QUIET_SECONDS)
    previous = None
    while True:
        picture = (await tools.call("Page.captureScreenshot", format="png"))["data"]
        if picture == previous:
            break
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: not settled within {LOAD_SECONDS} s")
        previous = picture
        await trio.sleep(QUIET_SECONDS)
    await tools.trace_end()
    started = [event["ts"] for event in tools.events if event.get("name") == "navigationStart"
               and event.get("args", {}).get("data", {}).get("documentLoaderURL") == url]
    frames = sorted((event["ts"], event["args"]["snapshot"]) for event in tools.events
                    if event.get("name") == "Screenshot" and event.get("cat") == FRAMES)
    if not started or not frames:
        raise IncompleteTrace(f"{url}: the browser's trace has no {'navigation' if not started else 'frame'}")
    frames = [(moment, picture) for moment, picture in frames if moment >= started[0]]
    settled = frames[-1][1]
    return (next(moment for moment, picture in frames if picture == settled) - started[0]) / 1e6


async def visits_in(address, url, with_worker):
    listed = json.load(urllib.request.urlopen(f"http://{address}/json", timeout=60))
    page = next(target for target in listed if target["type"] == "page")
    async with open_websocket_url(page["webSocketDebuggerUrl"], max_message_size=1 << 28) as socket:
        tools = DevTools(socket)
        first = await first_complete_frame(tools, url)
        if with_worker:
            # The second visit starts from the worker's cache: it must be there.
            ready = await tools.call("Runtime.evaluate", awaitPromise=True, returnByValue=True,
                                     expression="navigator.serviceWorker.ready.then(() => true)")
            if ready.get("result", {}).get("value") is not True:
                raise RuntimeError(f"{url}: the worker never got ready")
        return first, await first_complete_frame(tools, url)


def visits(url, with_worker):
    driver = browser()
    try:
        # The browser and its GPU process started before the clock does.
        driver.get("data:text/html,<canvas id=c></canvas><script>c.getContext('webgl')</script>")
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        return trio.run(visits_in, address, url, with_worker)
    finally:
        driver.quit()


def shot_seconds(driver, shots=5):
    """What a picture of the page as it is takes to come back, the median of a few."""
    taken = []
    for _ in range(shots):
        started = time.monotonic()
        driver.page_png()
        taken.append(time.monotonic() - started)
    return statistics.median(taken)


def polled_first_frame(driver, url):
    """Seconds from the navigation to `url` to the first picture, taken from
    outside, of what the page settles on: an upper bound, less what its
    picture costs to take beyond a blank page's."""
    driver.get(BLANK)
    time.sleep(QUIET_SECONDS / 2)
    blank = shot_seconds(driver)
    driver.navigate(url)
    deadline = time.monotonic() + LOAD_SECONDS
    pictures = []
    while True:
        picture = hashlib.sha256(driver.page_png()).hexdigest()
        pictures.append((time.time(), picture))
        settled = [moment for moment, seen in pictures if seen != picture]
        if pictures[0][0] + 2 * QUIET_SECONDS < time.time() and (
                not settled or time.time() - max(settled) > QUIET_SECONDS):
            href, origin = driver.script("return [location.href, performance.timeOrigin];")
            if href == url:
                break
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: not settled within {LOAD_SECONDS} s")
    last = pictures[-1][1]
    changed = [index for index, (_, seen) in enumerate(pictures) if seen != last]
    first = pictures[changed[-1] + 1 if changed else 0][0]
    # The richer the settled picture, the longer its answer took to encode.
    picture_cost = max(0.0, shot_seconds(driver) - blank)
    picture_costs.setdefault(url, []).append(picture_cost)
    return first - picture_cost - origin / 1000


def polled_visits(engine, url, with_worker):
    import engines
    driver = engines.start(engine)
    try:
        first = polled_first_frame(driver, url)
        if with_worker:
            ready = driver.promise("await navigator.serviceWorker.ready; return true;")
            if ready is not True:
                raise RuntimeError(f"{url}: the worker never got ready")
        return first, polled_first_frame(driver, url)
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


def measure(engine, urls):
    times = {(name, visit): [] for name in urls for visit in ("first", "second")}
    for run in range(runs):
        order = list(urls) if run % 2 == 0 else list(reversed(urls))
        line = []
        for name in order:
            if engine == "chromium":
                # Now and then, on a loaded machine, Chromium's trace ends with
                # hardly any of its events: those visits are made again.
                for attempt in range(3):
                    try:
                        first, second = visits(urls[name], name == "kolvaro")
                        break
                    except IncompleteTrace as error:
                        if attempt == 2:
                            raise
                        print(f"chromium: {error}; visited again", flush=True)
            else:
                first, second = polled_visits(engine, urls[name], name == "kolvaro")
            times[(name, "first")].append(first)
            times[(name, "second")].append(second)
            line.append(f"{name} {first:.3f} s, then {second:.3f} s")
        print(f"{engine}, run {run + 1}: " + "; ".join(line), flush=True)
    print()
    how = "the browser's own record" if engine == "chromium" else "polled pictures, an upper bound"
    print(f"{engine} ({how}): navigation to first complete frame, {runs} runs   min      median   max")
    if engine != "chromium":
        costs = {name: picture_costs.pop(url, [0.0]) for name, url in urls.items()}
        print("  not counted, a settled picture's shot beyond a blank page's (median): " + ", ".join(
            f"{name} {statistics.median(values) * 1000:.0f} ms" for name, values in costs.items()))
    for (name, visit), values in times.items():
        print(f"{name + ', ' + visit + ' visit':<49} {min(values):6.3f} s {statistics.median(values):6.3f} s "
              f"{max(values):6.3f} s")
    for visit in ("first", "second"):
        ratios = [game / bare for game, bare in zip(times[("kolvaro", visit)], times[("bare window", visit)])]
        print(f"{'kolvaro / bare window, ' + visit + ' visit (paired)':<49} {min(ratios):6.2f}   "
              f"{statistics.median(ratios):6.2f}   {max(ratios):6.2f}")
    print()


def main():
    downloads()
    if any(engine != "chromium" for engine in engines_asked) and not os.environ.get("DISPLAY"):
        print("firefox and webkit: no X display (run the bench through tests/support/x-session)")
        engines_asked[:] = [engine for engine in engines_asked if engine == "chromium"]
    server, base = serve()
    try:
        urls = {name: f"{base}/{page}" for name, page in pages.items()}
        for engine in engines_asked:
            try:
                measure(engine, urls)
            except Exception as error:  # figures for the other engines all the same
                print(f"{engine}: no figures: {error}", flush=True)
    finally:
        stop(server)


main()
