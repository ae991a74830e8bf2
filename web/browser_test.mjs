// The page in headless Chromium, played with touch events: the menu's first frame, Play, a strike
// to each side, a technique, one answer per touch on a button, the back key, the pause of a
// hidden tab, and the run's coins kept across a reload. Reads the event trace the page prints to
// the console. Also reports the page's download size and its first-frame time.
//   node web/browser_test.mjs [build/web] [--shots DIR]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const shotsAt = args.indexOf('--shots');
const shots = shotsAt >= 0 ? args.splice(shotsAt, 2)[1] : '';
const site = path.resolve(args[0] || path.join(here, '..', 'build', 'web'));
const modules = process.env.DASH_NODE_MODULES || path.join(here, '..', 'build', 'web-deps', 'node', 'node_modules');
const { chromium } = createRequire(path.join(modules, 'x'))('playwright-core');

// The page's landscape size; the game letterboxes into it, so taps are given as fractions.
const W = 960, H = 540;
const TIMEOUT = 20000;
let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
  return ok;
}

// The event trace of one page load, and waiting on it.
class Trace {
  constructor(page) {
    this.events = [];
    this.lines = [];
    this.waiters = [];
    page.on('console', (m) => {
      const text = m.text();
      this.lines.push(text);
      if (!text.startsWith('{"frame"')) return;
      const event = JSON.parse(text);
      this.events.push(event);
      this.waiters = this.waiters.filter((w) => !w.test(event) || (w.resolve(event), false));
    });
    page.on('pageerror', (e) => { this.lines.push('page error: ' + e.message); console.log('page error: ' + e.message); });
  }
  count(name, test = () => true) { return this.events.filter((e) => e.event === name && test(e)).length; }
  wait(name, test = () => true, timeout = TIMEOUT) {
    const found = this.events.find((e) => e.event === name && test(e));
    if (found) return Promise.resolve(found);
    return new Promise((resolve) => {
      const w = { test: (e) => e.event === name && test(e), resolve };
      this.waiters.push(w);
      setTimeout(() => { this.waiters = this.waiters.filter((x) => x !== w); resolve(null); }, timeout);
    });
  }
  // Waits for an event that comes after `since` events were seen.
  next(name, since, test = () => true, timeout = TIMEOUT) {
    return this.wait(name, (e) => this.events.indexOf(e) >= since && test(e), timeout);
  }
}

const tap = (page, fx, fy) => page.touchscreen.tap(fx * W, fy * H);
const frames = (page) => page.evaluate(() => Module._dash_web_frames());
const saved = (page) => page.evaluate(() => Object.fromEntries(Module.dashSave.records));
async function shot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name) });
}

function downloadSize() {
  let raw = 0, packed = 0;
  for (const f of ['dashblade.js', 'dashblade.wasm', 'dashblade.data', 'index.html']) {
    const body = fs.readFileSync(path.join(site, f));
    raw += body.length;
    packed += zlib.gzipSync(body, { level: 9 }).length;
  }
  return { raw, packed };
}

const server = await serve(site, { port: 0 });
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  // as on a phone, sound may start only after a gesture
  ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
});
try {
  const context = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true, isMobile: true });
  let page = await context.newPage();
  let trace = new Trace(page);
  await page.goto(url);

  // The menu's first frame.
  const menu = await trace.wait('scene_loaded', (e) => e.name === 'menu');
  await page.waitForFunction(() => Module.dashPage && Module.dashPage.firstFrameMs > 0, null, { timeout: TIMEOUT });
  const firstFrameMs = await page.evaluate(() => Module.dashPage.firstFrameMs);
  check(menu && firstFrameMs > 0, 'the menu\'s first frame appears', `${Math.round(firstFrameMs)} ms after navigation`);
  await page.waitForTimeout(1000);
  await shot(page, 'menu.png');
  check(await page.evaluate(() => !document.scrollingElement || document.scrollingElement.scrollTop === 0), 'the page does not scroll');

  // The back key on the menu asks whether to quit; the first touch (Stay) also starts the sound.
  check(await page.evaluate(() => !Module.SDL2 || Module.SDL2.audioContext.state !== 'running'), 'no sound before a touch');
  let mark = trace.events.length;
  await page.evaluate(() => history.back());
  check(!!(await trace.next('menu_panel', mark, (e) => e.panel === 'quit', 5000)), 'the back gesture acts as the back key');
  await page.waitForTimeout(500);
  await tap(page, 0.594, 0.615);  // Stay
  await page.waitForTimeout(500);
  check(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.state === 'running'), 'sound is running after the first touch');

  mark = trace.events.length;
  await tap(page, 0.632, 0.394);  // Play
  const select = await trace.next('menu_panel', mark, (e) => e.panel === 'select');
  await page.waitForTimeout(500);
  check(!!select, 'a tap on Play opens the fighter selection');
  check(trace.count('menu_panel', (e) => e.panel === 'select') === 1, 'the tap on Play counts once');
  await page.waitForTimeout(800);
  mark = trace.events.length;
  await tap(page, 0.16, 0.774);  // the selection's Play
  const run = await trace.next('scene_loaded', mark, (e) => e.index >= 1 && e.index <= 39);
  check(!!run, 'a tap on Play starts a run', run ? run.name : 'no fighter scene');
  await trace.next('level_started', mark);

  // A technique button casts (tapped again while the fighter is busy), and every touch on it gets
  // exactly one answer, cast or refused, and strikes nothing: no second click from the emulated mouse.
  const answers = (list) => list.filter((e) => e.event === 'technique_started' || e.event === 'technique_refused');
  let cast = null, onePerTouch = true, struck = false;
  const told = [];
  for (let tries = 0; tries < 8 && !cast; ++tries) {
    mark = trace.events.length;
    await tap(page, 0.26, 0.9);
    cast = await trace.next('technique_started', mark, () => true, 700);
    await page.waitForTimeout(200);
    const got = answers(trace.events.slice(mark));
    onePerTouch = onePerTouch && got.length === 1;
    struck = struck || trace.events.slice(mark).some((e) => e.event === 'strike');
    told.push(got.map((e) => e.event === 'technique_started' ? 'cast' : e.why).join('+') || 'none');
  }
  check(!!cast, 'a technique button casts', cast ? `${cast.technique} to the ${cast.side}` : told.join(','));
  check(onePerTouch && !struck, 'each touch on a button answers once and strikes nothing', told.join(','));
  // A second touch on the button while it cools down is refused, once.
  mark = trace.events.length;
  await tap(page, 0.26, 0.9);
  await page.waitForTimeout(500);
  const second = answers(trace.events.slice(mark));
  check(second.length === 1 && second[0].event === 'technique_refused', 'a second touch on the button counts once',
    second.map((e) => e.event + (e.why ? `(${e.why})` : '')).join(','));
  await shot(page, 'run.png');

  // A hidden tab pauses the run.
  mark = trace.events.length;
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const paused = await trace.next('state', mark, (e) => e.to === 'Paused', 3000);
  const stillFrames = await frames(page);
  await page.waitForTimeout(500);
  check(!!paused && (await frames(page)) === stillFrames, 'a hidden tab pauses the run and stops its frames');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(500);
  check((await frames(page)) > stillFrames, 'the frames go on when the tab is shown again');
  await tap(page, 0.5, 0.514);  // Resume
  check(!!(await trace.next('state', mark, (e) => e.to === 'Game', 3000)), 'Resume goes back to the run');

  if (failures) console.log('the run\'s trace:\n' + trace.events.map((e) => JSON.stringify(e)).join('\n'));
  await page.close();

  // A tap on each half strikes that way: the first tap of a fresh run each, so no dash is still
  // under way (a slow machine draws few frames, and a missed dash takes its time).
  for (const [side, fx] of [['left', 0.25], ['right', 0.75]]) {
    page = await context.newPage();
    trace = new Trace(page);
    await page.goto(url + '?arg=--fighter&arg=0');
    await trace.wait('level_started');
    mark = trace.events.length;
    let strike = null;
    for (let tries = 0; tries < 6 && !strike; ++tries) {  // the run takes taps once it has begun
      await tap(page, fx, 0.45);
      strike = await trace.next('strike', mark, () => true, 1000);
    }
    const strikes = trace.events.slice(mark).filter((e) => e.event === 'strike');
    check(strike && strikes.length === 1 && strike.side === side, `a tap on the ${side} half strikes ${side}`,
      strikes.map((e) => e.side).join(',') || 'no strike');
    await page.close();
  }

  // The run's coins survive a reload: the bot plays until it picks up coins, then the run is quit.
  page = await context.newPage();
  trace = new Trace(page);
  await page.goto(url + '?arg=--bot');
  await trace.wait('scene_loaded', (e) => e.index >= 1);
  const before = await saved(page);
  const coin = await trace.wait('pickup', (e) => e.kind === 'coin', 60000);
  check(!!coin, 'the bot picks up coins in the run', coin ? `${coin.value} coins` : 'none in 60 s');
  mark = trace.events.length;
  await tap(page, 0.948, 0.904);  // Pause
  await trace.next('state', mark, (e) => e.to === 'Paused', 3000);
  await page.waitForTimeout(300);
  await tap(page, 0.5, 0.661);  // Quit
  const quit = await trace.next('quit', mark, () => true, 5000);
  check(!!quit && quit.coins > 0, 'quitting the run banks its coins', quit ? `${quit.coins} coins` : 'no quit');
  await page.evaluate(() => Module.dashSave.idle());
  await page.reload();
  trace = new Trace(page);
  await trace.wait('scene_loaded', (e) => e.index >= 0);
  const reloaded = await saved(page);
  check(quit && reloaded.coin === before.coin + quit.coins, 'the run\'s coins survive a page reload',
    `${before.coin} + ${quit && quit.coins} -> ${reloaded.coin}`);

  // A save the page cannot read is kept aside, and the game starts afresh saying so.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('dashblade');
    open.onsuccess = () => {
      const t = open.result.transaction('kv', 'readwrite');
      t.objectStore('kv').put({ not: 'a number' }, 'coin');
      t.oncomplete = () => { open.result.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
    open.onerror = () => reject(open.error);
  }));
  await page.reload();
  trace = new Trace(page);
  await trace.wait('scene_loaded', (e) => e.index >= 0);
  const fresh = await saved(page);
  const warned = trace.lines.find((l) => l.includes('kept it aside as dashblade.corrupt-'));
  const asides = await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name)
    .filter((n) => n.startsWith('dashblade.corrupt-')));
  check(!!warned && asides.length === 1 && Object.keys(fresh).length === 0,
    'an unreadable save is kept aside and the game starts afresh',
    `${asides.join(',')}; ${Object.keys(fresh).length} keys read`);

  // The frame rate with a crowd of live enemies around an unhurt fighter.
  await page.close();
  page = await context.newPage();
  trace = new Trace(page);
  const crowd = 40;
  await page.goto(url + `?arg=--fighter&arg=0&arg=--crowd&arg=${crowd}`);
  await trace.wait('scene_loaded', (e) => e.index >= 1);
  await page.waitForTimeout(5000);  // bomb birds burst and dashers leave; the walkers stay
  const sample = () => page.evaluate(() => [Module._dash_web_frames(), Module._dash_web_frame_ms(), performance.now()]);
  const [f0, ms0, t0] = await sample();
  await page.waitForTimeout(5000);
  const [f1, ms1, t1] = await sample();
  const live = crowd + trace.count('enemy_created') - trace.count('enemy_died');
  const fps = ((f1 - f0) * 1000) / (t1 - t0);
  await shot(page, 'crowd.png');
  check(live >= 20, 'a run with 20 live enemies', `${live} live`);
  console.log(`figures: ${fps.toFixed(1)} frames/s with ${live} live enemies, ` +
    `${((ms1 - ms0) / (f1 - f0)).toFixed(2)} ms of each frame in the program`);

  // Held upright, the page asks to turn the phone.
  const upright = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const portrait = await upright.newPage();
  await portrait.goto(url);
  await portrait.waitForFunction(() => Module.dashPage && Module.dashPage.firstFrameMs > 0, null, { timeout: TIMEOUT });
  check(await portrait.evaluate(() => getComputedStyle(document.getElementById('rotate')).display !== 'none'),
    'held upright, the page asks to turn the phone');
  await shot(portrait, 'portrait.png');
  await upright.close();

  const size = downloadSize();
  console.log(`figures: download ${(size.raw / 1048576).toFixed(2)} MB, ${(size.packed / 1048576).toFixed(2)} MB gzip; ` +
    `first menu frame ${Math.round(firstFrameMs)} ms after navigation`);
  check(size.packed < 4 * 1048576, 'the page downloads under 4 MB compressed');
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `browser test: ${failures} check(s) failed` : 'browser test: all checks passed');
process.exit(failures ? 1 : 0);
