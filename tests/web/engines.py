# SPDX-FileCopyrightText: 2027 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser engines the page is played in, each driven as its own tools
allow, behind one small interface (play_in_browser.py):

- chromium: Debian's Chromium, headless, through chromedriver; what it logs
  read as the driver's log entries (level and source);
- firefox: Debian's Firefox ESR in a window on the X display (headless it has
  no WebGL without a GPU), driven over WebDriver BiDi, which it speaks itself;
  what it logs read as BiDi's log entries;
- webkit: WebKitGTK in a window on the X display, through WebKitWebDriver,
  in a small browser of the test's own (webkit-browser); it has no log for a
  driver to read, so there the page's own events say what went wrong
  (WATCH_PAGE, run in every engine before the page's own scripts).

Every process started here is ended by its id, TERM and then KILL; every wait
has a bound and says what it waited for.
"""

import asyncio
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

AS_ROOT = os.geteuid() == 0
ENGINES = ("chromium", "firefox", "webkit")

# What a page reports of itself, as events, collected from before its first
# script runs where the engine lets a driver add a script there (Chromium and
# Firefox), and kept in the page: a policy violation, an unhandled rejection,
# an uncaught error; and whether the game's first frame came before the
# worker's registration.
WATCH_PAGE = """
(() => {
  const problems = [];
  const order = [];
  Object.defineProperty(window, "kolvaroProblems", { value: problems });
  Object.defineProperty(window, "kolvaroOrder", { value: order });
  addEventListener("kolvaro-drawn", () => order.push("drawn"));
  if (window.ServiceWorkerContainer) {
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...given) {
      order.push("register");
      return register.apply(this, given);
    };
  }
  addEventListener("securitypolicyviolation", (event) =>
      problems.push(`policy: ${event.violatedDirective} ${event.blockedURI}`));
  addEventListener("unhandledrejection", (event) => problems.push(`unhandled rejection: ${event.reason}`));
  addEventListener("error", (event) => problems.push(`error: ${event.message}`));
})();
"""


def end_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Failure(Exception):
    pass


class SeleniumEngine:
    """What Chromium and WebKitGTK share: a selenium session."""

    def get(self, url):
        self.driver.get(url)

    def navigate(self, url):
        """Off to `url`, not waiting for it to load."""
        self.driver.execute_script("location.href = arguments[0];", url)

    def page_png(self):
        return self.driver.get_screenshot_as_png()

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def promise(self, body):
        """The value of an async function's body, run in the page."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"(async () => {{ {body} }})().then(done, (error) => done({{failed: String(error)}}));")

    @property
    def title(self):
        return self.driver.title

    def canvas_png(self):
        return self.driver.find_element(By.ID, "kolvaro-window").screenshot_as_png

    def pointer(self, x, y, touch=False, holds=(0.05,), gap=0.08):
        kind = interaction.POINTER_TOUCH if touch else interaction.POINTER_MOUSE
        builder = ActionBuilder(self.driver, mouse=PointerInput(kind, "finger" if touch else "player"))
        for index, held in enumerate(holds):
            if index:
                builder.pointer_action.pause(gap)
            builder.pointer_action.move_to_location(x, y).pointer_down().pause(held).pointer_up()
        builder.perform()

    def key(self, key):
        webdriver.ActionChains(self.driver).send_keys(key).perform()

    def quit(self):
        self.driver.quit()


class Chromium(SeleniumEngine):
    name = "chromium"
    touch = True

    def __init__(self, phone=None):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        arguments = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--no-first-run", "--disable-extensions", "--autoplay-policy=user-gesture-required",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-quic"]
        if AS_ROOT:
            arguments += ["--no-sandbox", "--disable-gpu-sandbox"]
        for argument in arguments:
            options.add_argument(argument)
        if phone:
            options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
                "width": phone[0], "height": phone[1], "pixelRatio": 2.0, "mobile": True, "touch": True}})
        else:
            options.add_argument("--window-size=900,700")
            options.add_argument("--force-device-scale-factor=1")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(60)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_PAGE})
        self.logged = []

    def cdp(self, command, arguments):
        return self.driver.execute_cdp_cmd(command, arguments)

    def turn(self, width, height):
        landscape = width > height
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True,
            "screenOrientation": {"type": "landscapePrimary" if landscape else "portraitPrimary",
                                  "angle": 90 if landscape else 0}})

    def problems(self, offline_url=None):
        """What the browser logged as a warning or an error, and what the page saw;
        offline, not the request to `offline_url` that finds no server."""
        for entry in self.driver.get_log("browser"):
            if entry["level"] not in ("WARNING", "SEVERE"):
                continue
            if offline_url and entry["source"] == "network" and entry["message"].startswith(offline_url + " "):
                continue
            self.logged.append(f"{entry['level']} ({entry['source']}): {entry['message']}")
        return self.logged + (self.script("return window.kolvaroProblems || [];") or [])


class WebKit(SeleniumEngine):
    name = "webkit"
    accessible_name = "webkit-browser"  # its application's name on the accessibility bus
    # WebKitGTK 2.54 sends a reader no event as a live region's text changes (the boxes' changes
    # it sends): a reader there reads the announcement from the tree.
    live_region_events = False
    touch = True  # as clicks: WebKitGTK's driver has mouse and keyboard only

    def __init__(self, phone=None):
        # WebKitGTK in a browser of the test's own (webkit-browser): the web
        # view alone in its window, website data kept as a browser keeps it,
        # and the page watched from before its first script.
        self.data = Path(tempfile.mkdtemp(prefix="kolvaro-webkit-"))
        watch = self.data / "watch.js"
        watch.write_text(WATCH_PAGE)
        options = WebKitOptions()
        options.binary_location = str(Path(__file__).resolve().parent / "webkit-browser")
        for argument in ("--automation", "--watch", str(watch), "--data", str(self.data / "data")):
            options.add_argument(argument)
        options.set_capability("browserName", "webkit-browser")
        # A phone's screen: two screen pixels to the CSS pixel, as GTK scales a window.
        saved = os.environ.get("GDK_SCALE")
        os.environ["GDK_SCALE"] = "2" if phone else "1"
        # WebKitGTK 2.54.5's GPU painting, on Mesa's software GL here, now and then fails to compile
        # one of Skia's own shaders ("integer is too large: 0") and ends the page's process, in a
        # third of the runs: its pages are painted on the processor, as on a machine without GL.
        # Can go with a WebKitGTK whose Skia compiles that shader every time.
        os.environ["WEBKIT_SKIA_ENABLE_CPU_RENDERING"] = "1"
        try:
            self.driver = webdriver.WebKitGTK(service=WebKitService("/usr/bin/WebKitWebDriver"), options=options)
        except BaseException:
            shutil.rmtree(self.data, ignore_errors=True)
            raise
        finally:
            if saved is None:
                del os.environ["GDK_SCALE"]
            else:
                os.environ["GDK_SCALE"] = saved
        self.driver.set_script_timeout(60)
        self.size(*(phone or (900, 700)))

    def size(self, width, height):
        """The window sized so that its viewport is width x height CSS pixels. WebKitWebDriver
        answers before the page has its new size, the later the busier the machine: the viewport is
        read once it has settled, and the window grown by what its frame and bars take."""
        wanted = [width, height]
        deadline = time.monotonic() + 60
        before = self.viewport_size()
        self.driver.set_window_size(width, height)
        inner = self.settled_viewport(before, deadline)
        if inner != wanted:
            outer = self.driver.get_window_size()
            self.driver.set_window_size(outer["width"] + width - inner[0], outer["height"] + height - inner[1])
            inner = self.settled_viewport(inner, deadline)
        if inner != wanted:
            raise Failure(f"WebKitGTK's viewport is {inner[0]} x {inner[1]}, not the {width} x {height} asked for")

    def viewport_size(self):
        return self.script("return [innerWidth, innerHeight];")

    def settled_viewport(self, before, deadline):
        """The viewport once it has changed from `before` and held its size for half a second, or
        held `before` for two seconds (the window had the size already)."""
        since, last = time.monotonic(), before
        while True:
            time.sleep(0.1)
            inner = self.viewport_size()
            now = time.monotonic()
            if inner != last:
                since, last = now, inner
            elif now - since >= (2.0 if inner == before else 0.5):
                return inner
            if now > deadline:
                raise Failure(f"waited 60 s for WebKitGTK's viewport to settle: it is {inner[0]} x {inner[1]}")

    def turn(self, width, height):
        self.size(width, height)

    def script(self, code, *arguments):
        """WebKitWebDriver answers a script run while the page is being replaced (a navigation, the
        worker's reload) with an error instead of a value: asked again, a few times, once it is there."""
        for attempt in range(20):
            try:
                return super().script(code, *arguments)
            except WebDriverException as error:
                if "Could not parse script result" not in str(error) or attempt == 19:
                    raise
                time.sleep(0.25)

    def canvas_png(self):
        """The page's shot cut to the window's place: WebKitGTK's shot of an element takes in what
        its children draw outside it (the toolkit's hidden reader button, a pixel past the window)."""
        x, y, width, height, inner = self.script(
            "const r = document.getElementById('kolvaro-window').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, innerWidth];")
        with tempfile.TemporaryDirectory(prefix="kolvaro-shot-") as folder:
            page = Path(folder) / "page.png"
            page.write_bytes(self.page_png())
            ratio = int(subprocess.run(["identify", "-format", "%w", str(page)], capture_output=True,
                                       text=True, check=True).stdout) / inner
            box = f"{round(width * ratio)}x{round(height * ratio)}+{round(x * ratio)}+{round(y * ratio)}"
            # No date in the picture: two shots of the same frame are the same bytes.
            return subprocess.run(["convert", str(page), "-crop", box, "+repage", "-define",
                                   "png:exclude-chunks=date,time", "png:-"],
                                  capture_output=True, check=True).stdout

    def pointer(self, x, y, touch=False, holds=(0.05,), gap=0.08):
        """A tap as a click that then leaves the window: a finger leaves no pointer over a button."""
        super().pointer(x, y, False, holds, gap)
        if touch:
            builder = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_MOUSE, "player"))
            builder.pointer_action.move_to_location(0, 0)
            builder.perform()

    def problems(self, offline_url=None):
        # WebKitGTK has no log for a driver: what the page saw, from before its first script.
        return self.script("return window.kolvaroProblems || ['the page was not watched'];") or []

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.data, ignore_errors=True)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Firefox:
    """Firefox ESR over WebDriver BiDi: one connection, commands answered in
    order, the log's entries gathered as they come."""

    name = "firefox"
    accessible_name = "Firefox"
    live_region_events = True
    touch = True
    binary = "/usr/bin/firefox-esr"

    def __init__(self, phone=None):
        self.profile = Path(tempfile.mkdtemp(prefix="kolvaro-firefox-"))
        # A profile of its own that asks nothing and fetches nothing of its own.
        prefs = {
            "browser.shell.checkDefaultBrowser": False, "browser.aboutwelcome.enabled": False,
            "browser.startup.homepage_override.mstone": "ignore", "browser.startup.page": 0,
            "datareporting.policy.dataSubmissionEnabled": False, "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True, "browser.safebrowsing.update.enabled": False,
            "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
            "extensions.update.enabled": False, "browser.newtabpage.enabled": False,
            "browser.tabs.warnOnClose": False, "media.autoplay.default": 5,
            "webgl.force-enabled": True,
        }
        (self.profile / "user.js").write_text(
            "".join(f'user_pref("{key}", {json.dumps(value)});\n' for key, value in prefs.items()))
        port = free_port()
        environment = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
        if AS_ROOT:
            environment["MOZ_DISABLE_CONTENT_SANDBOX"] = "1"
        self.process = subprocess.Popen(
            [self.binary, "--remote-debugging-port", str(port), "--profile", str(self.profile), "--no-remote",
             "--new-instance", "--width", "1000", "--height", "800", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
        self.loop = asyncio.new_event_loop()
        self.last_id = 0
        self.logged = []
        try:
            self.socket = self.run(self.connect(port), 90)
            self.call("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
            self.call("session.subscribe", events=["log.entryAdded"])
            self.call("script.addPreloadScript", functionDeclaration=f"() => {{ {WATCH_PAGE} }}")
            self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
            self.viewport(*(phone or (900, 700)), 2 if phone else 1)
        except BaseException:
            self.quit()
            raise

    def run(self, coroutine, seconds=90):
        try:
            return self.loop.run_until_complete(asyncio.wait_for(coroutine, seconds))
        except asyncio.TimeoutError:
            raise Failure(f"waited {seconds} s for Firefox to answer")

    async def connect(self, port):
        import websockets
        while True:
            if self.process.poll() is not None:
                raise Failure(f"Firefox ended with status {self.process.returncode} before it listened")
            try:
                return await websockets.connect(f"ws://127.0.0.1:{port}/session", max_size=1 << 28,
                                                open_timeout=10)
            except (OSError, asyncio.TimeoutError, Exception) as error:
                if type(error).__name__ == "InvalidStatusCode":
                    raise
                await asyncio.sleep(0.2)

    async def exchange(self, method, params):
        self.last_id += 1
        asked = self.last_id
        await self.socket.send(json.dumps({"id": asked, "method": method, "params": params}))
        while True:
            message = json.loads(await self.socket.recv())
            if message.get("method") == "log.entryAdded":
                entry = message["params"]
                if entry.get("level") in ("warn", "error"):
                    self.logged.append(f"{entry['level']} ({entry.get('type')}): {entry.get('text')}")
            elif message.get("id") == asked:
                if message.get("type") == "error":
                    raise Failure(f"{method}: {message.get('error')}: {message.get('message')}")
                return message.get("result", {})

    def call(self, method, seconds=90, **params):
        return self.run(self.exchange(method, params), seconds)

    def viewport(self, width, height, ratio):
        self.call("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height}, devicePixelRatio=ratio)

    def turn(self, width, height):
        self.viewport(width, height, 2)

    def get(self, url):
        self.call("browsingContext.navigate", 200, context=self.context, url=url, wait="complete")

    def navigate(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="none")

    def page_png(self):
        return base64.b64decode(self.call("browsingContext.captureScreenshot", context=self.context)["data"])

    @staticmethod
    def value(remote):
        kind = remote.get("type")
        if kind in ("undefined", "null"):
            return None
        if kind in ("string", "boolean"):
            return remote["value"]
        if kind == "number":
            number = remote["value"]
            return number if not isinstance(number, str) else float(number.replace("Infinity", "inf"))
        if kind == "array":
            return [Firefox.value(item) for item in remote["value"]]
        if kind == "object":
            return {key: Firefox.value(item) for key, item in remote["value"]}
        return remote.get("value")

    def evaluate(self, declaration, arguments=()):
        result = self.call("script.callFunction", 90, functionDeclaration=declaration, awaitPromise=True,
                           target={"context": self.context},
                           arguments=[{"type": "string", "value": a} if isinstance(a, str)
                                      else {"type": "number", "value": a} for a in arguments])
        if result.get("type") == "exception":
            raise Failure(f"in the page: {result['exceptionDetails'].get('text')}")
        return self.value(result["result"])

    def script(self, code, *arguments):
        return self.evaluate(f"function() {{ {code} }}", arguments)

    def promise(self, body):
        return self.evaluate(f"async function() {{ try {{ {body} }} catch (error) {{ return {{failed: String(error)}}; }} }}")

    @property
    def title(self):
        return self.script("return document.title;")

    def canvas_png(self):
        x, y, width, height = self.script(
            "const r = document.getElementById('kolvaro-window').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        shot = self.call("browsingContext.captureScreenshot", context=self.context,
                         clip={"type": "box", "x": x, "y": y, "width": width, "height": height})
        return base64.b64decode(shot["data"])

    def pointer(self, x, y, touch=False, holds=(0.05,), gap=0.08):
        steps = []
        for index, held in enumerate(holds):
            if index:
                steps.append({"type": "pause", "duration": int(gap * 1000)})
            steps += [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                      {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": int(held * 1000)},
                      {"type": "pointerUp", "button": 0}]
        self.call("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "finger" if touch else "player",
            "parameters": {"pointerType": "touch" if touch else "mouse"}, "actions": steps}])

    def key(self, key):
        self.call("input.performActions", context=self.context, actions=[{
            "type": "key", "id": "keyboard", "actions": [{"type": "keyDown", "value": key},
                                                         {"type": "keyUp", "value": key}]}])

    def problems(self, offline_url=None):
        self.call("script.evaluate", expression="0", awaitPromise=False, target={"context": self.context})
        return self.logged + (self.script("return window.kolvaroProblems || [];") or [])

    def quit(self):
        try:
            if getattr(self, "socket", None) is not None:
                try:
                    self.call("browser.close", 20)
                except Failure:
                    pass
                self.run(self.socket.close(), 10)
        except Exception:
            pass
        finally:
            end_process(self.process)
            self.loop.close()
            shutil.rmtree(self.profile, ignore_errors=True)


def start(engine, phone=None):
    return {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[engine](phone)
