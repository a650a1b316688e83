# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game's page in a browser engine, as a player would.

    play_in_browser.py ENGINE BUILD_WEB_FOLDER WORK_FOLDER ROSTER [LINUX_WINDOW_PNG]

ENGINE is chromium, firefox or webkit (engines.py: how each is driven; the
two in a window need an X display, support/x-session). With KOLVARO_PLAY=reader
it plays only a blind player's game, through the accessibility tree: in
Firefox and WebKitGTK the one they publish on the accessibility bus, which
needs screen_reader/reader-session.
The folder is served from 127.0.0.1 by tools/web/serve, started and stopped
here (the page must start with the server gone); ROSTER the window's
elements, one a line (name left top width height, then what a reader is
told of it), as print_roster prints them; the Linux game's window at start,
if given, is what the page's first frame must show. Every wait has a bound
and fails saying what it waited for. In every engine the page must download
each file once, and log no error, no warning and no unhandled rejection. Prints one line per check; exits 1 at the
first that fails.
"""

import json
import math
import os
import re
import select
import shutil
import subprocess
import sys
import time
from pathlib import Path

from selenium.webdriver.common.keys import Keys

import engines
from engines import Failure

DESIGN = (550, 376)
# The toolkit's screen is the page's element kolvaro-window; the window's
# canvas is inside it, in the screen's shadow root.
WINDOW_CANVAS = ("document.getElementById('kolvaro-window').firstElementChild"
                 ".shadowRoot.querySelector('.qt-window canvas')")
BACKGROUND = "rgb(64, 0, 64)"
LOAD_SECONDS = 180  # WebAssembly compiled on a loaded machine
STEP_SECONDS = 20

engine = sys.argv[1]
if engine not in engines.ENGINES:
    sys.exit(f"play_in_browser.py: no engine {engine!r}: one of {', '.join(engines.ENGINES)}")
folder, work = Path(sys.argv[2]), Path(sys.argv[3])
repo = Path(__file__).resolve().parent.parent.parent
roster = {}
# What a reader is told of each element, as the desktop tells it (print_roster): its place in a
# reader's order, its panel and its words.
told_of = {}
for line in Path(sys.argv[4]).read_text().splitlines():
    name, *place = line.split()
    roster[name] = tuple(int(value) for value in place[:4])
    fields = line.split(" ", 8)
    if len(fields) == 9:
        told_of[name] = (int(fields[6]), fields[7], fields[8].strip())
linux_window = Path(sys.argv[5]) if len(sys.argv) > 5 else None
# Only the blind player's game, with a screen reader on the session's accessibility bus
# (screen_reader/reader-session) in the engines in a window.
reader_only = os.environ.get("KOLVARO_PLAY") == "reader"
requests = work / f"requests-{engine}.json"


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
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        env=dict(os.environ, KOLVARO_REQUEST_LOG=str(requests)))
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


def requests_so_far():
    return len(requests.read_text().splitlines()) if requests.exists() else 0


def downloads(since):
    """What the server has sent whole since its `since`th request, by path (each
    path's count of 200s): first the page's own, then from the worker's
    registration (its script's first request) on, the worker's."""
    page, worker = {}, {}
    counts = page
    if requests.exists():
        for line in requests.read_text().splitlines()[since:]:
            entry = json.loads(line)
            if entry["path"] == "/kolvaro-worker.js":
                counts = worker
            if entry["status"] == 200:
                counts[entry["path"]] = counts.get(entry["path"], 0) + 1
    return page, worker


def check_downloads(since):
    page, worker = downloads(since)
    own = ("/kolvaro.html", "/qtloader.js", "/kolvaro.js", "/kolvaro.wasm")
    check("the page downloads each of its files once, before the worker is registered",
          all(page.get(name) == 1 for name in own) and all(count == 1 for count in page.values()), page)
    again = {name: count for name, count in worker.items() if name in page}
    check("the worker downloads each file at most once, and none the page has (it revalidates them)",
          all(count == 1 for count in worker.values()) and not again, worker)


def check_policy_reported(driver, page):
    """The page's policy holds and a violation is not missed: an inline script of the page's making
    that the policy does not name neither runs nor goes unreported, in the engine's console where a
    driver reads one (Chromium, Firefox), and as the page's own event in every engine."""
    before = list(driver.problems())
    page.script("const script = document.createElement('script');"
                "script.textContent = 'window.kolvaroOutsider = true;'; document.body.append(script);")
    try:
        reported = wait_for("the engine to report the inline script the policy forbids", lambda: (
            lambda new: new if any(p.startswith("policy:") for p in new)
            and (engine == "webkit" or any(not p.startswith("policy:") for p in new)) else None)(
            [problem for problem in driver.problems() if problem not in before]))
    except Failure as failure:
        raise Failure(f"{failure}: found {[p for p in driver.problems() if p not in before]}")
    check(f"the policy stops an inline script it does not name, and {engine} reports it"
          f"{'' if engine == 'webkit' else ' in its console'}",
          page.script("return window.kolvaroOutsider === undefined;"), reported)


def check_clean(driver, how, offline_url=None):
    problems = driver.problems(offline_url)
    check(f"{how}: no error, no warning, no unhandled rejection, no policy violation in {engine}",
          not problems, problems)


class Page:
    def __init__(self, driver, name):
        self.driver = driver
        self.name = name
        self.shots = 0

    def script(self, code, *arguments):
        return self.driver.script(code, *arguments)

    def rect(self):
        return self.script("const r = document.getElementById('kolvaro-window').getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];")

    def shot(self, label):
        self.shots += 1
        path = work / f"{self.name}-{self.shots:02}-{label}.png"
        path.write_bytes(self.driver.canvas_png())
        return path

    def settled_frame(self, seconds, what="first complete frame"):
        """The canvas once drawn: two shots in a row that agree, not one plain colour.
        Its first shot once shown must already be the game's: the page keeps its
        loading line until the game has drawn."""
        previous = [None]

        def settled():
            visible = self.script("const c = document.getElementById('kolvaro-window');"
                                  "return c !== null && c.style.visibility === 'visible';")
            if not visible:
                seen[0] = "the canvas never shown: the game never said it had drawn"
                return None
            path = self.shot("frame")
            colours = magick("convert", str(path), "-format", "%k", "info:").stdout.strip()
            drawn = colours.isdigit() and int(colours) > 16
            if previous[0] is None:
                loading = self.script("return getComputedStyle(document.getElementById('kolvaro-message')).display;")
                check(f"{self.name}: the canvas shows only once the game has drawn in it, the loading line gone",
                      drawn and loading == "none", f"{colours} colours, the loading line's display {loading}")
            same = previous[0] is not None and path.read_bytes() == previous[0].read_bytes()
            previous[0] = path
            seen[0] = f"last shown {path.name}, {colours} colours"
            return path if same and drawn else None

        seen = [""]
        try:
            return wait_for(f"the {self.name} page's {what}", settled, seconds)
        except Failure as failure:
            raise Failure(f"{failure}: {seen[0]}")

    def design_point(self, element):
        """Where the middle of a roster element is in the page, in CSS pixels."""
        left, top, width, height = roster[element]
        x0, y0, css_width, _ = self.rect()
        scale = css_width / DESIGN[0]
        return round(x0 + (left + width / 2) * scale), round(y0 + (top + height / 2) * scale)

    def press(self, element, touch=False):
        x, y = self.design_point(element)
        self.driver.pointer(x, y, touch=touch)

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
        """The bells the page has started: tones of Web Audio, counted by a hook the test puts on
        the browser's own oscillators the first time it asks."""
        return self.script("""
              if (window.testTonesStarted === undefined) {
                window.testTonesStarted = 0;
                const start = OscillatorNode.prototype.start;
                OscillatorNode.prototype.start = function (...when) {
                  window.testTonesStarted++;
                  return start.apply(this, when);
                };
              }
              return window.testTonesStarted;""")

    def kept(self):
        """The worker's caches and how many files the one of them holds, once the worker is active
        and the caches are only its own. (WebKitGTK may leave a page that a worker's activation
        reloaded with its worker "activating" for good, though the worker serves it.)"""
        kept = self.driver.promise("""
              const registration = await navigator.serviceWorker.getRegistration();
              const active = registration && registration.active;
              const names = await caches.keys();
              if (!active || !(active.state === "activated" || active.state === "activating" && names.length === 1))
                return {failed: registration ? `the active worker ${registration.active && registration.active.state}`
                    + `, installing ${registration.installing && registration.installing.state}`
                    + `, waiting ${registration.waiting && registration.waiting.state}` : "no registration"};
              const files = names.length ? (await (await caches.open(names[0])).keys()).length : 0;
              return {names: names, files: files};""")
        self.last_kept = kept
        return kept if kept and "failed" not in kept else None

    def wait_kept(self, what):
        try:
            return wait_for(what, self.kept, LOAD_SECONDS)
        except Failure as failure:
            raise Failure(f"{failure}: last found {getattr(self, 'last_kept', None)}")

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
    manifest = driver.cdp("Page.getAppManifest", {})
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
    errors = driver.cdp("Page.getInstallabilityErrors", {}).get("installabilityErrors")
    check("Chromium finds the page installable", errors == [], errors)


def play_on_a_desktop():
    driver = engines.start(engine)
    try:
        page = Page(driver, "desktop")
        since = requests_so_far()
        started = time.monotonic()
        driver.get(url)
        first = page.settled_frame(LOAD_SECONDS)
        print(f"first complete frame after {time.monotonic() - started:.1f} s in {engine}", flush=True)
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
            _, more = draw(page, lambda: driver.key(key), f"{name} on Hra")
            seen_multiple = seen_multiple or bool(more)
        for _ in range(80):
            if seen_multiple:
                break
            _, multiples = draw(page, lambda: page.press("Command1"), "a click on Hra")
            seen_multiple = bool(multiples)
        check("a seven or a multiple of it came up, with its alert", seen_multiple)

        show_about(page)

        check("nothing fetched after the page loaded", page.script(game_fetches) == loaded)
        kept = page.wait_kept("the worker to keep the build after the first visit")
        check("the worker keeps the build's files in one cache of its own",
              len(kept["names"]) == 1 and kept["names"][0].startswith("kolvaro-") and kept["files"] >= 8, kept)
        order = page.script("return window.kolvaroOrder || null;")
        if order is not None:
            check("the worker registered only once the game's first frame was drawn",
                  order == ["drawn", "register"], order)
        check_downloads(since)
        if engine == "chromium":
            check_installable(driver, page)
        check("nothing stored but the worker's cache: no cookies, no local or session storage, no databases",
              driver.promise("""
                  const databases = await indexedDB.databases();
                  return document.cookie === "" && localStorage.length === 0
                      && sessionStorage.length === 0 && databases.length === 0;""") is True)
        check_clean(driver, "the desktop page")

        end_game(page)
        check("with a way to start again",
              page.script("return document.querySelector('#kolvaro-message a') !== null;"))
        check_policy_reported(driver, page)
    finally:
        driver.quit()


class Reader:
    """What a screen reader gets from the page, read and pressed through the accessibility tree
    Chromium builds from it (the DevTools protocol), not through the page's scripts."""

    def __init__(self, driver):
        self.driver = driver
        driver.cdp("Accessibility.enable", {})
        driver.cdp("DOM.enable", {})

    def nodes(self):
        return [node for node in self.driver.cdp("Accessibility.getFullAXTree", {})["nodes"]
                if not node.get("ignored")]

    @staticmethod
    def value(node, key):
        return (node.get(key) or {}).get("value")

    def find(self, role, name):
        found = [node for node in self.nodes() if self.value(node, "role") == role
                 and (self.value(node, "name") or "").strip() == name]
        return found[0] if found else None

    def button(self, name):
        return self.find("button", name)

    def summary(self):
        return [(self.value(node, "role"), self.value(node, "name"), self.value(node, "value"),
                 self.place(node) if "backendDOMNodeId" in node else None)
                for node in self.nodes() if self.value(node, "role") not in ("none", "generic", "InlineTextBox")]

    def press(self, node):
        """As a reader's press: the element behind the tree's node is clicked."""
        remote = self.driver.cdp("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})["object"]
        self.driver.cdp("Runtime.callFunctionOn", {"objectId": remote["objectId"],
                                                   "functionDeclaration": "function () { this.click(); }"})

    def boxes(self):
        """The number boxes' texts as the tree gives them, each found at its box's place in the window
        (the roster's top left: a text area's frame makes it larger than the box)."""
        texts = []
        for box in ("Label1", "Label2", "Label3"):
            left, top, _, _ = roster[box]
            found = [node for node in self.nodes() if self.value(node, "role") == "textbox"
                     and self.place(node)[:2] == (left, top)]
            texts.append((self.value(found[0], "value") or self.value(found[0], "name")) if found else None)
        return texts

    def place(self, node):
        """The node's element's place in the window, in the design's pixels (the desktop page's scale is 1)."""
        remote = self.driver.cdp("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})["object"]
        found = self.driver.cdp("Runtime.callFunctionOn", {
            "objectId": remote["objectId"], "returnByValue": True, "functionDeclaration": """function () {
                const r = this.getBoundingClientRect();
                const w = document.getElementById('kolvaro-window').getBoundingClientRect();
                return [r.left - w.left, r.top - w.top, r.width, r.height].map(Math.round); }"""})
        return tuple(found["result"].get("value") or ())

    def announced(self):
        """The text of the page's polite live region, as the tree holds it."""
        nodes = {node["nodeId"]: node for node in self.nodes()}
        for node in nodes.values():
            live = {prop["name"]: prop["value"].get("value") for prop in node.get("properties", [])}
            if live.get("live") == "polite" and live.get("atomic") is not True:
                return "".join(self.value(nodes[child], "name") or "" for child in node.get("childIds", [])
                               if child in nodes and self.value(nodes[child], "role") == "StaticText")
        return None

    def mark(self):
        return None

    def told(self, since):
        """What the tree's events told a reader: none read here, the DevTools protocol gives the tree."""
        return None

    def quit(self):
        pass


def task_words(multiple):
    """The desktop's words for the task of a multiple of seven."""
    return next(words for _, panel, words in told_of.values() if panel == f"task-{multiple}")


def reader_for(driver):
    """The tree a screen reader reads: Chromium's through the DevTools protocol; Firefox's and
    WebKitGTK's as they publish it on the accessibility bus (atspi_reader.py)."""
    if engine == "chromium":
        return Reader(driver)
    import atspi_reader
    return atspi_reader.AtspiReader(driver.accessible_name, "Kolvaro", driver.live_region_events)


def play_with_a_reader():
    """A blind player's game: the buttons found by role and name, pressed through the tree,
    the numbers read from it, and each press's outcome announced in the page's live region."""
    if engine != "chromium":
        import atspi_reader
        atspi_reader.screen_reader_on()
    driver = engines.start(engine)
    reader = None
    try:
        page = Page(driver, "reader")
        driver.get(url)
        page.settled_frame(LOAD_SECONDS)
        reader = reader_for(driver)
        # The toolkit mirrors its window's controls once a reader asks for them, with a button of its own.
        try:
            enable = wait_for("the toolkit's button that turns its screen reader support on",
                              lambda: reader.button("Enable Screen Reader"))
        except Failure as failure:
            raise Failure(f"{failure}: the tree holds {reader.summary()}")
        reader.press(enable)
        # The button lettered i is named as on the desktop.
        buttons = {name: wait_for(f"the button {name} in the accessibility tree",
                                  lambda name=name: reader.button(name)) for name in ("Hra", "Konec", "O hře")}
        check("a reader finds the buttons Hra, Konec and i (O hře), by role and name", all(buttons.values()),
              reader.summary())
        page.watch_notices()
        since = reader.mark()
        said = page.after(lambda: reader.press(buttons["Hra"]), "the announcement after Hra pressed through the tree")
        try:
            numbers = wait_for("the three number boxes read from the tree", lambda: (
                lambda found: found if all(found) else None)(reader.boxes()))
        except Failure as failure:
            raise Failure(f"{failure}: the tree holds {reader.summary()}, the boxes {reader.boxes()}")
        check("Hra pressed through the tree draws: the three boxes read as numbers",
              all(text.strip().isdigit() for text in numbers), (numbers, reader.summary()))
        expected = ", ".join(text.strip() for text in numbers) + "."
        check("the draw announced with the desktop's words, the three numbers first", said.startswith(expected),
              (said, expected))
        drawn_tasks = [task_words(int(text)) for text in numbers if int(text) > 0 and int(text) % 7 == 0]
        check("then the task in front, if the draw brought one, in the desktop's words",
              said[len(expected):] in ([" " + words for words in drawn_tasks] if drawn_tasks else [""]),
              (said, drawn_tasks))
        check("the announcement is what the tree's live region holds",
              wait_for("the live region's text in the tree", lambda: reader.announced() == said or None), reader.announced())
        if reader.told(since) is not None:
            told = {box: text.strip() for box, text in zip(("Label1", "Label2", "Label3"), numbers)}
            if "live" in reader.told(since):
                told["live"] = said
            try:
                wait_for("the tree's text-changed events to tell the boxes' numbers and the announcement",
                         lambda: all(text in reader.told(since).get(source, "") if source == "live"
                                     else reader.told(since).get(source) == text for source, text in told.items()))
            except Failure as failure:
                raise Failure(f"{failure}: they told {reader.told(since)}, not {told}")
            check(f"a reader is told the boxes' numbers{' and the announcement' if 'live' in told else ''}"
                  " by the tree's text-changed events", True)
        said = page.after(lambda: reader.press(buttons["O hře"]), "the announcement after i pressed through the tree")
        about = " ".join(words for _, panel, words in sorted(told_of.values()) if panel == "about" and words)
        check("i pressed through the tree announces the about panel in the desktop's words, then the task in "
              "front, if any", about and said.startswith(about) and said[len(about):] in
              [""] + [" " + task_words(multiple) for multiple in range(7, 50, 7)], (said, about))
        check("and the tree's live region holds it",
              wait_for("the live region's text in the tree", lambda: reader.announced() == said or None),
              reader.announced())
        check_clean(driver, "the page read by a reader")
        reader.press(buttons["Konec"])
        wait_for("the window to go after Konec pressed through the tree",
                 lambda: page.script("return document.getElementById('kolvaro-window') === null;"))
        check("Konec pressed through the tree ends the game",
              "Hra skončila" in page.script("return document.getElementById('kolvaro-message').innerText;"))
    finally:
        if reader is not None:
            reader.quit()
        driver.quit()


def fitted_size(viewport, ratio=2):
    """The canvas's CSS size for a viewport: the whole window and a margin of 8, never above the
    design, nor below a screen pixel to the design's."""
    scale = min(1, (viewport[0] - 8) / DESIGN[0], (viewport[1] - 8) / DESIGN[1])
    width = min(DESIGN[0], max(int(DESIGN[0] * scale), math.ceil(DESIGN[0] / ratio)))
    return width, int(DESIGN[1] * (width / DESIGN[0]))


def masked(picture, elements, out):
    """The picture with the roster elements blacked out, at the picture's own scale, and the
    screen pixel around each: at a fractional scale an element's edge shares its pixels."""
    scale = int(magick("identify", "-format", "%w", str(picture)).stdout) / DESIGN[0]
    rectangles = []
    for element in elements:
        left, top, w, h = roster[element]
        rectangles += ["-draw", f"rectangle {int(left * scale) - 1},{int(top * scale) - 1} "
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
        pixels = page.script(f"const c = {WINDOW_CANVAS}; return c ? [c.width, c.height] : null;")
        return (css_width, css_height) == expected and pixels == [2 * expected[0], 2 * expected[1]]

    wait_for(f"the canvas fitted to the {viewport[0]} x {viewport[1]} viewport, {how}", fitted)
    x, y, css_width, css_height = page.rect()
    check(f"{how}: the window fitted to the {viewport[0]} x {viewport[1]} viewport, {expected[0]} x {expected[1]}, "
          "drawn for the screen's density, 2 pixels to the CSS pixel", True)
    check(f"{how}: in the middle of the page",
          abs(x - (viewport[0] - css_width) / 2) <= 1 and abs(y - (viewport[1] - css_height) / 2) <= 1, (x, y))


def play_on_a_phone(width, height, orientation):
    driver = engines.start(engine, (width, height))
    try:
        page = Page(driver, f"phone-{orientation}")
        driver.get(url)
        frame = page.settled_frame(LOAD_SECONDS)
        first_frames[orientation] = frame
        x, y, css_width, css_height = page.rect()
        inner = page.script("return [innerWidth, innerHeight];")
        check(f"{orientation}: the viewport is the phone's", inner == [width, height], inner)
        check(f"{orientation}: the whole window in a {inner[0]} x {inner[1]} screen",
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
            turn(driver, page, (height, width), "turned sideways", first_frames["landscape"])
            draw(page, lambda: page.press("Command1", driver.touch),
                 "turned sideways: a tap on Hra at its new place")
            turn(driver, page, inner, "turned back upright", frame, DRAWN)
        draw(page, lambda: page.press("Command1", driver.touch), f"{orientation}: a tap on Hra")
        # A phone's own touches: Chromium's emulation of one.
        if orientation == "portrait" and engine == "chromium":
            feel_like_an_app(driver, page)
        check_clean(driver, f"the phone held {orientation}")
    finally:
        driver.quit()


def touch(page, element, *pauses):
    """Touches on an element: down, each pause held, up, and the next after a short gap."""
    x, y = page.design_point(element)
    page.driver.pointer(x, y, touch=True, holds=pauses)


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


def turn(driver, page, viewport, how, like, drawn=()):
    """The phone turned after the start: the window fitted again to the new
    viewport, drawn anew at the new scale, pixel for pixel as `like` (the
    first frame of a phone held that way), but for the `drawn` elements."""
    width, height = viewport
    landscape = width > height
    driver.turn(width, height)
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
    driver = engines.start(engine)
    try:
        page = Page(driver, "offline")
        driver.get(server.url)
        page.settled_frame(LOAD_SECONDS)
        first = page.wait_kept("the worker to keep the build after the first visit")
        check_clean(driver, "online")
        server.stop()
        check("the server is stopped", server.process.poll() is not None)

        driver.get(server.url)
        page.settled_frame(LOAD_SECONDS)
        check("offline, the page starts the game from the worker's cache", True)
        page.watch_notices()
        draw(page, lambda: page.press("Command1"), "offline: a click on Hra")
        show_about(page, " (offline)")
        end_game(page, " (offline)")
        # The page's question for a new build finds no server: the one request that may fail.
        check_clean(driver, "offline", server.url.rsplit("/", 1)[0] + "/kolvaro-worker.js")

        second = Server(second_build(), server.port)
        try:
            driver.get(second.url)
            page.settled_frame(LOAD_SECONDS)
            check("after a new build is served, the next start runs it",
                  page.script("return document.querySelector('meta[name=kolvaro-second-build]') !== null;"))
            kept = page.wait_kept("the new build's worker to keep it")
            check("the new build in a cache of its own, the old cache removed",
                  len(kept["names"]) == 1 and kept["names"] != first["names"], (first, kept))
            program = driver.promise("""return await (await fetch("kolvaro.js")).text();""")
            check("and its files are the new build's",
                  isinstance(program, str) and program.endswith("// the second build\n"), str(program)[-40:])
            page.watch_notices()
            draw(page, lambda: page.press("Command1"), "the new build: a click on Hra")
            check_clean(driver, "with a new build")
        finally:
            second.stop()
    finally:
        driver.quit()


server = None
try:
    server = Server(folder)
    url = server.url
    if reader_only:
        play_with_a_reader()
    else:
        play_on_a_desktop()
        if engine == "chromium":
            play_with_a_reader()
        play_on_a_phone(667, 375, "landscape")  # first: its first frame is what the portrait phone turned shows
        play_on_a_phone(375, 667, "portrait")
        play_offline_then_a_new_build(server)
except Failure as failure:
    print(f"FAIL: {failure}", file=sys.stderr, flush=True)
    sys.exit(1)
finally:
    if server:
        server.stop()
