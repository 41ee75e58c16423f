// Plays flow scripts of docs/scripts/ in the browser build, in Debian's
// chromium at a phone's size (412 × 915, touch), each on a fresh profile
// (so a fresh data folder), in English and in Hindi, and checks their
// `expect` lines through the game's own script player (?script=NAME).
// The screenshots a script takes are saved under build/web-screens/LANG/NAME/
// (a script that takes none leaves the page's last screen, LANG/NAME.png).
//
//   node tests/web/run-flows.mjs [--build build/web] [--lang en,hi] [NAME.txt ...]
//
// Without names it plays every script. Prints "N passed, N failed".
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = { build: path.join(root, 'build/web'), langs: ['en', 'hi'], names: [], timeout: 240 };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === '--build') options.build = path.resolve(argv[++i]);
  else if (argv[i] === '--lang') options.langs = argv[++i].split(',');
  else if (argv[i] === '--timeout') options.timeout = Number(argv[++i]);
  else options.names.push(argv[i]);
}
const scriptsDir = path.join(root, 'docs/scripts');
const names = options.names.length ? options.names : readdirSync(scriptsDir).filter((n) => n.endsWith('.txt')).sort();
const locales = { en: 'en-US', hi: 'hi-IN' };

function chromiumPath() {
  if (process.env.CARROM_CHROMIUM) return process.env.CARROM_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or set CARROM_CHROMIUM)');
}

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

function freePort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
  });
}

async function waitForServer(url) {
  for (let i = 0; i < 100; ++i) {
    try { if ((await fetch(url)).ok) return; } catch { /* not yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the server did not start');
}

const port = await freePort();
const server = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--folder', options.build, '--port', String(port)],
                     { env: { ...process.env, CARROM_SERVE_QUIET: '1' }, stdio: ['ignore', 'ignore', 'inherit'] });
const base = `http://127.0.0.1:${port}/`;
let passed = 0, failed = 0;
try {
  await waitForServer(base + 'index.html');
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
  });
  for (const lang of options.langs) {
    const shots = path.join(root, 'build/web-screens', lang);
    mkdirSync(shots, { recursive: true });
    for (const name of names) {
      const needs = needsOf(path.join(scriptsDir, name));
      const fixed = needs.env.LANG;
      if (fixed && !fixed.startsWith(lang)) continue;  // a script that fixes its language runs in that one only
      const context = await browser.newContext({
        viewport: { width: 412, height: 915 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
        locale: locales[lang] || lang,
      });
      const page = await context.newPage();
      const log = [];
      page.on('console', (m) => log.push(m.text()));
      page.on('pageerror', (e) => log.push('page error: ' + e.message));
      // Frames as fast as the machine allows, as the desktop's headless runs
      // play them (each still 1/60 s of game time).
      const env = Object.entries({ CARROM_FRAME_PACING: 'fast', ...needs.env }).filter(([k]) => k !== 'LANG')
        .map(([k, v]) => `${k}=${v}`);
      const query = new URLSearchParams({ script: name, 'no-offline': '' });
      if (needs.args.length) query.set('args', needs.args.join(' '));
      if (env.length) query.set('env', env.join(','));
      const started = Date.now();
      let outcome;
      try {
        await page.goto(base + 'index.html?' + query.toString());
        await page.waitForFunction(() => document.title.startsWith('script ') || document.title.startsWith('Carrom: '),
                                   null, { timeout: options.timeout * 1000, polling: 250 });
        outcome = await page.title();
      } catch (error) {
        outcome = 'script failed: ' + error.message.split('\n')[0];
      }
      // The script's own screenshots ("screenshot out/x.png"), from the
      // page's file system, under LANG/NAME/; else the page as it is.
      const kept = await page.evaluate(() => {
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
      }).catch(() => ({}));
      const scriptShots = path.join(shots, name.replace(/\.txt$/, ''));
      for (const [file, data] of Object.entries(kept)) {
        mkdirSync(path.dirname(path.join(scriptShots, file)), { recursive: true });
        writeFileSync(path.join(scriptShots, file), Buffer.from(data, 'base64'));
      }
      if (!Object.keys(kept).length)
        await page.screenshot({ path: path.join(shots, name.replace(/\.txt$/, '.png')) }).catch(() => {});
      const seconds = ((Date.now() - started) / 1000).toFixed(1);
      if (outcome === 'script passed') {
        ++passed;
        console.log(`ok   ${lang} ${name} (${seconds} s)`);
      } else {
        ++failed;
        console.log(`FAIL ${lang} ${name} (${seconds} s): ${outcome}`);
        for (const line of log.slice(-8)) console.log('     | ' + line);
      }
      await context.close();
    }
  }
  await browser.close();
} finally {
  server.kill();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
