// Figures of the browser build, measured in Debian's chromium at a phone's
// size (412 × 915) against scripts/web-serve.py on 127.0.0.1:
//   - the transfer size of the code, the data and the page, raw and compressed;
//   - a cold load (empty cache) up to the moment the game starts (its code
//     compiled, its files unpacked: the splash's first frame follows at
//     once), for a first visit and for a returning player; Home then
//     follows the splash, which plays for about 3 s by design;
//   - the main thread's busy share while Home stands idle, and while the
//     table does (at its first turn, the turn's countdown running);
//   - the page's memory (the game's WebAssembly memory and the JS heap);
//   - the table in motion: a full-power break in practice (break.txt at the
//     display's pace), the main thread's share and its time per frame;
//   - the coach's hint (the H key in practice): its answer time, and the
//     longest gap between animation frames while it searches;
//   - the page's peak memory over a whole match (match-loop.txt) and a chest
//     opening (chest-open.txt), sampled every 100 ms.
//
//   node tests/web/measure.mjs [--build build/web] [--runs 3] [--only motion,hint,peak]
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { chromium } from 'playwright-core';
import { chromiumPath, freePort } from './browser-support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
let build = path.join(root, 'build/web');
let runs = 3;
let only = null;  // the later measurements alone, for a quicker run
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === '--build') build = path.resolve(argv[++i]);
  else if (argv[i] === '--runs') runs = Number(argv[++i]);
  else if (argv[i] === '--only') only = new Set(argv[++i].split(','));
}

const mb = (bytes) => (bytes / 1048576).toFixed(2) + ' MB';
let raw = 0, gzip = 0, brotli = 0;
console.log('transfer size (raw / gzip -9 / brotli -11):');
for (const file of ['carrom.wasm', 'carrom.data', 'carrom.js', 'index.html', 'loader.js', 'input.js', 'service-worker.js',
                    'carrom.webmanifest', 'icon.svg']) {
  const bytes = readFileSync(path.join(build, file));
  const g = gzipSync(bytes, { level: 9 }).length;
  const b = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  raw += bytes.length; gzip += g; brotli += b;
  if (bytes.length > 100000) console.log(`  ${file.padEnd(12)} ${mb(bytes.length)} / ${mb(g)} / ${mb(b)}`);
}
console.log(`  all          ${mb(raw)} / ${mb(gzip)} / ${mb(brotli)}`);

const port = await freePort();
const server = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--folder', build, '--port', String(port)],
                     { env: { ...process.env, CARROM_SERVE_QUIET: '1' }, stdio: 'ignore' });
const base = `http://127.0.0.1:${port}/index.html`;
for (let i = 0; i < 100; ++i) { try { if ((await fetch(base)).ok) break; } catch { /* not yet */ } await new Promise((r) => setTimeout(r, 100)); }

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await chromium.launch({ executablePath: chromiumPath(),
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'] });
try {
  if (only === null || only.has('idle')) await loadAndIdle();
  if (only === null || only.has('home')) await homeFirstFrame();
  if (only === null || only.has('motion')) await motion();
  if (only === null || only.has('hint')) await hint();
  if (only === null || only.has('peak')) await peak();
} finally {
  await browser.close();
  server.kill();
}

// Records every animation frame's time in the page, before its own scripts run.
function recordFrames() {
  window.carromFrames = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => { window.carromFrames.push(performance.now()); callback(t); });
}

async function phonePage(deviceScaleFactor = 1) {
  const context = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true,
                                             deviceScaleFactor });
  await context.addInitScript(recordFrames);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  return { context, page, metric };
}

function scriptQuery(name) {
  const needs = readFileSync(path.join(root, 'docs/scripts', name), 'utf8').match(/^#\s*needs:(.*)$/m);
  const words = needs ? needs[1].trim().split(/\s+/).filter(Boolean) : [];
  const env = words.filter((w) => /^[A-Z_]+=/.test(w) && !w.startsWith('LANG='));
  const args = words.filter((w) => !/^[A-Z_]+=/.test(w));
  let query = '?no-offline&script=' + encodeURIComponent(name);
  if (args.length) query += '&args=' + encodeURIComponent(args.join(' '));
  if (env.length) query += '&env=' + encodeURIComponent(env.join(','));
  return query;
}

function finished(page, seconds) {
  return page.waitForFunction(() => document.title.startsWith('script '), null, { timeout: seconds * 1000, polling: 100 });
}

// Home's first frame after a cold load, for a returning player: the page
// keeps one column of the canvas's pixels from every frame, and Home's
// first frame is the first from which that column stays (95 % of its
// pixels) as it is once Home stands. The canvas is readable where the page
// draws in software (one device pixel a CSS pixel, as here).
async function homeFirstFrame() {
  const game = [], home = [];
  for (let run = 0; run < runs; ++run) {
    const { context, page } = await phonePage();
    await page.goto(base + '?no-offline&script=home.txt');
    await finished(page, 120);
    await page.waitForTimeout(1000);  // the data folder's sync into IndexedDB
    await context.addInitScript(() => {
      window.carromColumns = [];
      const request = window.requestAnimationFrame.bind(window);
      let sampler = null;
      const sample = () => {
        const canvas = document.getElementById('canvas');
        if (!canvas || !canvas.width) return;
        sampler = sampler || document.createElement('canvas').getContext('2d', { willReadFrequently: true });
        sampler.canvas.width = 1; sampler.canvas.height = canvas.height;
        sampler.drawImage(canvas, Math.floor(canvas.width / 2), 0, 1, canvas.height, 0, 0, 1, canvas.height);
        window.carromColumns.push({ t: performance.now(), column: sampler.getImageData(0, 0, 1, canvas.height).data });
      };
      window.requestAnimationFrame = (callback) => request((t) => { if (window.carromStarted) sample(); callback(t); });
    });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.clearBrowserCache');
    await page.goto(base + '?no-offline');
    await page.waitForTimeout(8000);
    const result = await page.evaluate(() => {
      const frames = window.carromColumns, last = frames[frames.length - 1].column;
      const alike = (column) => {
        let same = 0;
        for (let i = 0; i < column.length; i += 4)
          if (Math.abs(column[i] - last[i]) + Math.abs(column[i + 1] - last[i + 1]) + Math.abs(column[i + 2] - last[i + 2]) < 24) ++same;
        return same / (column.length / 4);
      };
      let first = frames.length - 1;
      while (first > 0 && alike(frames[first - 1].column) >= 0.95) --first;
      return { started: window.carromStarted, home: frames[first].t, frames: frames.length };
    });
    game.push(result.started); home.push(result.home);
    await context.close();
  }
  console.log(`cold load, returning player: the game's first frame at ${median(game).toFixed(0)} ms, ` +
              `Home's first frame at ${median(home).toFixed(0)} ms (after the splash)`);
}

// The break: the script waits 2 s on the practice table, pulls the striker
// back for 0.3 s and lets go; the pieces run for about 3 s after that.
async function motion() {
  const shares = [], perFrame = [], gamePerFrame = [];
  for (let run = 0; run < runs; ++run) {
    const { context, page, metric } = await phonePage();
    await page.goto(base + scriptQuery('break.txt'));
    await page.waitForFunction(() => window.carromStarted, null, { timeout: 60000 });
    await page.waitForTimeout(2400);
    const work = () => page.evaluate(() => ({ ...Module.carromFrameWork }));
    const before = await metric(), workBefore = await work();
    await page.waitForTimeout(3000);
    const after = await metric(), workAfter = await work();
    const frames = workAfter.frames - workBefore.frames;
    const busy = after.TaskDuration - before.TaskDuration;
    shares.push(busy / (after.Timestamp - before.Timestamp));
    perFrame.push(1000 * busy / Math.max(frames, 1));
    gamePerFrame.push((workAfter.totalMs - workBefore.totalMs) / Math.max(frames, 1));
    await finished(page, 60);
    if (!(await page.title()).startsWith('script passed')) console.log(`break.txt: ${await page.title()}`);
    await context.close();
  }
  console.log(`the table in motion (a full-power break): main thread ${(100 * median(shares)).toFixed(1)} % of a core, ` +
              `${median(perFrame).toFixed(2)} ms of main-thread time a frame, of which the game's own frame work ` +
              `${median(gamePerFrame).toFixed(2)} ms`);
}

// The hint on the practice table, asked with the H key once the table stands.
async function hint() {
  const answers = [], longest = [], before = [], slices = [], steps = [];
  for (let run = 0; run < runs; ++run) {
    const { context, page } = await phonePage();
    await page.goto(base + '?no-offline&args=' + encodeURIComponent('--scene Practice --seed 1'));
    await page.waitForFunction(() => window.carromStarted, null, { timeout: 60000 });
    await page.waitForTimeout(3000);
    const asked = await page.evaluate(() => performance.now());
    await page.keyboard.press('h');
    await page.waitForFunction(() => (Module.carromBackgroundWork || []).length > 0, null, { timeout: 20000, polling: 50 });
    await page.waitForTimeout(200);
    const { work, frames } = await page.evaluate(() => ({ work: Module.carromBackgroundWork[0], frames: window.carromFrames }));
    const longestGap = (from, to) => {
      const within = frames.filter((t) => t >= from && t <= to);
      let gap = 0;
      for (let i = 1; i < within.length; ++i) gap = Math.max(gap, within[i] - within[i - 1]);
      return gap;
    };
    answers.push(work.wallMs); longest.push(longestGap(asked, asked + work.wallMs + 100));
    before.push(longestGap(asked - 1000, asked)); slices.push(work.longestSliceMs); steps.push(work.longestStepMs);
    await context.close();
  }
  console.log(`the coach's hint: answered in ${median(answers).toFixed(0)} ms (search start to end; shown the next frame), ` +
              `longest gap between frames meanwhile ${median(longest).toFixed(1)} ms ` +
              `(${median(before).toFixed(1)} ms in the second before), longest slice ${median(slices).toFixed(1)} ms, ` +
              `longest step ${median(steps).toFixed(2)} ms`);
}

// The page's memory at its highest while a script plays: the WebAssembly
// memory (it only grows) and the JS heap in use.
async function peak() {
  for (const name of ['match-loop.txt', 'chest-open.txt']) {
    const { context, page, metric } = await phonePage();
    await page.goto(base + scriptQuery(name));
    let wasm = 0, js = 0, done = false;
    const log = [];
    page.on('console', (m) => log.push(m.text()));
    const over = finished(page, 300).then(() => { done = true; }, () => { done = true; });
    while (!done) {
      try {
        wasm = Math.max(wasm, await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : 0)));
        js = Math.max(js, (await metric()).JSHeapUsedSize);
      } catch { /* the page between loads */ }
      await Promise.race([over, new Promise((r) => setTimeout(r, 100))]);
    }
    const outcome = await page.title();
    if (!outcome.startsWith('script passed')) console.log(log.slice(-10).join('\n'));
    console.log(`peak memory over ${name} (${outcome}): WebAssembly ${mb(wasm)}, JS heap ${mb(js)}`);
    await context.close();
  }
}

async function loadAndIdle() {
  const firstVisit = [], returning = [], idle = [], memory = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const startedAt = () => page.waitForFunction(() => window.carromStarted, null, { timeout: 60000 }).then((h) => h.jsonValue());
    // First visit: the code and data arrive, the splash's first frame.
    await page.goto(base + '?no-offline');
    firstVisit.push(await startedAt());
    // Through the tutorial to Home once (the flow script), so the next
    // visit is a returning player's; then a cold cache again.
    await page.goto(base + '?no-offline&script=home.txt');
    await page.waitForFunction(() => document.title.startsWith('script '), null, { timeout: 120000 });
    await page.waitForTimeout(1000);  // the data folder's sync into IndexedDB
    await cdp.send('Network.clearBrowserCache');
    await page.goto(base + '?no-offline');
    const start = await startedAt();
    returning.push(start);
    // Home follows the splash; wait until the splash is surely over.
    await page.waitForTimeout(6000);
    const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const before = await metric();
    await page.waitForTimeout(5000);
    const after = await metric();
    idle.push((after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp));
    memory.push({ wasm: await page.evaluate(() => Module.HEAP8.length), js: after.JSHeapUsedSize });
    if (run === 0) await page.screenshot({ path: path.join(root, 'build/web-screens/measure-home.png') });
    await context.close();
  }
  // The table standing idle at the first turn (its turn countdown runs),
  // through each of SDL's two renderers the page can draw with: the software
  // renderer into a 2D canvas (the page's choice where a CSS pixel is a
  // device pixel) and WebGL (its choice on a denser screen, as a phone's).
  const busy = async (query, deviceScaleFactor = 1) => {
    const shares = [], gameShares = [], perFrame = [];
    for (let run = 0; run < runs; ++run) {
      const context = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true,
                                                 deviceScaleFactor });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      await page.goto(base + '?no-offline' + query);
      await page.waitForTimeout(6000);
      const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
      const work = () => page.evaluate(() => ({ ...(Module.carromFrameWork || { frames: 0, totalMs: 0 }) }));
      const before = await metric(), workBefore = await work();
      await page.waitForTimeout(5000);
      const after = await metric(), workAfter = await work();
      const seconds = after.Timestamp - before.Timestamp, frames = workAfter.frames - workBefore.frames;
      shares.push((after.TaskDuration - before.TaskDuration) / seconds);
      gameShares.push((workAfter.totalMs - workBefore.totalMs) / 1000 / seconds);
      perFrame.push((workAfter.totalMs - workBefore.totalMs) / Math.max(frames, 1));
      await context.close();
    }
    return `${(100 * median(shares)).toFixed(1)} % of a core (the game's own frame work ${(100 * median(gameShares)).toFixed(1)} %, ` +
           `${median(perFrame).toFixed(2)} ms a frame)`;
  };
  const table = '&args=' + encodeURIComponent('--scene Game --mode carrom');
  const webgl = '&env=' + encodeURIComponent('SDL_RENDER_DRIVER=opengles2');
  const tableIdle = await busy(table);
  const tableIdleWebgl = await busy(table + webgl);
  const tableIdleDense = await busy(table, 2.625);
  console.log(`cold load to the game's start, first visit: ${median(firstVisit).toFixed(0)} ms (median of ${runs})`);
  console.log(`cold load to the game's start, returning player: ${median(returning).toFixed(0)} ms`);
  console.log(`main thread busy with Home idle: ${(100 * median(idle)).toFixed(1)} % of a core`);
  console.log(`main thread busy with the table idle (its turn countdown running), software renderer: ${tableIdle}`);
  console.log(`the same through WebGL: ${tableIdleWebgl}`);
  console.log(`the same at 2.625 device pixels a CSS pixel (WebGL): ${tableIdleDense}`);
  const m = memory[0];
  console.log(`memory: WebAssembly ${mb(m.wasm)}, JS heap ${mb(m.js)}`);
}
