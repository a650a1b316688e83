"""Plays the game's page in Debian's headless Chromium, as a player would.

    play_in_browser.py URL WORK_FOLDER ROSTER [LINUX_WINDOW_PNG]

URL is the page served from 127.0.0.1; ROSTER the window's elements, one a
line (name left top width height), as print_roster prints them; the Linux
game's window at start, if given, is what the page's first frame must show.
Every wait has a bound and fails saying what it waited for. Prints one line
per check; exits 1 at the first that fails.
"""

import re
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

url, work = sys.argv[1], Path(sys.argv[2])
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


def browser(device=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--no-sandbox", "--disable-gpu-sandbox", "--no-first-run", "--disable-extensions",
                     "--autoplay-policy=user-gesture-required"):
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

    def settled_frame(self, seconds):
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

        return wait_for(f"the {self.name} page's first complete frame", settled, seconds)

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


def play_on_a_desktop():
    driver = browser()
    try:
        page = Page(driver, "desktop")
        started = time.monotonic()
        driver.get(url)
        first = page.settled_frame(LOAD_SECONDS)
        print(f"first complete frame after {time.monotonic() - started:.1f} s", flush=True)
        loaded = page.script("return performance.getEntriesByType('resource').length;")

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

        before = page.shot("before-about")
        said = page.after(lambda: page.press("Command3"), "the about text after i")
        check("i shows the about panel, and says it", said and not said[0].isdigit(), said)
        check("the about panel is drawn", differing_pixels(before, page.shot("about"), "2%") > 1000)

        check("nothing fetched after the page loaded",
              page.script("return performance.getEntriesByType('resource').length;") == loaded)
        check("nothing stored: no cookies, no local or session storage", page.script(
            "return document.cookie === '' && localStorage.length === 0 && sessionStorage.length === 0;"))

        page.press("Command2")
        wait_for("the canvas to go after Konec",
                 lambda: page.script("return document.getElementById('kolvaro-window') === null;"))
        message = page.script("return document.getElementById('kolvaro-message').innerText;")
        check("Konec ends the game and the page says so", "Hra skončila" in message, message)
        check("with a way to start again",
              page.script("return document.querySelector('#kolvaro-message a') !== null;"))
    finally:
        driver.quit()


def play_on_a_phone(width, height, orientation):
    device = {"width": width, "height": height, "pixelRatio": 2.0, "mobile": True, "touch": True}
    driver = browser(device)
    try:
        page = Page(driver, f"phone-{orientation}")
        driver.get(url)
        frame = page.settled_frame(LOAD_SECONDS)
        x, y, css_width, css_height = page.rect()
        inner = page.script("return [innerWidth, innerHeight];")
        check(f"{orientation}: the whole window in a {width} x {height} screen",
              x >= 0 and y >= 0 and x + css_width <= inner[0] and y + css_height <= inner[1],
              (x, y, css_width, css_height, inner))
        pixels = page.script("const c = document.getElementById('kolvaro-window'); return [c.width, c.height];")
        check(f"{orientation}: drawn for the screen's density, 2 pixels to the CSS pixel",
              abs(pixels[0] - 2 * css_width) <= 2, (pixels, css_width))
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
        draw(page, lambda: page.press("Command1", interaction.POINTER_TOUCH), f"{orientation}: a tap on Hra")
    finally:
        driver.quit()


try:
    play_on_a_desktop()
    play_on_a_phone(375, 667, "portrait")
    play_on_a_phone(667, 375, "landscape")
except Failure as failure:
    print(f"FAIL: {failure}", file=sys.stderr, flush=True)
    sys.exit(1)
