// The page in headless Chromium, driven over the DevTools protocol (node's
// own WebSocket; no packages):
//
//   node --experimental-websocket scripts/web/smoke.mjs --url http://127.0.0.1:PORT/ \
//     [--desktop desk.png] [--seed 7] [--shots docs] [--chromium /usr/bin/chromium]
//
// 1. At 1280 x 720 and a processor slowed down 4 times, the loading
//    bar moves while the data arrives and the game reaches the menu.
// 2. At 1280 x 720 an autoplayed deal (--seed, --autoplay, --deals 1) plays
//    to its score board; its picture is compared with --desktop (the
//    desktop's at the same seed), pixel by pixel within anti-aliasing.
// 3. On an emulated phone (844 x 390 at 3x, touch) the menu comes up and is
//    used by touch alone: a tap chooses the language, a drag scrolls the
//    rules, a tap closes them, a tap opens a table's options and one starts a
//    deal, a tap closes the ad before it; no tap leaves a hover look. Then an
//    autoplayed deal is played, with frame rates printed.
// 5. On the phone, the profile's "add a picture" tile opens the browser's own
//    file chooser (the tap is still the player's action when the frame loop
//    opens it); a file the browser cannot read leaves the avatar as it was,
//    a small PNG made here becomes the avatar, and it is still the avatar
//    after the page is loaded again. --picture [--language Hindi] runs only
//    this part.
// With --shots, the menu and the table at both sizes are written there;
// --short leaves out the phone's deal. --tour DIR does none of the checks and
// writes the phone's screens instead, in English, Hindi and Gujarati: the
// menu, a table's options, the settings, the shop, the profile, the daily
// reward, the tables of 4, 6 and 8 seats, and "turn your phone" upright.
// Prints one line per check; exits 1 when one fails.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { deflateSync } from "node:zlib";
import { join } from "node:path";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => {
    if (a.startsWith("--")) pairs.push([a.slice(2), all[i + 1] && !all[i + 1].startsWith("--") ? all[i + 1] : true]);
    return pairs;
  }, []),
);
const base = args.url || "http://127.0.0.1:8765/";
const seed = args.seed || "7";
const chromium = args.chromium || process.env.CHROMIUM || "chromium";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}

// --- the browser ---------------------------------------------------------
const profile = mkdtempSync(join(tmpdir(), "lr-smoke-"));
const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`, "--remote-debugging-port=0",
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
if (process.getuid?.() === 0) flags.push("--no-sandbox");
const browser = spawn(chromium, [...flags, "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
let stderr = "";
browser.stderr.on("data", (d) => (stderr += d));
// Stopped from outside: the browser goes too.
for (const signal of ["SIGINT", "SIGTERM"])
  process.on(signal, () => {
    browser.kill();
    rmSync(profile, { recursive: true, force: true });
    process.exit(1);
  });
const portFile = join(profile, "DevToolsActivePort");
for (let i = 0; i < 200 && !existsSync(portFile); i++) await sleep(100);
if (!existsSync(portFile)) {
  console.error("smoke: chromium did not start:\n" + stderr);
  process.exit(1);
}
const [port, path] = readFileSync(portFile, "utf8").trim().split("\n");
const ws = new WebSocket(`ws://127.0.0.1:${port}${path}`);
await new Promise((r, j) => ((ws.onopen = r), (ws.onerror = j)));
let nextId = 1;
const waiting = new Map();
const consoleLines = [];
const choosers = [];  // file choosers the pages opened
ws.onmessage = (m) => {
  const msg = JSON.parse(m.data);
  if (msg.id && waiting.has(msg.id)) {
    const { resolve, reject } = waiting.get(msg.id);
    waiting.delete(msg.id);
    msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
  } else if (msg.method === "Runtime.consoleAPICalled") {
    consoleLines.push(msg.params.args.map((a) => a.value).join(" "));
  } else if (msg.method === "Page.fileChooserOpened") {
    choosers.push(msg.params);
  }
};
const send = (method, params = {}, sessionId) =>
  new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { resolve, reject });
    ws.send(JSON.stringify({ id, method, params, sessionId }));
  });

async function openTab(width, height, scale, phone) {
  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
  const s = (method, params) => send(method, params, sessionId);
  await s("Page.enable");
  await s("Runtime.enable");
  await s("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: scale, mobile: phone });
  if (phone) await s("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  return { s, targetId };
}
async function evaluate(tab, expression) {
  const r = await tab.s("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
  return r.result.value;
}
const sceneOf = (tab) =>
  evaluate(tab, "window.Module && Module._lr_scene && Module.calledRun ? UTF8ToString(Module._lr_scene()) : ''");
async function waitFor(tab, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    if (await test()) return true;
    await sleep(250);
  }
  return false;
}
async function shot(tab, file) {
  const { data } = await tab.s("Page.captureScreenshot", { format: "png" });
  if (file) writeFileSync(file, Buffer.from(data, "base64"));
  return data;
}
// An object's rectangle on the page (CSS pixels), or null when it is not on screen.
async function rectOf(tab, path) {
  return evaluate(tab, `(() => {
    const s = Module.ccall("lr_rect", "string", ["string"], [${JSON.stringify(path)}]);
    if (!s) return null;
    const c = Module.canvas.getBoundingClientRect(), [x, y, w, h] = s.split(" ").map(Number);
    return {x: c.left + x, y: c.top + y, w, h};
  })()`);
}
const onScreen = async (tab, path) => (await rectOf(tab, path)) !== null;
const scrollOf = (tab, path) => evaluate(tab, `Module.ccall("lr_scroll", "number", ["string"], [${JSON.stringify(path)}])`);
const hovered = (tab) => evaluate(tab, `Module.ccall("lr_hovered", "string", [], [])`);
const touch = (tab, type, points) => tab.s("Input.dispatchTouchEvent", { type, touchPoints: points });
// A finger's tap on the middle of an object, or `below` CSS pixels under its
// bottom edge; returns where, or null.
async function tap(tab, path, below = null) {
  const r = await rectOf(tab, path);
  if (!r) return null;
  const at = { x: Math.round(r.x + r.w / 2), y: Math.round(below === null ? r.y + r.h / 2 : r.y + r.h + below) };
  await touch(tab, "touchStart", [at]);
  await sleep(120);
  await touch(tab, "touchEnd", []);
  await sleep(400);  // a frame or more on a slow machine
  return at;
}
// A finger's drag from the middle of an object, `dy` CSS pixels, in steps.
async function drag(tab, path, dy) {
  const r = await rectOf(tab, path);
  if (!r) return false;
  const x = Math.round(r.x + r.w / 2), y = Math.round(r.y + r.h / 2);
  await touch(tab, "touchStart", [{ x, y }]);
  for (let i = 1; i <= 10; i++) {
    await sleep(50);
    await touch(tab, "touchMove", [{ x, y: Math.round(y + (dy * i) / 10) }]);
  }
  await sleep(100);
  await touch(tab, "touchEnd", []);
  await sleep(400);
  return true;
}

const frames = (tab) => evaluate(tab, "({frames: Module.lrFrames || 0, ms: Module.lrFrameMs || 0, drawn: Module.lrDrawn || 0})");

// Plays one deal from the table; returns the screenshot of its score board.
async function playDeal(tab, label, size, tableShot) {
  await tab.s("Page.navigate", { url: `${base}?seed=${seed}&autoplay&deals=1&silent` });
  check(await waitFor(tab, "table", async () => (await sceneOf(tab)) === "Game", 120), `${label}: the table comes up`);
  const f0 = await frames(tab);
  const t0 = Date.now();
  if (tableShot) {
    await sleep(12000);
    await shot(tab, tableShot);
  }
  const ended = await waitFor(tab, "result", () => evaluate(tab, "window.lrEnded === true"), 600);
  check(ended, `${label}: the autoplayed deal plays to its score board`);
  const f1 = await frames(tab);
  const seconds = (Date.now() - t0) / 1000;
  const fps = (f1.frames - f0.frames) / seconds;
  const drawnFps = (f1.drawn - f0.drawn) / seconds;
  const cost = (f1.ms - f0.ms) / Math.max(1, f1.frames - f0.frames);
  console.log(`     ${label} ${size}: ${fps.toFixed(1)} frames/s run, ${drawnFps.toFixed(1)} drawn/s, ` +
    `${cost.toFixed(2)} ms a frame (at most ${(1000 / cost).toFixed(0)} frames/s), deal ${seconds.toFixed(0)} s`);
  return shot(tab);
}

// Pixels of two PNGs (base64) compared inside the browser: a pixel differs
// when no pixel within one step of it in the other picture is within
// `tolerance` on every channel (anti-aliased edges shift by a pixel).
async function compare(tab, a, b, tolerance) {
  return evaluate(tab, `(async () => {
    const load = async (d) => createImageBitmap(await (await fetch("data:image/png;base64," + d)).blob());
    const [x, y] = [await load(${JSON.stringify(a)}), await load(${JSON.stringify(b)})];
    if (x.width !== y.width || x.height !== y.height) return {size: x.width + "x" + x.height + " vs " + y.width + "x" + y.height};
    const px = (img) => { const c = new OffscreenCanvas(img.width, img.height), g = c.getContext("2d");
      g.drawImage(img, 0, 0); return g.getImageData(0, 0, img.width, img.height).data; };
    const [p, q] = [px(x), px(y)], w = x.width, h = x.height;
    const near = (i, j) => Math.abs(p[i] - q[j]) <= ${tolerance} && Math.abs(p[i + 1] - q[j + 1]) <= ${tolerance} &&
      Math.abs(p[i + 2] - q[j + 2]) <= ${tolerance};
    let differ = 0;
    for (let yy = 0; yy < h; yy++) for (let xx = 0; xx < w; xx++) {
      const i = (yy * w + xx) * 4;
      if (near(i, i)) continue;
      let found = false;
      for (let dy = -1; dy <= 1 && !found; dy++) for (let dx = -1; dx <= 1 && !found; dx++) {
        const X = xx + dx, Y = yy + dy;
        if (X >= 0 && Y >= 0 && X < w && Y < h && near(i, (Y * w + X) * 4)) found = true;
      }
      if (!found) differ++;
    }
    return {differ, total: w * h};
  })()`);
}

// The phone's screens, one page load each, into `dir`.
async function tour(dir) {
  const phone = await openTab(844, 390, 3, true);
  const load = async (query) => {
    await phone.s("Page.navigate", { url: `${base}?silent&ads=off&${query}` });
    return waitFor(phone, "menu", async () => (await sceneOf(phone)) !== "" && (await sceneOf(phone)) !== "Loading", 120);
  };
  const languages = ["English", "Hindi", "Gujarati"];
  const short = (language) => language.slice(0, 2).toLowerCase();
  for (const language of languages)
    for (const [name, button] of [["menu", ""], ["options", "Pack2"], ["settings", "SettingsButton"], ["shop", "ShopButton"],
      ["profile", "Avatar"], ["daily", "DailyRewardButton"]]) {
      if (!(await load(`language=${language}&scene=MainMenu`))) { check(false, `tour: ${language} menu`); continue; }
      await sleep(2500);
      if (button && !(await tap(phone, button))) check(false, `tour: ${button} on screen`);
      await sleep(2500);
      await shot(phone, join(dir, `web-phone-${name}-${short(language)}.png`));
    }
  // The tables, each left in the middle of its deal, which the menu then offers to finish.
  for (const language of languages) {
    for (const packs of [1, 3, 4]) {
      if (!(await load(`language=${language}&packs=${packs}&seed=7`))) { check(false, `tour: ${language} table`); continue; }
      await sleep(9000);
      await shot(phone, join(dir, `web-phone-table${[0, 4, 4, 6, 8][packs]}-${short(language)}.png`));
    }
    if (await load(`language=${language}&scene=MainMenu`)) {
      await sleep(3000);
      await shot(phone, join(dir, `web-phone-unfinished-${short(language)}.png`));
    }
  }
  await phone.s("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await load("language=English");
  await sleep(1500);
  await shot(phone, join(dir, "web-phone-upright.png"));
  await send("Target.closeTarget", { targetId: phone.targetId });
}

// Waits for an ad's close button and taps it, when an ad comes.
async function closeAd(tab, when) {
  const close = "HouseInterstitial/Card/Close";
  if (!(await waitFor(tab, "ad", () => onScreen(tab, close), 20))) {
    console.log(`     phone: no ad ${when}`);
    return;
  }
  await tap(tab, close);
  check(await waitFor(tab, "ad closed", async () => !(await onScreen(tab, "HouseInterstitial/Card")), 10),
    `phone: a tap closes the ad ${when}`);
}

// A PNG `w` × `h` as bytes, its columns coloured by `colourAt(x)`.
function pngOf(w, h, colourAt) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    for (let k = 0; k < 8; k++) n = n & 1 ? 0xedb88320 ^ (n >>> 1) : n >>> 1;
    return n >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header[8] = 8;  // 8 bits a channel
  header[9] = 2;  // RGB
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array.from({ length: w }, (_, x) => colourAt(x)).flat())]);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(Buffer.concat(Array(h).fill(row)))), chunk("IEND", Buffer.alloc(0))]);
}

// The mean colour of a twentieth of an object on the page's screenshot,
// around (fx, fy) of its width and height (its middle by default).
async function colourIn(tab, path, fx = 0.5, fy = 0.5) {
  const r = await rectOf(tab, path);
  if (!r) return null;
  const data = await shot(tab);
  return evaluate(tab, `(async () => {
    const img = await createImageBitmap(await (await fetch("data:image/png;base64,${data}")).blob());
    const scale = img.width / innerWidth, c = new OffscreenCanvas(img.width, img.height), g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const [x, y, w, h] = [${r.x}, ${r.y}, ${r.w}, ${r.h}].map((v) => Math.round(v * scale));
    const p = g.getImageData(x + Math.round(w * (${fx} - 0.025)), y + Math.round(h * (${fy} - 0.025)),
      Math.max(1, Math.round(w / 20)), Math.max(1, Math.round(h / 20))).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < p.length; i += 4) for (let k = 0; k < 3; k++) sum[k] += p[i + k];
    return sum.map((v) => Math.round(v / (p.length / 4)));
  })()`);
}

// 5. The profile's picture from the browser's own file chooser.
async function picture() {
  // Wider than high: its centre square is magenta, the bands left and right of
  // it green, so a picture squeezed instead of cut shows green at its left.
  const magenta = [230, 20, 200], green = [20, 200, 40];
  const near = (c, want) => c && c.every((v, i) => Math.abs(v - want[i]) <= 30);
  const png = join(profile, "me.png"), broken = join(profile, "broken.png");
  writeFileSync(png, pngOf(96, 64, (x) => (x < 16 || x >= 80 ? green : magenta)));
  writeFileSync(broken, "not a picture at all");
  const phone = await openTab(844, 390, 3, true);
  await phone.s("Page.setInterceptFileChooserDialog", { enabled: true });
  const avatar = "ProfileLayer/Panel/Avatar", add = "ProfileLayer/Panel/AvatarTiles/AddPicture";
  const openProfile = async () => {
    await phone.s("Page.navigate", { url: `${base}?silent&ads=off&language=${args.language || "English"}&scene=MainMenu` });
    return await waitFor(phone, "menu", async () => (await sceneOf(phone)) === "MainMenu", 120) &&
      await waitFor(phone, "top bar", () => onScreen(phone, "TopBar/Avatar"), 20) &&
      (await sleep(1500), await tap(phone, "TopBar/Avatar")) &&
      await waitFor(phone, "profile", () => onScreen(phone, add), 10);
  };
  // Taps the tile and hands the chooser `file`; false when no chooser opened.
  const pick = async (file) => {
    const seen = choosers.length;
    await tap(phone, add);
    if (!(await waitFor(phone, "chooser", async () => choosers.length > seen, 10))) return false;
    await phone.s("DOM.setFileInputFiles", { files: [file], backendNodeId: choosers[choosers.length - 1].backendNodeId });
    return true;
  };
  check(await openProfile(), "phone: a tap on the avatar opens the profile");
  const before = await colourIn(phone, avatar);
  check(await pick(broken), "phone: a tap on the picture tile opens the browser's file chooser");
  await sleep(2000);
  const after = await colourIn(phone, avatar);
  check(before && after && !near(after, magenta) && after.every((v, i) => Math.abs(v - before[i]) <= 8) &&
    await onScreen(phone, add), `phone: a file that is no picture leaves the avatar as it was (${before} to ${after})`);
  check(await pick(png), "phone: the picture tile opens the chooser again");
  const changed = await waitFor(phone, "picture", async () => near(await colourIn(phone, avatar), magenta), 15);
  const left = await colourIn(phone, avatar, 0.1);
  check(changed && near(left, magenta),
    `phone: the picked PNG's centre square becomes the avatar (${await colourIn(phone, avatar)}, at its left ${left})`);
  if (args.shots) await shot(phone, join(args.shots, "web-phone-picture.png"));
  await sleep(1500);  // the kept files' copy to IndexedDB
  const kept = await openProfile() && near(await colourIn(phone, avatar), magenta);
  check(kept, `phone: the picture is still the avatar after a reload (${await colourIn(phone, avatar)})`);
  await send("Target.closeTarget", { targetId: phone.targetId });
}

// The checks.
async function smoke() {
  // 1. The desktop size, on a fresh store like the desktop's run: an
  // autoplayed deal against the desktop's picture at the same seed.
  const desk = await openTab(1280, 720, 1, false);
  const board = await playDeal(desk, "browser", "1280 x 720", args.shots && join(args.shots, "web-table-desktop.png"));
  if (args.board) writeFileSync(args.board, Buffer.from(board, "base64"));
  if (args.desktop) {
    const desktop = readFileSync(args.desktop).toString("base64");
    const r = await compare(desk, board, desktop, 40);
    const share = r.total ? r.differ / r.total : 1;
    check(r.total && share < 0.005,
      r.size ? `same seed as the desktop: sizes differ (${r.size})`
        : `same seed as the desktop: ${r.differ} of ${r.total} pixels differ beyond anti-aliasing (${(share * 100).toFixed(3)} %)`);
  }


  // 2. A slow network and a slow processor: the bar moves, the menu comes.
  const slow = await openTab(1280, 720, 1, false);
  await slow.s("Network.enable");
  await slow.s("Network.emulateNetworkConditions", { offline: false, latency: 40, downloadThroughput: 1.5e6,
    uploadThroughput: 1e6 });
  await slow.s("Network.setCacheDisabled", { cacheDisabled: true });
  await slow.s("Emulation.setCPUThrottlingRate", { rate: 4 });
  await slow.s("Page.navigate", { url: base });
  const seen = new Set();
  const started = Date.now();
  await waitFor(slow, "data", async () => {
    const v = await evaluate(slow, "window.lrLoaded || 0");
    seen.add(v);
    return v >= 1;
  }, 120);
  check(seen.has(1) && seen.size >= 5, `loading bar: ${seen.size} steps on a slow network, to the end`);
  const menu = await waitFor(slow, "menu", async () => (await sceneOf(slow)) === "MainMenu", 180);
  check(menu, `slow browser: the menu comes up (${((Date.now() - started) / 1000).toFixed(0)} s, processor 4x slower)`);
  await send("Target.closeTarget", { targetId: slow.targetId });

  // 3. The menu at the desktop size.
  await desk.s("Page.navigate", { url: base });
  check(await waitFor(desk, "menu", async () => (await sceneOf(desk)) === "MainMenu", 120), "1280 x 720: the menu comes up");
  if (args.shots) {
    await sleep(3000);
    await shot(desk, join(args.shots, "web-menu-desktop.png"));
  }
  await send("Target.closeTarget", { targetId: desk.targetId });

  // 4. A phone held across, used by touch alone.
  const phone = await openTab(844, 390, 3, true);
  await phone.s("Page.navigate", { url: base });
  check(await waitFor(phone, "menu", async () => (await sceneOf(phone)) === "MainMenu", 120), "phone: the menu comes up");
  // The menu's first ad comes over everything: its close button, once shown.
  await closeAd(phone, "at the menu");
  const language = "LanguageSelection/Panel/Language1";
  await waitFor(phone, "language", () => onScreen(phone, language), 20);
  await tap(phone, language);
  check(await waitFor(phone, "chosen", async () => !(await onScreen(phone, "LanguageSelection")), 10),
    "phone: a tap chooses the language");
  check((await hovered(phone)) === "", "phone: the tap leaves no hover look behind");
  if (args.shots) {
    await sleep(3000);
    await shot(phone, join(args.shots, "web-menu-phone.png"));
  }
  await tap(phone, "HowToPlayButton");
  const rules = "HowToPlayPopup/Panel/Rules";
  check(await waitFor(phone, "rules", () => onScreen(phone, rules), 10), "phone: a tap opens the rules");
  const before = await scrollOf(phone, rules);
  await drag(phone, rules, -150);
  const after = await scrollOf(phone, rules);
  check(before === 0 && after > 0.02, `phone: a finger's drag scrolls the rules (${before} to ${after.toFixed(3)})`);
  await tap(phone, "HowToPlayPopup/Panel/CloseButton");
  check(await waitFor(phone, "closed", async () => !(await onScreen(phone, "HowToPlayPopup")), 10),
    "phone: a tap on their close button shuts them");
  await tap(phone, "Pack2");
  check(await waitFor(phone, "options", () => onScreen(phone, "Pack2/Options/KatteButton"), 10),
    "phone: a tap on a table opens its options");
  await sleep(1000);  // the panel's opening motion
  // The mode's button is 30 CSS pixels high: a finger just under it still takes it.
  await tap(phone, "Pack2/Options/KatteButton", 3);
  // The table waits under the ad that the start of a deal brings.
  await closeAd(phone, "before the deal");
  check(await waitFor(phone, "table", async () => (await sceneOf(phone)) === "Game", 30) &&
    await waitFor(phone, "hand", () => onScreen(phone, "PlayerSeat"), 20),
    "phone: a tap just under a mode's small button starts a deal");
  check((await hovered(phone)) === "", "phone: no hover look after the taps");
  if (!args.short) await playDeal(phone, "phone", "844 x 390 at 3x", args.shots && join(args.shots, "web-table-phone.png"));
  await send("Target.closeTarget", { targetId: phone.targetId });

  await picture();
}

try {
  if (args.tour) await tour(args.tour);
  else if (args.picture) await picture();
  else await smoke();
} catch (e) {
  check(false, "smoke: " + e.message);
} finally {
  ws.close();
  browser.kill();
  await sleep(300);
  rmSync(profile, { recursive: true, force: true });
}
const problems = consoleLines.filter((l) => /Aborted|RuntimeError|exception/i.test(l));
check(problems.length === 0, `no errors in the page's console${problems.length ? ": " + problems.slice(0, 3).join(" | ") : ""}`);
process.exit(failures ? 1 : 0);
