// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// page_fitting_test.js PAGE
// How the browser page fits the game's window to the screen, read from the
// page itself (PAGE, packaging/web/kolvaro.html.in): its scripts run under
// node with a stand-in for the browser of each size below, and the canvas's
// size and the scale the page hands the toolkit are compared with the table.
// Wide screens, phones held either way, a window too low for the game, and
// the rounding to whole CSS pixels that must never make the window overflow.
"use strict";
const fs = require("fs");
const vm = require("vm");

const page = fs.readFileSync(process.argv[2], "utf8");
const scripts = [...page.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((found) => found[1]);
if (scripts.length === 0) {
  console.error(`FAIL: no inline script in ${process.argv[2]}`);
  process.exit(1);
}

// viewport and screen in CSS pixels; the canvas's CSS size; the toolkit's
// scale as the page hands it over (none: drawn at the designed size).
const cases = [
  { what: "a desktop window", viewport: [1280, 1024], screen: [1920, 1080], canvas: [550, 376], scale: null },
  { what: "just room for the window", viewport: [558, 384], screen: [1920, 1080], canvas: [550, 376], scale: null },
  { what: "a phone held upright", viewport: [360, 740], screen: [360, 740], canvas: [352, 240], scale: "0.64" },
  { what: "the same phone turned", viewport: [740, 360], screen: [360, 740], canvas: [352, 240], scale: "0.64" },
  { what: "a window too low: the height decides", viewport: [1280, 300], screen: [1920, 1080],
    canvas: [427, 291], scale: String(427 / 550) },
  { what: "the height decides, rounded down to a whole pixel", viewport: [700, 250], screen: [1920, 1080],
    canvas: [353, 241], scale: String(353 / 550) },
  { what: "a narrow window", viewport: [500, 800], screen: [500, 800], canvas: [492, 336], scale: String(492 / 550) },
];

function element() {
  return { style: {}, textContent: "", remove() {}, append() {}, addEventListener() {} };
}

function fit(viewport, screen) {
  const elements = {};
  let handed = null;
  const browser = {
    innerWidth: viewport[0], innerHeight: viewport[1],
    screen: { width: screen[0], height: screen[1] },
    location: { pathname: "/" },
    navigator: {},
    addEventListener() {},
    document: {
      getElementById: (id) => (elements[id] = elements[id] || element()),
      createElement: element,
      // The page adds Qt's loader as a script of its own: here it has loaded at once.
      body: { append(script) { if (script.onload) script.onload(); } },
    },
    QtLoader: (config) => {
      handed = config;
      return { loadEmscriptenModule() {} };
    },
    console,
  };
  browser.window = browser;
  const context = vm.createContext(browser);
  for (const script of scripts)
    vm.runInContext(script, context);
  if (!handed)
    throw new Error("the page never handed its settings to the toolkit's loader");
  const canvas = (handed.canvasElements || [])[0];
  if (!canvas)
    throw new Error("the page handed the loader no canvas");
  return {
    canvas: [parseInt(canvas.style.width, 10), parseInt(canvas.style.height, 10)],
    scale: (handed.environment || {}).QT_SCALE_FACTOR || null,
  };
}

let failures = 0;
for (const test of cases) {
  let found;
  try {
    found = fit(test.viewport, test.screen);
  } catch (error) {
    console.error(`FAIL: ${test.what}: the page's scripts: ${error.message}`);
    failures++;
    continue;
  }
  const expected = JSON.stringify({ canvas: test.canvas, scale: test.scale });
  if (JSON.stringify(found) !== expected) {
    console.error(`FAIL: ${test.what} (${test.viewport.join("x")}): expected ${expected}, found ${JSON.stringify(found)}`);
    failures++;
  } else if (found.canvas[0] > test.viewport[0] || found.canvas[1] > test.viewport[1]) {
    console.error(`FAIL: ${test.what}: the canvas overflows the viewport`);
    failures++;
  } else {
    console.log(`ok: ${test.what}: ${found.canvas.join("x")}, scale ${found.scale || "none"}`);
  }
}
process.exit(failures ? 1 : 0);
