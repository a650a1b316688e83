// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// page_fitting_test.js PAGE
// How the browser page fits the game's window to its viewport, read from the
// page itself (PAGE, packaging/web/kolvaro.html.in): its scripts run under
// node with a stand-in for the browser and for Qt's loader, and the size of
// the toolkit's screen (the element the window is drawn in) and the scale the
// page hands the toolkit are compared with the tables.
// At load: wide viewports, phones held either way, a window too low for the
// game, the rounding to whole CSS pixels that must never make the window
// overflow, and the smallest scale the toolkit paints at. Later: the viewport
// changing while the game loads, while it runs (the toolkit told of the
// screen's new size before it is handed the scale) and after it has ended.
"use strict";
const fs = require("fs");
const vm = require("vm");

const page = fs.readFileSync(process.argv[2], "utf8");
const scripts = [...page.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((found) => found[1]);
if (scripts.length === 0) {
  console.error(`FAIL: no inline script in ${process.argv[2]}`);
  process.exit(1);
}

// The viewport in CSS pixels and the screen's density; the canvas's CSS
// size; the toolkit's scale as the page puts it in the environment (none:
// drawn at the designed size); larger: the window is larger than the
// viewport, which scrolls.
const atLoad = [
  { what: "a desktop window", viewport: [1280, 1024], ratio: 1, canvas: [550, 376], scale: null },
  { what: "just room for the window", viewport: [558, 384], ratio: 1, canvas: [550, 376], scale: null },
  { what: "a phone held upright", viewport: [360, 740], ratio: 2, canvas: [352, 240], scale: "0.64" },
  { what: "the same phone held sideways: the height decides", viewport: [740, 360], ratio: 2,
    canvas: [514, 351], scale: String(514 / 550) },
  { what: "a window too low: the height decides", viewport: [1280, 300], ratio: 2, canvas: [427, 291],
    scale: String(427 / 550) },
  { what: "the height decides, rounded down to a whole pixel", viewport: [700, 250], ratio: 2,
    canvas: [353, 241], scale: String(353 / 550) },
  { what: "a narrow window", viewport: [500, 800], ratio: 2, canvas: [492, 336], scale: String(492 / 550) },
  { what: "a narrow window on a screen of density 1: never below a screen pixel to the design's",
    viewport: [500, 800], ratio: 1, canvas: [550, 376], scale: null, larger: true },
  { what: "a screen of density 1.5: never below 1/1.5, rounded up to a whole pixel", viewport: [300, 600],
    ratio: 1.5, canvas: [367, 250], scale: String(367 / 550), larger: true },
];

// Steps after the load: the viewport changing ("resize", "orientationchange"),
// the game starting to run, the game ending. What each change must give: the
// canvas's CSS size, and either the calls the running game gets or the
// environment the toolkit is still to read.
const later = [
  { what: "a phone turned after the start, and back", load: [375, 667], ratio: 2, steps: [
    { start: true },
    { viewport: [667, 375], event: "orientationchange", canvas: [536, 366],
      calls: [["canvas resized", [536, 366]], ["scale", 536 / 550]] },
    { viewport: [375, 667], event: "resize", canvas: [367, 250],
      calls: [["canvas resized", [367, 250]], ["scale", 367 / 550]] },
  ] },
  { what: "a window on a screen of density 2 made narrow, then wide again", load: [1280, 1024], ratio: 2,
    steps: [
      { start: true },
      { viewport: [500, 800], event: "resize", canvas: [492, 336],
        calls: [["canvas resized", [492, 336]], ["scale", 492 / 550]] },
      { viewport: [1280, 1024], event: "resize", canvas: [550, 376],
        calls: [["canvas resized", [550, 376]], ["scale", 1]] },
    ] },
  { what: "a window on a screen of density 1 made narrow: it keeps its size", load: [1280, 1024], ratio: 1,
    steps: [
      { start: true },
      { viewport: [500, 800], event: "resize", canvas: [550, 376],
        calls: [["canvas resized", [550, 376]], ["scale", 1]] },
    ] },
  { what: "a phone turned while the game loads", load: [375, 667], ratio: 2, steps: [
    { viewport: [667, 375], event: "resize", canvas: [536, 366], calls: [], environment: String(536 / 550) },
    { viewport: [1280, 1024], event: "resize", canvas: [550, 376], calls: [], environment: null },
  ] },
  { what: "a phone turned after the game has ended", load: [375, 667], ratio: 2, steps: [
    { start: true },
    { end: true },
    { viewport: [667, 375], event: "resize", canvas: [536, 366], calls: [] },
  ] },
];

function element() {
  return { style: {}, textContent: "", remove() {}, append() {}, addEventListener() {} };
}

// The page's scripts in a stand-in browser whose viewport can change; the
// toolkit's loader is started once the page's promises have settled.
async function load(viewport, ratio) {
  const elements = {};
  const listeners = {};
  const calls = [];
  let handed = null;
  let started = null;
  const documentElement = { clientWidth: viewport[0], clientHeight: viewport[1] };
  const game = {
    qtResizeContainerElement: (screen) => calls.push(["canvas resized", size(screen)]),
    kolvaroSetScale: (scale) => calls.push(["scale", scale]),
  };
  const browser = {
    innerWidth: viewport[0], innerHeight: viewport[1],
    screen: { width: viewport[0], height: viewport[1] },
    devicePixelRatio: ratio,
    location: { pathname: "/" },
    navigator: {},
    fetch: () => new Promise(() => {}), // the game's code is not needed here
    addEventListener: (type, listener) => (listeners[type] = listeners[type] || []).push(listener),
    dispatchEvent: (event) => (listeners[event.type] || []).forEach((listener) => listener(event)),
    document: {
      documentElement,
      getElementById: (id) => (elements[id] = elements[id] || element()),
      createElement: element,
      // The page adds Qt's loader as a script of its own: here it has loaded at once.
      body: { append(script) { if (script.onload) script.onload(); } },
    },
    // Qt's loader: the game's instance comes once the game has started.
    qtLoad: (config) => {
      handed = config.qt;
      return new Promise((resolve) => { started = resolve; });
    },
    console,
  };
  browser.window = browser;
  const context = vm.createContext(browser);
  for (const script of scripts)
    vm.runInContext(script, context);
  await new Promise((resolve) => setImmediate(resolve));
  if (!handed)
    throw new Error("the page never handed its settings to the toolkit's loader");
  const screen = (handed.containerElements || [])[0];
  if (!screen)
    throw new Error("the page handed the loader no element to draw the window in");
  return {
    canvas: () => size(screen),
    scale: () => (handed.environment || {}).QT_SCALE_FACTOR || null,
    calls,
    async start() {
      started(game);
      await new Promise((resolve) => setImmediate(resolve));
    },
    end() { browser.dispatchEvent({ type: "kolvaro-ended" }); },
    change(to, type) {
      browser.innerWidth = documentElement.clientWidth = to[0];
      browser.innerHeight = documentElement.clientHeight = to[1];
      browser.dispatchEvent({ type });
    },
  };
}

function size(canvas) {
  return [parseInt(canvas.style.width, 10), parseInt(canvas.style.height, 10)];
}

let failures = 0;
function expect(what, expected, found) {
  if (JSON.stringify(found) !== JSON.stringify(expected)) {
    console.error(`FAIL: ${what}: expected ${JSON.stringify(expected)}, found ${JSON.stringify(found)}`);
    failures++;
    return false;
  }
  return true;
}

async function run(what, test) {
  try {
    await test();
  } catch (error) {
    console.error(`FAIL: ${what}: the page's scripts: ${error.message}`);
    failures++;
  }
}

async function main() {
  for (const test of atLoad) {
    await run(test.what, async () => {
      const page = await load(test.viewport, test.ratio);
      const found = { canvas: page.canvas(), scale: page.scale() };
      if (!expect(`${test.what} (${test.viewport.join("x")})`, { canvas: test.canvas, scale: test.scale }, found))
        return;
      if (!test.larger && (found.canvas[0] > test.viewport[0] || found.canvas[1] > test.viewport[1])) {
        console.error(`FAIL: ${test.what}: the canvas overflows the viewport`);
        failures++;
        return;
      }
      console.log(`ok: ${test.what}: ${found.canvas.join("x")}, scale ${found.scale || "none"}`);
    });
  }

  for (const test of later) {
    await run(test.what, async () => {
      const page = await load(test.load, test.ratio);
      for (const step of test.steps) {
        if (step.start) {
          await page.start();
          continue;
        }
        if (step.end) {
          page.end();
          continue;
        }
        page.calls.length = 0;
        page.change(step.viewport, step.event);
        const where = `${test.what}, ${step.event} to ${step.viewport.join("x")}`;
        if (!expect(`${where}: the canvas`, step.canvas, page.canvas())
            || !expect(`${where}: what the game is told`, step.calls, page.calls)
            || ("environment" in step && !expect(`${where}: the scale for the toolkit to start with`,
                                                 step.environment, page.scale())))
          return;
      }
      console.log(`ok: ${test.what}`);
    });
  }
  process.exit(failures ? 1 : 0);
}

main();
