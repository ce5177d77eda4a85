// The browser build played in Debian's Chromium, driven over the DevTools protocol by playwright-core:
// the menu, a bot jump to the end window whose summary line is compared with the native game's, a reload
// that keeps the profile, and a jump played by touch from the menu on a portrait phone screen. Each takes a
// screenshot into RAMPFLIGHT_SHOT_DIR (default build/web-test).
//
// Needs build/web (scripts/web/build.sh) and the native build/release/rampflight (or RAMPFLIGHT_NATIVE).
// RAMPFLIGHT_UPDATE_GOLDEN=1 pins the web build's summary line anew.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const shots = path.resolve(root, process.env.RAMPFLIGHT_SHOT_DIR || "build/web-test");
const native = process.env.RAMPFLIGHT_NATIVE || path.join(root, "build/release/rampflight");
// A jump flies about 40 s of game time; software drawing in a loaded CI may manage a quarter of real time.
const jumpTimeout = 600_000;
// No feed from the maker's server: the page loads nothing but itself.
const quiet = "promo-feed=off";

let server;
let address;
let browser;

function chromiumPath() {
  if (process.env.RAMPFLIGHT_CHROMIUM) return process.env.RAMPFLIGHT_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = spawn("python3", [path.join(root, "scripts/web/serve.py"), path.join(root, "build/web"), "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  address = await new Promise((resolve, reject) => {
    server.stdout.on("data", (chunk) => {
      const found = /serving (http:\/\/127\.0\.0\.1:\d+)\//.exec(chunk.toString());
      if (found) resolve(found[1]);
    });
    server.on("exit", (code) => reject(new Error(`the page server stopped (${code})`)));
  });
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    // Nothing leaves the machine: every host but the page's own fails to resolve.
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
           "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

/// A page with its console lines collected; `lines` grows as the game logs.
async function open(context, query) {
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(`${address}/index.html?${query}`);
  return { page, lines, errors };
}

/// Waits until the page logs a line that `match` accepts, and returns it.
async function logged(shown, match, timeout = 120_000) {
  const due = Date.now() + timeout;
  for (;;) {
    const line = shown.lines.find(match);
    if (line !== undefined) return line;
    assert.deepEqual(shown.errors, [], "the page failed");
    assert.ok(Date.now() < due, `no such line in time; the page logged:\n${shown.lines.join("\n")}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const ready = (l) => l === "rampflight: ready";
const summary = (l) => l.startsWith('{"hero":');
const ended = (l) => l.startsWith("rampflight: exit");

/// The save file as the page's file system has it.
function savedProfile(page) {
  return page.evaluate(() => Array.from(Module.FS.readFile("/data/rampflight/ZOPH.dat")));
}

/// The canvas in drawing pixels and the page's own state: no scroll, no zoom.
function pageState(page) {
  return page.evaluate(() => ({
    canvas: [Module.canvas.width, Module.canvas.height],
    css: [Module.canvas.clientWidth, Module.canvas.clientHeight],
    ratio: devicePixelRatio,
    scrolled: [scrollX, scrollY],
    zoom: visualViewport.scale,
  }));
}

async function buttonPoint(page, name, timeout = 60_000) {
  const handle = await page.waitForFunction((n) => Module.buttonPoint(n), name, { timeout, polling: 100 });
  return handle.jsonValue();
}

test("the menu fills the page at its pixel ratio, follows a resize and shows no link it was not given", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const shown = await open(context, quiet);
  await logged(shown, ready);
  assert.deepEqual((await pageState(shown.page)).canvas, [1280, 720]);
  await shown.page.screenshot({ path: path.join(shots, "desktop-menu.png") });
  await shown.page.setViewportSize({ width: 900, height: 600 });
  await shown.page.waitForFunction(() => Module.canvas.width === 900 && Module.canvas.height === 600);
  // A page is built with no links configured: its social buttons stay hidden, so it reaches nowhere.
  assert.equal(await shown.page.evaluate(() => Module.buttonPoint("YouTube")), null);
  await context.close();
});

test("a bot jump to the end window logs its pinned line, the native jump but for rounding, and a reload keeps the profile", async () => {
  const folder = mkdtempSync(path.join(tmpdir(), "rampflight-native-"));
  let expected;
  try {
    expected = execFileSync(native, ["--headless", "--autoplay", "--run", "--jumps", "1", "--hero", "0",
                                     "--seed", "7", "--data-dir", folder], { stdio: ["ignore", "pipe", "ignore"] })
                   .toString().split("\n").find(summary);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const shown = await open(context, `autoplay&run&hero=0&seed=7&jumps=1&headless&${quiet}`);
  await logged(shown, ready);
  // Mid-flight, some 12 s of game time after the start.
  await new Promise((resolve) => setTimeout(resolve, 12_000));
  await shown.page.screenshot({ path: path.join(shots, "desktop-jump.png") });
  const line = await logged(shown, summary, jumpTimeout);
  await logged(shown, ended, jumpTimeout);
  await shown.page.screenshot({ path: path.join(shots, "desktop-end.png") });
  assert.ok(shown.lines.includes("rampflight: exit 0"), shown.lines.join("\n"));
  // The web build flies its own pinned line every time. The native line is the same jump (hero, seed, the
  // kind of ending) but its figures differ: the two C libraries round sinf, cosf and atan2f differently in the
  // last bit now and then (see the README).
  const pinnedFile = path.join(root, "tests/browser/golden/hero0-seed7.jsonl");
  if (process.env.RAMPFLIGHT_UPDATE_GOLDEN) writeFileSync(pinnedFile, `${line}\n`);
  assert.equal(line, readFileSync(pinnedFile, "utf8").trim(), `native: ${expected}`);
  const web = JSON.parse(line);
  const desktop = JSON.parse(expected);
  assert.deepEqual(Object.keys(web), Object.keys(desktop));
  assert.deepEqual([web.hero, web.seed, web.end], [desktop.hero, desktop.seed, desktop.end]);
  console.log(`web    ${line}\nnative ${expected}`);

  // The profile the jump saved is in IndexedDB: a fresh page of the same browser profile loads it.
  const saved = await savedProfile(shown.page);
  assert.ok(saved.length > 0);
  await shown.page.waitForFunction(() => !Module.rampflightSync || !Module.rampflightSync.running);
  await shown.page.close();
  const again = await open(context, quiet);
  await logged(again, ready);
  assert.deepEqual(await savedProfile(again.page), saved);
  await context.close();
});

test("on a portrait phone screen a finger taps through the menu and plays a jump", async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  // Through the menus the shop chooses the hero: a fresh profile flies the giraffe.
  const shown = await open(context, `jumps=1&headless&${quiet}`);
  await logged(shown, ready);
  assert.deepEqual(await pageState(shown.page),
                   { canvas: [1170, 2532], css: [390, 844], ratio: 3, scrolled: [0, 0], zoom: 1 });
  await shown.page.screenshot({ path: path.join(shots, "phone-menu.png"), scale: "css" });
  const single = await buttonPoint(shown.page, "Single");
  await shown.page.touchscreen.tap(single.x, single.y);
  const play = await buttonPoint(shown.page, "Play");
  await shown.page.touchscreen.tap(play.x, play.y);
  // A finger held on the screen is the press: long presses through the flight until the jump is over.
  const cdp = await context.newCDPSession(shown.page);
  const finger = (type) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : [{ x: 195, y: 600, id: 1 }],
  });
  const due = Date.now() + jumpTimeout;
  for (let i = 0; !shown.lines.some(summary) && Date.now() < due; ++i) {
    await finger("touchStart");
    await new Promise((resolve) => setTimeout(resolve, 1_500));
    if (i === 3) await shown.page.screenshot({ path: path.join(shots, "phone-jump.png"), scale: "css" });
    await finger("touchEnd");
    await new Promise((resolve) => setTimeout(resolve, 2_000));
  }
  const line = JSON.parse(await logged(shown, summary, jumpTimeout));
  assert.equal(line.hero, 0);
  await logged(shown, ended, jumpTimeout);
  await shown.page.screenshot({ path: path.join(shots, "phone-end.png"), scale: "css" });
  const state = await pageState(shown.page);
  assert.deepEqual([state.scrolled, state.zoom], [[0, 0], 1], "the page moved under the fingers");
  await context.close();
});
