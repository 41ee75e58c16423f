// Plays flow scripts of docs/scripts/ in the browser build, in Debian's
// chromium at a phone's size (412 × 915, touch), each on a fresh profile
// (so a fresh data folder), in English and in Hindi, and checks their
// `expect` lines through the game's own script player (?script=NAME).
// The screenshots a script takes are saved under build/web-screens/LANG/NAME/
// (a script that takes none leaves the page's last screen, LANG/NAME.png).
//
//   node tests/web/run-flows.mjs [--build build/web] [--lang en,hi] [--jobs N] [--timeout SECONDS] [NAME.txt ...]
//
// Without names it plays every script. Runs are shared among N browsers
// (default: one for every two cores, as each run keeps a page and its
// software GPU busy; CARROM_WEB_JOBS sets it too). A run that has not
// finished after --timeout seconds (default 240) fails with what the page
// last logged. Prints one line per run, then "N passed, N failed"; the exit
// status is non-zero when any run failed.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumPath, freePort, waitForServer } from './browser-support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const cores = typeof os.availableParallelism === 'function' ? os.availableParallelism() : os.cpus().length;
const options = {
  build: path.join(root, 'build/web'), langs: ['en', 'hi'], names: [], timeout: 240,
  jobs: Number(process.env.CARROM_WEB_JOBS) || Math.max(1, Math.floor(cores / 2)),
};
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === '--build') options.build = path.resolve(argv[++i]);
  else if (argv[i] === '--lang') options.langs = argv[++i].split(',');
  else if (argv[i] === '--timeout') options.timeout = Number(argv[++i]);
  else if (argv[i] === '--jobs') options.jobs = Math.max(1, Number(argv[++i]) || 1);
  else if (argv[i].startsWith('--')) { console.error(`run-flows: unknown option ${argv[i]}`); process.exit(2); }
  else options.names.push(argv[i]);
}
const scriptsDir = path.join(root, 'docs/scripts');
const names = options.names.length ? options.names : readdirSync(scriptsDir).filter((n) => n.endsWith('.txt')).sort();
for (const name of names) {
  if (!existsSync(path.join(scriptsDir, name))) { console.error(`run-flows: no script ${name} in docs/scripts`); process.exit(2); }
}
if (!existsSync(path.join(options.build, 'index.html'))) {
  console.error(`run-flows: no browser build in ${options.build} (make web builds it)`);
  process.exit(2);
}
const locales = { en: 'en-US', hi: 'hi-IN' };

// The script's needs line, as tests/flows/run-flow.sh reads it: NAME=VALUE
// words set the environment, the rest are options.
function needsOf(file) {
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const trimmed = line.trim();
    if (!trimmed.startsWith('#')) continue;
    const body = trimmed.slice(1).trim();
    if (!body.startsWith('needs:')) break;
    const env = {}, args = [];
    for (const word of body.slice(6).trim().split(/\s+/).filter(Boolean)) {
      if (!args.length && /^[A-Z_]+=/.test(word)) env[word.slice(0, word.indexOf('='))] = word.slice(word.indexOf('=') + 1);
      else args.push(word);
    }
    return { env, args };
  }
  return { env: {}, args: [] };
}

// Chromium's sandbox needs a user that is not root; as root (CI's
// containers) it cannot start with it.
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
let executablePath;
try {
  executablePath = chromiumPath();
} catch (error) {
  console.error(`run-flows: ${error.message}`);
  console.log('0 passed, 1 failed');
  process.exit(1);
}
function launchBrowser() {
  return chromium.launch({
    executablePath, chromiumSandbox: !asRoot, timeout: 60_000,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required',
           // Several browsers share the machine: none may slow a page it
           // thinks is in the background.
           '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
           '--disable-backgrounding-occluded-windows'],
  }).catch((error) => {
    const hint = asRoot ? '' : ' (if its sandbox cannot start here, run as root or in a container that allows it)';
    throw new Error(`chromium (${executablePath}) did not start${hint}: ${error.message.split('\n')[0]}`);
  });
}

// Every (language, script) run; a script that fixes its language runs in
// that one only.
const runs = [];
for (const lang of options.langs) {
  for (const name of names) {
    const needs = needsOf(path.join(scriptsDir, name));
    const fixed = needs.env.LANG;
    if (fixed && !fixed.startsWith(lang)) continue;
    runs.push({ lang, name, needs });
  }
}

// Rejects after `seconds` with a message that says so; the timer never
// keeps the process alive.
function deadline(seconds) {
  let timer;
  const promise = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${seconds} s without an outcome`)), seconds * 1000);
  });
  return { promise, cancel: () => clearTimeout(timer) };
}

// The script's own screenshots ("screenshot out/x.png"), read from the
// page's file system.
function readScreenshots() {
  const found = {};
  const fs = window.Module && Module.FS;
  const walk = (dir) => {
    let entries = [];
    try { entries = fs.readdir(dir); } catch { return; }
    for (const entry of entries) {
      if (entry === '.' || entry === '..') continue;
      const full = dir + '/' + entry;
      if (fs.isDir(fs.stat(full).mode)) walk(full);
      else if (entry.endsWith('.png')) {
        const bytes = fs.readFile(full);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        found[full.replace(/^\/out\//, '')] = btoa(text);
      }
    }
  };
  if (fs) walk('/out');
  return found;
}

async function playOne(browser, base, run) {
  const { lang, name, needs } = run;
  const context = await browser.newContext({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
    locale: locales[lang] || lang,
  });
  const log = [];
  let outcome;
  try {
    const page = await context.newPage();
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push('page error: ' + e.message));
    page.on('crash', () => log.push('the page crashed'));
    // Frames as fast as the machine allows, as the desktop's headless runs
    // play them (each still 1/60 s of game time).
    const env = Object.entries({ CARROM_FRAME_PACING: 'fast', ...needs.env }).filter(([k]) => k !== 'LANG')
      .map(([k, v]) => `${k}=${v}`);
    const query = new URLSearchParams({ script: name, 'no-offline': '' });
    if (needs.args.length) query.set('args', needs.args.join(' '));
    if (env.length) query.set('env', env.join(','));
    const limit = deadline(options.timeout);
    try {
      await Promise.race([limit.promise, (async () => {
        await page.goto(base + 'index.html?' + query.toString(), { timeout: 0 });
        await page.waitForFunction(() => document.title.startsWith('script ') || document.title.startsWith('Carrom: '),
                                   null, { timeout: 0, polling: 100 });
      })()]);
      outcome = await page.title();
    } catch (error) {
      outcome = 'script failed: ' + error.message.split('\n')[0];
    } finally {
      limit.cancel();
    }
    const shots = path.join(root, 'build/web-screens', lang);
    const kept = await Promise.race([page.evaluate(readScreenshots), new Promise((r) => setTimeout(() => r({}), 15_000))])
      .catch(() => ({}));
    const scriptShots = path.join(shots, name.replace(/\.txt$/, ''));
    for (const [file, data] of Object.entries(kept)) {
      mkdirSync(path.dirname(path.join(scriptShots, file)), { recursive: true });
      writeFileSync(path.join(scriptShots, file), Buffer.from(data, 'base64'));
    }
    if (!Object.keys(kept).length)
      await page.screenshot({ path: path.join(shots, name.replace(/\.txt$/, '.png')), timeout: 15_000 }).catch(() => {});
  } finally {
    await context.close().catch(() => {});
  }
  return { outcome, log };
}

const port = await freePort();
const server = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--folder', options.build, '--port', String(port)],
                     { env: { ...process.env, CARROM_SERVE_QUIET: '1' }, stdio: ['ignore', 'ignore', 'inherit'] });
const base = `http://127.0.0.1:${port}/`;
let passed = 0, failed = 0;
const failures = [];
const started = Date.now();
try {
  await waitForServer(base + 'index.html', server);
  for (const lang of options.langs) {
    rmSync(path.join(root, 'build/web-screens', lang), { recursive: true, force: true });
    mkdirSync(path.join(root, 'build/web-screens', lang), { recursive: true });
  }
  const jobs = Math.min(options.jobs, runs.length);
  console.log(`${runs.length} runs in ${jobs} browser${jobs === 1 ? '' : 's'}, at most ${options.timeout} s each`);
  let next = 0;
  // Each worker keeps one browser and takes the next run; a browser that
  // died is started afresh for the worker's next run.
  const worker = async () => {
    let browser = null;
    try {
      while (next < runs.length) {
        const run = runs[next++];
        const runStarted = Date.now();
        let result;
        try {
          if (!browser || !browser.isConnected()) browser = await launchBrowser();
          result = await playOne(browser, base, run);
        } catch (error) {
          result = { outcome: 'script failed: ' + error.message.split('\n')[0], log: [] };
        }
        const seconds = ((Date.now() - runStarted) / 1000).toFixed(1);
        if (result.outcome === 'script passed') {
          ++passed;
          console.log(`ok   ${run.lang} ${run.name} (${seconds} s)`);
        } else {
          ++failed;
          failures.push(`${run.lang} ${run.name}`);
          console.log(`FAIL ${run.lang} ${run.name} (${seconds} s): ${result.outcome}`);
          for (const line of result.log.slice(-8)) console.log('     | ' + line);
        }
      }
    } finally {
      if (browser) await browser.close().catch(() => {});
    }
  };
  await Promise.all(Array.from({ length: jobs }, worker));
} catch (error) {
  console.log(`FAIL the flows could not run: ${error.message.split('\n')[0]}`);
  failed = Math.max(failed, 1);
} finally {
  server.kill();
}
if (failures.length) console.log(`failed: ${failures.join(', ')}`);
console.log(`flows played in ${((Date.now() - started) / 1000).toFixed(0)} s`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
