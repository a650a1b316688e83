# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game's page in Debian's headless Chromium, as a player would.

    play_in_browser.py BUILD_WEB_FOLDER WORK_FOLDER ROSTER [LINUX_WINDOW_PNG]

The folder is served from 127.0.0.1 by tools/web/serve, started and stopped
here (the page must start with the server gone); ROSTER the window's
elements, one a line (name left top width height), as print_roster prints
them; the Linux game's window at start, if given, is what the page's first
frame must show. Every wait has a bound and fails saying what it waited for.
Prints one line per check; exits 1 at the first that fails.
"""

import json
import math
import re
import select
import shutil
import subprocess
import sys
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

DESIGN = (550, 376)
BACKGROUND = "rgb(64, 0, 64)"
LOAD_SECONDS = 180  # WebAssembly compiled on a loaded machine
STEP_SECONDS = 20

folder, work = Path(sys.argv[1]), Path(sys.argv[2])
repo = Path(__file__).resolve().parent.parent.parent
roster = {}
for line in Path(sys.argv[3]).read_text().splitlines():
    name, *place = line.split()
    roster[name] = tuple(int(value) for value in place[:4])
linux_window = Path(sys.argv[4]) if len(sys.argv) > 4 else None


class Failure(Exception):
    pass


def check(what, holds, found=""):
    if not holds:
        raise Failure(f"{what}{': found ' + str(found) if found != '' else ''}")
    print(f"ok: {what}", flush=True)


def wait_for(what, condition, seconds=STEP_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds} s for {what}")
        time.sleep(0.1)


def magick(*arguments):
    return subprocess.run(arguments, capture_output=True, text=True)


def differing_pixels(first, second, fuzz):
    result = magick("compare", "-metric", "AE", "-fuzz", fuzz, str(first), str(second), "null:")
    try:
        return int(float(result.stderr.split()[0]))
    except (ValueError, IndexError):
        raise Failure(f"compare {first} {second}: {result.stderr.strip()}")


class Server:
    """tools/web/serve on the folder, on a free port or the one given; ended by its id."""

    def __init__(self, served, port=0):
        self.process = subprocess.Popen(["/usr/bin/python3", str(repo / "tools/web/serve"), str(served), str(port)],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 60)
        line = self.process.stdout.readline() if ready else ""
        if not line.startswith("http://127.0.0.1:"):
            self.stop()
            raise Failure(f"waited 60 s for the server to print its address: {line!r}")
        self.url = line.strip()
        self.port = int(self.url.split(":")[2].split("/")[0])

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def browser(device=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--no-sandbox", "--disable-gpu-sandbox", "--no-first-run", "--disable-extensions",
                     "--autoplay-policy=user-gesture-required", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-quic"):
        options.add_argument(argument)
    if device:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": device})
    else:
        options.add_argument("--window-size=900,700")
        options.add_argument("--force-device-scale-factor=1")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page:
    def __init__(self, driver, name):
        self.driver = driver
        self.name = name
        self.shots = 0

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def canvas(self):
        return self.driver.find_element(By.ID, "kolvaro-window")

    def rect(self):
        return self.script("const r = document.getElementById('kolvaro-window').getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];")

    def shot(self, label):
        self.shots += 1
        path = work / f"{self.name}-{self.shots:02}-{label}.png"
        path.write_bytes(self.canvas().screenshot_as_png)
        return path

    def settled_frame(self, seconds, what="first complete frame"):
        """The canvas once drawn: two shots in a row that agree, not one plain colour."""
        previous = [None]

        def settled():
            visible = self.script("const c = document.getElementById('kolvaro-window');"
                                  "return c !== null && c.style.visibility === 'visible';")
            if not visible:
                return None
            path = self.shot("frame")
            same = previous[0] is not None and path.read_bytes() == previous[0].read_bytes()
            previous[0] = path
            colours = magick("convert", str(path), "-format", "%k", "info:").stdout.strip()
            return path if same and colours.isdigit() and int(colours) > 16 else None

        return wait_for(f"the {self.name} page's {what}", settled, seconds)

    def design_point(self, element):
        """Where the middle of a roster element is in the page, in CSS pixels."""
        left, top, width, height = roster[element]
        x0, y0, css_width, _ = self.rect()
        scale = css_width / DESIGN[0]
        return round(x0 + (left + width / 2) * scale), round(y0 + (top + height / 2) * scale)

    def press(self, element, pointer=interaction.POINTER_MOUSE):
        x, y = self.design_point(element)
        builder = ActionBuilder(self.driver, mouse=PointerInput(pointer, "player"))
        builder.pointer_action.move_to_location(x, y).pointer_down().pause(0.05).pointer_up()
        builder.perform()

    def watch_notices(self):
        self.script("window.kolvaroNotices = 0;"
                    "new MutationObserver(() => window.kolvaroNotices++).observe("
                    "  document.getElementById('kolvaro-notice'),"
                    "  {childList: true, characterData: true, subtree: true});")

    def notices(self):
        return self.script("return window.kolvaroNotices || 0;")

    def notice(self):
        return self.script("return document.getElementById('kolvaro-notice').textContent;")

    def alerts(self):
        return self.script("return window.kolvaroAlerts || 0;")

    def kept(self):
        """The worker's caches and how many files the one of them holds, once the worker is active."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            (async () => {
              const registration = await navigator.serviceWorker.getRegistration();
              if (!registration || !registration.active || registration.active.state !== "activated")
                return done(null);
              const names = await caches.keys();
              const files = names.length ? (await (await caches.open(names[0])).keys()).length : 0;
              done({names: names, files: files});
            })().catch(() => done(null));""")

    def after(self, action, what):
        """Runs `action`, then waits for the notice the game gives when its operation has run."""
        before = self.notices()
        action()
        wait_for(what, lambda: self.notices() > before)
        return self.notice()


def draw(page, action, how):
    """One draw; returns its three numbers and checks its alerts."""
    alerts = page.alerts()
    said = page.after(action, f"numbers after {how}")
    found = re.match(r"^(\d+), (\d+), (\d+)\.", said)
    check(f"{how} puts three numbers in the boxes", found, said)
    numbers = [int(number) for number in found.groups()]
    check("every number from 0 to 49", all(0 <= number <= 49 for number in numbers), numbers)
    multiples = {number for number in numbers if number > 0 and number % 7 == 0}
    check(f"one alert per multiple of seven in {numbers}", page.alerts() - alerts == len(multiples),
          page.alerts() - alerts)
    return numbers, multiples


def show_about(page, how=""):
    before = page.shot("before-about")
    said = page.after(lambda: page.press("Command3"), f"the about text after i{how}")
    check(f"i shows the about panel, and says it{how}", said and not said[0].isdigit(), said)
    check(f"the about panel is drawn{how}", differing_pixels(before, page.shot("about"), "2%") > 1000)


def end_game(page, how=""):
    page.press("Command2")
    wait_for(f"the canvas to go after Konec{how}",
             lambda: page.script("return document.getElementById('kolvaro-window') === null;"))
    message = page.script("return document.getElementById('kolvaro-message').innerText;")
    check(f"Konec ends the game and the page says so{how}", "Hra skončila" in message, message)


def check_installable(driver, page):
    """The page as an app: its manifest, its icons, and Chromium's own verdict."""
    kept = wait_for("the worker to keep the build after the first visit", page.kept, LOAD_SECONDS)
    check("the worker keeps the build's files in one cache of its own",
          len(kept["names"]) == 1 and kept["names"][0].startswith("kolvaro-") and kept["files"] >= 8, kept)
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    check("the page links its manifest, which reads without errors",
          manifest.get("url", "").endswith("/kolvaro.webmanifest") and not manifest.get("errors"), manifest)
    data = json.loads(manifest["data"])
    expected = {"name": "Kolvaro", "short_name": "Kolvaro", "lang": "cs", "display": "standalone",
                "start_url": "kolvaro.html", "scope": "./", "theme_color": "#400040",
                "background_color": "#400040"}
    check("the manifest names the app, its language, its window and the design's purple",
          all(data.get(key) == value for key, value in expected.items()), data)
    icons = {(icon["sizes"], icon.get("purpose", "any")): icon["src"] for icon in data["icons"]}
    check("icons at 192 and 512 pixels and a maskable one",
          {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= icons.keys(), icons)
    for (sizes, purpose), source in icons.items():
        found = magick("identify", "-format", "%wx%h %m", str(folder / source)).stdout.strip()
        check(f"{source} is a {sizes} PNG", found == f"{sizes} PNG", found)
    corner = magick("convert", str(folder / icons[("512x512", "maskable")]), "-format",
                    "%[pixel:p{2,2}]", "info:").stdout.strip()
    check("the maskable icon fills its square with the purple", corner in ("srgb(64,0,64)", "srgba(64,0,64,1)"),
          corner)
    check("the page's colour behind the status bar is the purple", page.script(
        "const m = document.querySelector('meta[name=theme-color]'); return m ? m.content : '';") == "#400040")
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors")
    check("Chromium finds the page installable", errors == [], errors)


def play_on_a_desktop():
    driver = browser()
    driver.set_script_timeout(60)
    try:
        page = Page(driver, "desktop")
        started = time.monotonic()
        driver.get(url)
        first = page.settled_frame(LOAD_SECONDS)
        print(f"first complete frame after {time.monotonic() - started:.1f} s", flush=True)
        # The browser fetches the app's manifest and icons when it pleases; the game fetches nothing.
        game_fetches = ("return performance.getEntriesByType('resource').filter((e) =>"
                        "  !e.name.endsWith('/kolvaro.webmanifest') && !e.name.includes('/icons/')).length;")
        loaded = page.script(game_fetches)

        check("the page's title is Kolvaro", driver.title == "Kolvaro", driver.title)
        icon = page.script("const l = document.querySelector('link[rel=icon]'); return l ? l.href : '';")
        check("the page's icon is the game's, inside the page", icon.startswith("data:image/png;base64,"), icon[:40])
        check("the page's background is the design's", page.script(
            "return getComputedStyle(document.body).backgroundColor;") == BACKGROUND)
        x, y, width, height = page.rect()
        check("the window at its design size, 550 x 376", (width, height) == DESIGN, (width, height))
        inner = page.script("return [innerWidth, innerHeight];")
        check("the window in the middle of the page",
              abs(x - (inner[0] - width) / 2) <= 1 and abs(y - (inner[1] - height) / 2) <= 1, (x, y))

        if linux_window:
            masked = []
            for picture, label in ((linux_window, "linux"), (first, "page")):
                out = work / f"first-{label}-pictures.png"
                rectangles = []
                for button in ("Command1", "Command2", "Command3"):
                    left, top, w, h = roster[button]
                    rectangles += ["-draw", f"rectangle {left},{top} {left + w - 1},{top + h - 1}"]
                magick("convert", str(picture), "-fill", "black", *rectangles, str(out))
                masked.append(out)
            differing = differing_pixels(masked[0], masked[1], "2%")
            check("the first frame shows the Linux window's pictures in their places "
                  "(buttons' lettering aside)", differing == 0, f"{differing} pixels differ")

        page.watch_notices()
        boxes_before = page.shot("boxes-before")
        numbers, multiples = draw(page, lambda: page.press("Command1"), "a click on Hra")
        check("the number boxes show the draw", differing_pixels(boxes_before, page.shot("boxes-after"), "2%") > 0)
        # The focus stays on Hra after its click.
        seen_multiple = bool(multiples)
        for key, name in ((Keys.SPACE, "Space"), (Keys.ENTER, "Enter")):
            _, more = draw(page, lambda: webdriver.ActionChains(driver).send_keys(key).perform(), f"{name} on Hra")
            seen_multiple = seen_multiple or bool(more)
        for _ in range(80):
            if seen_multiple:
                break
            _, multiples = draw(page, lambda: page.press("Command1"), "a click on Hra")
            seen_multiple = bool(multiples)
        check("a seven or a multiple of it came up, with its alert", seen_multiple)

        show_about(page)

        check("nothing fetched after the page loaded", page.script(game_fetches) == loaded)
        check_installable(driver, page)
        check("nothing stored but the worker's cache: no cookies, no local or session storage, no databases",
              driver.execute_async_script("""
                  const done = arguments[arguments.length - 1];
                  indexedDB.databases().then((databases) => done(document.cookie === "" && localStorage.length === 0
                      && sessionStorage.length === 0 && databases.length === 0), () => done(false));"""))

        end_game(page)
        check("with a way to start again",
              page.script("return document.querySelector('#kolvaro-message a') !== null;"))
    finally:
        driver.quit()


def fitted_size(viewport, ratio=2):
    """The canvas's CSS size for a viewport: the whole window and a margin of 8, never above the
    design, nor below a screen pixel to the design's."""
    scale = min(1, (viewport[0] - 8) / DESIGN[0], (viewport[1] - 8) / DESIGN[1])
    width = min(DESIGN[0], max(int(DESIGN[0] * scale), math.ceil(DESIGN[0] / ratio)))
    return width, int(DESIGN[1] * (width / DESIGN[0]))


def masked(picture, elements, out):
    """The picture with the roster elements blacked out, at the picture's own scale."""
    scale = int(magick("identify", "-format", "%w", str(picture)).stdout) / DESIGN[0]
    rectangles = []
    for element in elements:
        left, top, w, h = roster[element]
        rectangles += ["-draw", f"rectangle {int(left * scale)},{int(top * scale)} "
                                f"{int((left + w) * scale) + 1},{int((top + h) * scale) + 1}"]
    magick("convert", str(picture), "-fill", "black", *rectangles, str(out))
    return out


# What a draw changes: the numbers and the task pictures.
DRAWN = ("Label1", "Label2", "Label3") + tuple(f"Image{k}" for k in range(1, 8))
first_frames = {}  # a phone's first frame, by its orientation


def check_fit(page, how, viewport):
    """The canvas's CSS box is the fit of the viewport, in its middle, drawn at 2 pixels to the CSS pixel."""
    expected = fitted_size(viewport)

    def fitted():
        _, _, css_width, css_height = page.rect()
        pixels = page.script("const c = document.getElementById('kolvaro-window'); return [c.width, c.height];")
        return (css_width, css_height) == expected and pixels == [2 * expected[0], 2 * expected[1]]

    wait_for(f"the canvas fitted to the {viewport[0]} x {viewport[1]} viewport, {how}", fitted)
    x, y, css_width, css_height = page.rect()
    check(f"{how}: the window fitted to the {viewport[0]} x {viewport[1]} viewport, {expected[0]} x {expected[1]}, "
          "drawn for the screen's density, 2 pixels to the CSS pixel", True)
    check(f"{how}: in the middle of the page",
          abs(x - (viewport[0] - css_width) / 2) <= 1 and abs(y - (viewport[1] - css_height) / 2) <= 1, (x, y))


def play_on_a_phone(width, height, orientation):
    device = {"width": width, "height": height, "pixelRatio": 2.0, "mobile": True, "touch": True}
    driver = browser(device)
    try:
        page = Page(driver, f"phone-{orientation}")
        driver.get(url)
        frame = page.settled_frame(LOAD_SECONDS)
        first_frames[orientation] = frame
        x, y, css_width, css_height = page.rect()
        inner = page.script("return [innerWidth, innerHeight];")
        check(f"{orientation}: the whole window in a {width} x {height} screen",
              x >= 0 and y >= 0 and x + css_width <= inner[0] and y + css_height <= inner[1],
              (x, y, css_width, css_height, inner))
        check_fit(page, orientation, inner)
        if linux_window:
            small = []
            for picture, label in ((linux_window, "linux"), (frame, "page")):
                out = work / f"{page.name}-{label}-small.png"
                magick("convert", str(picture), "-resize", "110x75!", str(out))
                small.append(out)
            differing = differing_pixels(small[0], small[1], "12%")
            check(f"{orientation}: it is the game's window, scaled down whole",
                  differing < 110 * 75 // 20, f"{differing} of {110 * 75} pixels differ")
        page.watch_notices()
        if orientation == "portrait":
            # Turned before any draw, the window must look as it does in a
            # phone held sideways from the start; turned back after a draw
            # sideways, as it did upright, but for what the draw changed.
            turn(driver, page, height, width, "turned sideways", first_frames["landscape"])
            draw(page, lambda: page.press("Command1", interaction.POINTER_TOUCH),
                 "turned sideways: a tap on Hra at its new place")
            turn(driver, page, width, height, "turned back upright", frame, DRAWN)
        draw(page, lambda: page.press("Command1", interaction.POINTER_TOUCH), f"{orientation}: a tap on Hra")
        if orientation == "portrait":
            feel_like_an_app(driver, page)
    finally:
        driver.quit()


def touch(page, element, *pauses):
    """Touches on an element: down, each pause held, up, and the next after a short gap."""
    x, y = page.design_point(element)
    builder = ActionBuilder(page.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    for index, held in enumerate(pauses):
        if index:
            builder.pointer_action.pause(0.08)
        builder.pointer_action.move_to_location(x, y).pointer_down().pause(held).pointer_up()
    builder.perform()


def feel_like_an_app(driver, page):
    """A double tap is two draws and no zoom; a long press opens no menu and selects nothing."""
    page.script("window.kolvaroMenus = []; document.addEventListener('contextmenu',"
                "  (event) => window.kolvaroMenus.push(event.defaultPrevented));")
    before = page.notices()
    touch(page, "Command1", 0.05, 0.05)
    wait_for("two draws after a double tap on Hra", lambda: page.notices() >= before + 2)
    check("a double tap draws twice and zooms nothing", page.script("return visualViewport.scale;") == 1,
          page.script("return visualViewport.scale;"))
    touch(page, "Command1", 1.2)
    menus = page.script("return window.kolvaroMenus;")
    check("a long press opens no menu", all(menus), menus)
    selected = page.script("return String(getSelection());")
    check("and selects nothing", selected == "" and page.script("return visualViewport.scale;") == 1, selected)


def turn(driver, page, width, height, how, like, drawn=()):
    """The phone turned after the start: the window fitted again to the new
    viewport, drawn anew at the new scale, pixel for pixel as `like` (the
    first frame of a phone held that way), but for the `drawn` elements."""
    landscape = width > height
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True,
        "screenOrientation": {"type": "landscapePrimary" if landscape else "portraitPrimary",
                              "angle": 90 if landscape else 0}})
    wait_for(f"the page {how}", lambda: page.script("return [innerWidth, innerHeight];") == [width, height])
    if landscape:
        check(f"{how}: the height decides the fit", (height - 8) / DESIGN[1] < (width - 8) / DESIGN[0])
    check_fit(page, how, [width, height])
    frame = page.settled_frame(STEP_SECONDS, f"complete frame {how}")
    size = magick("identify", "-format", "%wx%h", str(frame)).stdout
    expected = magick("identify", "-format", "%wx%h", str(like)).stdout
    check(f"{how}: the frame at the new size, {expected} pixels", size == expected, size)
    differing = differing_pixels(masked(frame, drawn, work / f"{page.name}-{page.shots:02}-turned-masked.png"),
                                 masked(like, drawn, work / f"{page.name}-{page.shots:02}-like-masked.png"), "2%")
    check(f"{how}: the whole window drawn anew at the new scale, as in a phone held so from the start"
          f"{' (what the draw changed aside)' if drawn else ''}", differing == 0, f"{differing} pixels differ")


def second_build():
    """A copy of the build that differs from it: its page and its program's .js, worker written anew."""
    copy = work / "second-build"
    shutil.rmtree(copy, ignore_errors=True)
    copy.mkdir()
    for path in folder.iterdir():
        if path.is_file() and path.suffix in (".html", ".js", ".wasm", ".gz", ".br", ".webmanifest"):
            shutil.copy2(path, copy / path.name)
    shutil.copytree(folder / "icons", copy / "icons")
    page = copy / "kolvaro.html"
    page.write_text(page.read_text().replace("<head>", '<head>\n<meta name="kolvaro-second-build">', 1))
    with open(copy / "kolvaro.js", "a") as program:
        program.write("\n// the second build\n")
    subprocess.run([str(repo / "tools/web/finish-build"), str(copy), str(repo / "packaging/web/kolvaro-worker.js.in")],
                   check=True)
    return copy


def play_offline_then_a_new_build(server):
    driver = browser()
    driver.set_script_timeout(60)
    try:
        page = Page(driver, "offline")
        driver.get(server.url)
        page.settled_frame(LOAD_SECONDS)
        first = wait_for("the worker to keep the build after the first visit", page.kept, LOAD_SECONDS)
        server.stop()
        check("the server is stopped", server.process.poll() is not None)

        driver.get(server.url)
        page.settled_frame(LOAD_SECONDS)
        check("offline, the page starts the game from the worker's cache", True)
        page.watch_notices()
        draw(page, lambda: page.press("Command1"), "offline: a click on Hra")
        show_about(page, " (offline)")
        end_game(page, " (offline)")

        second = Server(second_build(), server.port)
        try:
            driver.get(second.url)
            page.settled_frame(LOAD_SECONDS)
            check("after a new build is served, the next start runs it",
                  page.script("return document.querySelector('meta[name=kolvaro-second-build]') !== null;"))
            kept = wait_for("the new build's worker to keep it", page.kept, LOAD_SECONDS)
            check("the new build in a cache of its own, the old cache removed",
                  len(kept["names"]) == 1 and kept["names"] != first["names"], (first, kept))
            program = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                fetch("kolvaro.js").then((r) => r.text()).then(done, () => done(""));""")
            check("and its files are the new build's", program.endswith("// the second build\n"))
            page.watch_notices()
            draw(page, lambda: page.press("Command1"), "the new build: a click on Hra")
        finally:
            second.stop()
    finally:
        driver.quit()


server = None
try:
    server = Server(folder)
    url = server.url
    play_on_a_desktop()
    play_on_a_phone(667, 375, "landscape")  # first: its first frame is what the portrait phone turned shows
    play_on_a_phone(375, 667, "portrait")
    play_offline_then_a_new_build(server)
except Failure as failure:
    print(f"FAIL: {failure}", file=sys.stderr, flush=True)
    sys.exit(1)
finally:
    if server:
        server.stop()
