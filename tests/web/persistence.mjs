// Reloads the browser build at moments chosen by a fixed seed while a flow
// pays the player (a staked match won through its payout, a chest opening,
// the free-coin rewards), then reads the stored files straight from
// IndexedDB and checks after every reload:
//  - every JSON file of the data folder parses (no torn file), and no
//    temporary file stands in the store;
//  - the ledger (coins, gems, stake in play, chests, cards, reward serials)
//    is one the flow passes through when nothing interrupts it: a payment
//    made twice or half of one is not;
//  - what IndexedDB held just before the reload is still there after it
//    (the ledger never goes back to an earlier step of the flow);
//  - the game then starts normally on that data, reaches Home, and leaves
//    the store as sound as it found it.
// A last case refuses IndexedDB altogether: the page shows its one notice
// and the game still reaches Home, where its exit question claims nothing
// saved (in English and in Hindi; screenshots under build/web-screens/persistence/).
//
//   node tests/web/persistence.mjs [--build build/web] [--seed N] [--reloads N]
//
// Prints "N passed, N failed"; exits non-zero on a failure.
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumPath, freePort, waitForServer } from './browser-support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = { build: path.join(root, 'build/web'), seed: 23, reloads: 8, parallel: 3 };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === '--build') options.build = path.resolve(argv[++i]);
  else if (argv[i] === '--seed') options.seed = Number(argv[++i]);
  else if (argv[i] === '--reloads') options.reloads = Number(argv[++i]);
  else if (argv[i] === '--parallel') options.parallel = Number(argv[++i]);
}

// Each flow's script and its needs line (docs/scripts/); the reloads fall
// among the saves the flow makes from its first to its last.
const flows = [
  { name: 'staked match', script: 'match-loop.txt', args: '--test-mode --seed 3' },
  { name: 'chest opening', script: 'chest-open.txt', args: '--test-mode --seed 3 --now 2026-12-24T10:00:00' },
  { name: 'free reward', script: 'free-coin.txt', args: '--now 2026-12-24T22:00:00' },
];

// The start after a reload: past the splash, the first visit's guide if it
// is still due, or whatever popup the start-up shows, to Home.
const resumeScript = 'wait 4.5\nkey back\nwait 1\nexpect scene Home\nwait 0.5\n';

// mulberry32: the same moments on every run for a given seed.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Runs in the page before any of its scripts. Counts the IndexedDB
// transactions that wrote the data folder's store (and, when asked, keeps
// what the store held after each), counts the syncs in flight, and can put
// a script file into the game's file system before it starts.
function pageHooks({ keepSnapshots, scriptText }) {
  window.carromTest = { commits: 0, snapshots: [], syncing: 0 };
  const readStore = (db) => new Promise((resolve, reject) => {
    const files = {};
    const request = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
    request.onsuccess = () => {
      const cursor = request.result;
      if (!cursor) { resolve(files); return; }
      const value = cursor.value;
      files[cursor.key] = value.contents ? new TextDecoder().decode(value.contents) : null;
      cursor.continue();
    };
    request.onerror = () => reject(request.error);
  });
  window.carromTest.readStore = readStore;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
    const tx = transaction.call(this, stores, mode, ...rest);
    if (mode === 'readwrite' && this.name === '/data') {
      const db = this;
      tx.addEventListener('complete', () => {
        ++window.carromTest.commits;
        if (keepSnapshots) readStore(db).then((files) => window.carromTest.snapshots.push(files));
      });
    }
    return tx;
  };
  if (scriptText === null) return;
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get() { return module; },
    set(value) {
      module = value;
      if (!value || !Array.isArray(value.preRun)) return;
      value.preRun.push(() => {
        const fs = module.FS;
        if (scriptText) fs.writeFile('/resume.txt', scriptText);
        const syncfs = fs.syncfs.bind(fs);
        fs.syncfs = (populate, callback) => {
          ++window.carromTest.syncing;
          syncfs(populate, (error) => { --window.carromTest.syncing; callback(error); });
        };
      });
    },
  });
}

// Everything IndexedDB holds for the data folder, read from the page.
function readStored(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/data');
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve({}); return; }
      window.carromTest.readStore(db).then((files) => { db.close(); resolve(files); }, reject);
    };
    request.onerror = () => reject(request.error);
  }));
}

// The files' faults: a JSON file that does not parse (analytics.jsonl line
// by line), a temporary file left in the store.
function tornFiles(files) {
  const faults = [];
  for (const [name, text] of Object.entries(files)) {
    if (text === null) continue;  // a folder
    const base = path.basename(name);
    if (/\.tmp|~$|\.part/.test(base)) faults.push(`${base} (a temporary file) is in the store`);
    try {
      if (base.endsWith('.json')) JSON.parse(text);
      else if (base.endsWith('.jsonl')) text.split('\n').filter(Boolean).forEach((line) => JSON.parse(line));
    } catch (error) {
      faults.push(`${base} does not parse: ${error.message}`);
    }
  }
  return faults;
}

// What the player owns, as one comparable line.
function ledger(files) {
  const data = files['/data/data.json'] ? JSON.parse(files['/data/data.json']) : null;
  const prefs = files['/data/prefs.json'] ? JSON.parse(files['/data/prefs.json']) : {};
  const nested = (key) => { try { return prefs[key] ? JSON.parse(prefs[key]) : {}; } catch { return {}; } };
  const chests = nested('ChestDataSaveKey');
  const free = nested('FreeCoinConfigSaveKey');
  let cards = 0;
  for (const list of Object.values(data?.equipData || {}))
    if (Array.isArray(list)) for (const item of list) cards += item.count || 0;
  return JSON.stringify({
    coin: data?.userData?.coin ?? null, gem: data?.userData?.gem ?? null,
    stake: data?.stats?.stakeInPlay ?? 0, won: data?.stats?.won ?? 0, played: data?.stats?.played ?? 0,
    award: data?.chestAward?.serial ?? 0, chests: (chests.chests || []).length,
    awarded: chests.awardedSerial ?? 0, opened: chests.openedSerial ?? 0, cards,
    rewardSerial: free.rewardSerial ?? 0, gifts: (free.gifts || []).length,
  });
}

const port = await freePort();
const server = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--folder', options.build, '--port', String(port)],
                     { env: { ...process.env, CARROM_SERVE_QUIET: '1' }, stdio: ['ignore', 'ignore', 'inherit'] });
const base = `http://127.0.0.1:${port}/`;
const shots = path.join(root, 'build/web-screens/persistence');
const started = Date.now();
let passed = 0, failed = 0;

function report(label, faults, log) {
  if (!faults.length) { ++passed; console.log(`ok   ${label}`); return; }
  ++failed;
  console.log(`FAIL ${label}`);
  for (const fault of faults) console.log('     - ' + fault);
  for (const line of (log || []).slice(-6)) console.log('     | ' + line);
}

function flowUrl(flow) {
  const query = new URLSearchParams({ script: flow.script, 'no-offline': '', args: flow.args, env: 'CARROM_FRAME_PACING=fast' });
  return base + 'index.html?' + query.toString();
}
function resumeUrl(flow) {
  const query = new URLSearchParams({ 'no-offline': '', args: `--script /resume.txt ${flow.args}`, env: 'CARROM_FRAME_PACING=fast' });
  return base + 'index.html?' + query.toString();
}

async function newPage(browser, hooks) {
  const context = await browser.newContext({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
    locale: hooks.locale || 'en-US',
  });
  await context.addInitScript(pageHooks, hooks);
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  return { context, page, log };
}

const scriptEnded = (page, seconds) =>
  page.waitForFunction(() => document.title.startsWith('script ') || document.title.startsWith('Carrom: '), null,
                       { timeout: seconds * 1000, polling: 100 }).then(() => page.title());

// One uninterrupted run: the ledgers the store passes through, in order.
async function reference(browser, flow) {
  const { context, page, log } = await newPage(browser, { keepSnapshots: true, scriptText: null });
  await page.goto(flowUrl(flow));
  const outcome = await scriptEnded(page, 120);
  if (outcome !== 'script passed') throw new Error(`${flow.script} does not pass on its own: ${outcome}\n${log.slice(-6).join('\n')}`);
  await page.waitForFunction((n) => window.carromTest.snapshots.length === n,
                             await page.evaluate(() => window.carromTest.commits), { polling: 50 });
  const snapshots = await page.evaluate(() => window.carromTest.snapshots);
  await context.close();
  const steps = [];
  for (const files of snapshots) {
    const line = ledger(files);
    if (steps[steps.length - 1] !== line) steps.push(line);
  }
  return { commits: snapshots.length, steps };
}

// The step of the flow `line` stands for, at or after step `from`; -1 when
// the flow never passes through it.
const stepOf = (steps, line, from = 0) => steps.indexOf(line, from);

async function reloadTrial(browser, flow, ref, moment, label) {
  const faults = [];
  const { context, page, log } = await newPage(browser, { keepSnapshots: false, scriptText: resumeScript });
  try {
    // After the reload the document is an empty page of the same origin,
    // so the store can be read before the game touches it again.
    let blankNext = false;
    await page.route((url) => url.pathname.endsWith('/index.html'), (route) =>
      blankNext ? route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>stopped</title>' })
                : route.continue());
    await page.goto(flowUrl(flow));
    // A run may gather two saves in one store where the first run did not:
    // the flow's end stands for any store it never reaches.
    await page.waitForFunction((n) => window.carromTest.commits >= n || document.title.startsWith('script '),
                               moment.commit, { timeout: 120000, polling: 'raf' });
    if (moment.delay) await page.waitForTimeout(moment.delay);
    const before = await readStored(page);
    blankNext = true;
    await page.reload();
    const after = await readStored(page);
    faults.push(...tornFiles(after));
    const beforeStep = stepOf(ref.steps, ledger(before));
    const afterStep = stepOf(ref.steps, ledger(after), Math.max(0, beforeStep));
    if (beforeStep < 0) faults.push(`before the reload the store held a ledger the flow never has: ${ledger(before)}`);
    if (afterStep < 0) {
      const anywhere = stepOf(ref.steps, ledger(after));
      faults.push(anywhere < 0 ? `after the reload the ledger is one the flow never has: ${ledger(after)}`
                               : `the reload lost what was stored: step ${beforeStep} became step ${anywhere}`);
    }
    // The game starts again on what was kept.
    blankNext = false;
    await page.goto(resumeUrl(flow));
    const outcome = await scriptEnded(page, 60);
    if (outcome !== 'script passed') faults.push(`the start after the reload: ${outcome}`);
    await page.waitForFunction(() => window.carromTest.syncing === 0, null, { polling: 50 });
    const resumed = await readStored(page);
    faults.push(...tornFiles(resumed).map((f) => 'after the start: ' + f));
    // The start may finish what the reload interrupted, as after a kill:
    // forfeit a stake in play, hand the rest of an opening begun. What it
    // leaves is then a later step of the same flow (or the interrupted step
    // without its stake), never a payment the flow does not make.
    const forfeited = JSON.stringify({ ...JSON.parse(ledger(after)), stake: 0 });
    const now = ledger(resumed);
    if (now !== ledger(after) && now !== forfeited && stepOf(ref.steps, now, Math.max(0, afterStep)) < 0)
      faults.push(`the start turned ${ledger(after)} into ${now}`);
  } catch (error) {
    faults.push(error.message.split('\n')[0]);
  }
  report(label, faults, log);
  await context.close();
}

// IndexedDB refused (private mode): one notice, the game plays on, and
// its exit question does not claim anything saved.
async function refusedStorage(browser, lang) {
  const faults = [];
  const texts = JSON.parse(readFileSync(path.join(root, `assets/Localization/${lang.folder}/Home.json`), 'utf8'));
  // A first visit: the guide, then Home's stake list, then the exit question.
  const script = 'wait 4.5\nkey back\nwait 1\nexpect scene Home\nkey back\nwait 0.6\nkey back\nwait 0.5\n' +
                 `expect popup Exit\nexpect text ${texts.ExitBodyNotSaved}\nscreenshot out/exit.png\n`;
  const { context, page, log } = await newPage(browser, { keepSnapshots: false, scriptText: script, locale: lang.locale });
  await context.addInitScript(() => {
    window.carromNotices = 0;
    IDBFactory.prototype.open = function () { throw new DOMException('refused by the test', 'SecurityError'); };
    document.addEventListener('DOMContentLoaded', () => {
      const notice = document.getElementById('notice');
      new MutationObserver(() => { if (!notice.hidden) ++window.carromNotices; })
        .observe(notice, { attributes: true, attributeFilter: ['hidden'] });
    });
  });
  try {
    await page.goto(resumeUrl(flows[2]));
    await page.waitForFunction(() => window.carromNotices > 0, null, { timeout: 30000, polling: 100 });
    const text = await page.textContent('#notice');
    if (!/nothing will be saved/.test(text)) faults.push(`the notice says: ${text}`);
    const outcome = await scriptEnded(page, 60);
    if (outcome !== 'script passed') faults.push(`the game did not reach Home: ${outcome}`);
    const notices = await page.evaluate(() => window.carromNotices);
    if (notices !== 1) faults.push(`the notice was shown ${notices} times`);
    // The game's own screenshot (the page's would miss the WebGL canvas).
    const png = await page.evaluate(() => {
      const bytes = Module.FS.readFile('/out/exit.png');
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    });
    mkdirSync(shots, { recursive: true });
    writeFileSync(path.join(shots, `storage-refused-exit-${lang.code}.png`), Buffer.from(png, 'base64'));
  } catch (error) {
    faults.push(error.message.split('\n')[0]);
  }
  report(`storage refused (${lang.code}): one notice, Home reached, nothing claimed saved`, faults, log);
  await context.close();
}

// Runs the jobs `parallel` at a time.
async function pool(jobs, parallel) {
  let next = 0;
  await Promise.all(Array.from({ length: parallel }, async () => {
    while (next < jobs.length) await jobs[next++]();
  }));
}

try {
  await waitForServer(base + 'index.html');
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
  });
  const refs = [];
  await pool(flows.map((flow, i) => async () => { refs[i] = await reference(browser, flow); }), options.parallel);
  const next = random(options.seed);
  const jobs = [];
  flows.forEach((flow, i) => {
    const ref = refs[i];
    console.log(`     ${flow.name}: ${ref.commits} stores, ${ref.steps.length} ledger steps`);
    for (let n = 0; n < options.reloads; ++n) {
      // Spread over the flow's stores: one moment in each equal share of
      // them, at a random store of it and a random delay after it (so some
      // reloads fall inside a sync).
      const from = Math.floor((n * ref.commits) / options.reloads);
      const to = Math.max(from + 1, Math.floor(((n + 1) * ref.commits) / options.reloads));
      const moment = { commit: 1 + from + Math.floor(next() * (to - from)), delay: Math.floor(next() * 120) };
      const label = `${flow.name}: reload after store ${moment.commit} of ${ref.commits} + ${moment.delay} ms`;
      jobs.push(() => reloadTrial(browser, flow, ref, moment, label));
    }
  });
  for (const lang of [{ code: 'en', locale: 'en-US', folder: 'English' }, { code: 'hi', locale: 'hi-IN', folder: 'Hindi' }])
    jobs.push(() => refusedStorage(browser, lang));
  await pool(jobs, options.parallel);
  await browser.close();
} catch (error) {
  ++failed;
  console.log('FAIL ' + error.message);
} finally {
  server.kill();
}
console.log(`persistence: ${((Date.now() - started) / 1000).toFixed(0)} s`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
