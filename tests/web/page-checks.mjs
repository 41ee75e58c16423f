// What a player meets around the game in a phone's browser, checked in
// Debian's chromium: the canvas at a phone's shapes (and a desktop
// window's), the browser's back and Escape as the back key, the exit
// question's Exit, sound after the first touch, the manifest and the
// offline start, the reminders' permission, the page's language, analytics
// in the console, and the pages and mail the settings open.
// Screenshots land in build/web-screens/page/.
//
//   node tests/web/page-checks.mjs [--build build/web] [--only WORDS]
//
// --only runs the checks whose names hold WORDS.
//
// Prints one line per check and "N passed, N failed".
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumPath, freePort, waitForServer } from './browser-support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
let build = path.join(root, 'build/web');
let only = '';
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === '--build') build = path.resolve(argv[++i]);
  else if (argv[i] === '--only') only = argv[++i];
}
const shots = path.join(root, 'build/web-screens/page');
mkdirSync(shots, { recursive: true });

// A script of the game's own player, put into the page's file system before
// the game starts (the page plays /scripts/NAME for ?script=NAME). Its
// "screenshot out/mark-N.png" lines tell this driver where the game is; the
// waits after them leave it the time to act (frames follow the browser's,
// so a wait is about as long in wall time).
function injectScript(name, text) {
  return `(() => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get() { return module; },
      set(value) {
        module = value;
        value.preRun = [].concat(value.preRun || [], () => {
          value.FS.mkdirTree('/scripts');
          value.FS.writeFile('/scripts/${name}', ${JSON.stringify(text)});
        });
      },
    });
  })();`;
}

async function waitForMark(page, mark, seconds = 60) {
  await page.waitForFunction((file) => {
    try { return !!(window.Module && Module.FS && Module.FS.stat('/out/' + file)); } catch { return false; }
  }, mark + '.png', { timeout: seconds * 1000, polling: 50 });
}

async function scriptOutcome(page, seconds = 120) {
  await page.waitForFunction(() => document.title.startsWith('script ') || document.title.startsWith('Carrom: '),
                             null, { timeout: seconds * 1000, polling: 100 });
  return page.title();
}

async function started(page) {
  await page.waitForFunction(() => window.carromStarted !== undefined, null, { timeout: 60000, polling: 50 });
}

let passed = 0, failed = 0;
async function check(name, body) {
  if (only && !name.includes(only)) return;
  const begun = Date.now();
  try {
    await body();
    ++passed;
    console.log(`ok   ${name} (${((Date.now() - begun) / 1000).toFixed(1)} s)`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message.split('\n')[0]}`);
  }
}
function assert(condition, text) { if (!condition) throw new Error(text); }

const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true };

const port = await freePort();
const server = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--folder', build, '--port', String(port)],
                     { env: { ...process.env, CARROM_SERVE_QUIET: '1' }, stdio: ['ignore', 'ignore', 'inherit'] });
const base = `http://127.0.0.1:${port}/`;
try {
  await waitForServer(base + 'index.html');
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required'],
  });
  // The checks run side by side, each in a context of its own (its own
  // storage, so its own fresh data folder).
  const checks = [];

  // The largest 9:16 box inside the safe area, centred: nothing cropped (the
  // box lies inside the screen and out of the notch), nothing stretched (its
  // drawing buffer has the box's shape), and it fills the screen's width or
  // its height.
  const shapes = [
    { name: '360x640 (16:9)', width: 360, height: 640 },
    { name: '412x915 (20:9)', width: 412, height: 915 },
    { name: '390x844 notch', width: 390, height: 844, insets: { top: 47, bottom: 34, left: 0, right: 0 } },
    { name: '844x390 landscape', width: 844, height: 390 },
    { name: '1280x800 desktop', width: 1280, height: 800, desktop: true },
  ];
  checks.push(check('the canvas fills each screen shape in its safe area, unstretched', async () => {
    for (const shape of shapes) {
      const context = await browser.newContext(shape.desktop
        ? { viewport: { width: shape.width, height: shape.height } }
        : { ...phone, viewport: { width: shape.width, height: shape.height } });
      const page = await context.newPage();
      const insets = shape.insets || { top: 0, bottom: 0, left: 0, right: 0 };
      if (shape.insets) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: shape.insets });
      }
      await page.goto(base + 'index.html?no-offline');
      await started(page);
      await page.waitForTimeout(1500);
      const box = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const r = canvas.getBoundingClientRect();
        return { x: r.x, y: r.y, w: r.width, h: r.height, bw: canvas.width, bh: canvas.height,
                 vw: innerWidth, vh: innerHeight };
      });
      await page.screenshot({ path: path.join(shots, `shape-${shape.width}x${shape.height}.png`) });
      await context.close();
      const where = `${shape.name}: canvas ${JSON.stringify(box)}`;
      const safe = { x: insets.left, y: insets.top, w: box.vw - insets.left - insets.right,
                     h: box.vh - insets.top - insets.bottom };
      assert(Math.abs(box.w / box.h - 9 / 16) < 0.01, `${where} is not 9:16`);
      assert(Math.abs(box.bw / box.bh - box.w / box.h) < 0.01, `${where}: its drawing buffer is stretched`);
      assert(box.x >= safe.x - 0.5 && box.y >= safe.y - 0.5 && box.x + box.w <= safe.x + safe.w + 0.5 &&
             box.y + box.h <= safe.y + safe.h + 0.5, `${where} leaves the safe area`);
      assert(Math.abs(box.w - safe.w) < 1 || Math.abs(box.h - safe.h) < 1, `${where} does not fill the screen`);
      assert(Math.abs(box.x + box.w / 2 - (safe.x + safe.w / 2)) < 1, `${where} is not centred`);
    }
  }));

  // The browser's back (the phone's gesture) and Escape on Home, on a
  // popup and at the table; the page never leaves; then the exit
  // question's Exit closes the game and only then does back leave.
  checks.push(check('back button and Escape are the back key; only Exit leaves', async () => {
    const script = [
      '# needs: --test-mode --seed 3',
      'wait 4', 'expect scene Guide', 'key back', 'wait 1', 'expect scene Home',
      'screenshot out/mark-1.png', 'wait 2', 'expect text Choose a game',          // browser back on Home
      'screenshot out/mark-2.png', 'wait 2', 'expect popup Exit',                  // Escape on Home
      'screenshot out/mark-3.png', 'wait 2', 'expect popup none',                  // back on the popup
      'click Canvas/Pages/HomePage/Carrom', 'wait 0.8', 'click Canvas/PledgePanel/View/Content/Card0/Front/Play',
      'wait 15', 'expect scene Game',
      'screenshot out/mark-4.png', 'wait 2', 'expect popup SettingGame',           // back at the table
      'screenshot out/mark-5.png', 'wait 2', 'expect popup none',                  // Escape on the popup
    ].join('\n') + '\n';
    const context = await browser.newContext(phone);
    await context.addInitScript(injectScript('page-back.txt', script));
    const page = await context.newPage();
    await page.goto(base + 'index.html?no-offline&script=page-back.txt&args=' + encodeURIComponent('--test-mode --seed 3'));
    const entry = page.url();
    for (const [mark, act] of [['mark-1', 'back'], ['mark-2', 'Escape'], ['mark-3', 'back'], ['mark-4', 'back'],
                               ['mark-5', 'Escape']]) {
      await waitForMark(page, mark);
      if (act === 'back') await page.goBack({ waitUntil: 'commit', timeout: 3000 }).catch(() => {});
      else await page.keyboard.press('Escape');
      assert(page.url() === entry, `after ${act} at ${mark} the page is ${page.url()}`);
    }
    const outcome = await scriptOutcome(page);
    assert(outcome === 'script passed', outcome);
    await context.close();

    // Exit on the exit question: the page says the game has closed, and
    // only now does the browser's back leave it.
    const exitContext = await browser.newContext(phone);
    await exitContext.addInitScript(injectScript('page-exit.txt', [
      'wait 4', 'key back', 'wait 1', 'key back', 'wait 0.6', 'key back', 'wait 0.5', 'expect popup Exit',
      'click Canvas/PopupRoot/Exit/ExitGame', 'wait 1',
    ].join('\n') + '\n'));
    const exitPage = await exitContext.newPage();
    await exitPage.goto(base + 'icon.svg');
    await exitPage.goto(base + 'index.html?no-offline&script=page-exit.txt');
    await exitPage.waitForFunction(() => !document.getElementById('closed').hidden, null, { timeout: 60000 });
    await exitPage.screenshot({ path: path.join(shots, 'closed.png') });
    await exitPage.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await exitPage.waitForTimeout(300);
    assert(exitPage.url().endsWith('/icon.svg'), `back after Exit stays on ${exitPage.url()}`);
    await exitContext.close();
  }));

  // Browsers start sound only in a gesture. Headless chromium lets every
  // page play, whatever its autoplay policy, so the sound is held here as a
  // phone's browser holds it; the first touch must start it.
  checks.push(check('sound starts with the first touch', async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(base + 'index.html?no-offline');
    await started(page);
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, null, { timeout: 10000 });
    const held = await page.evaluate(async () => { await Module.SDL2.audioContext.suspend(); return Module.SDL2.audioContext.state; });
    assert(held === 'suspended', `the sound could not be held (${held})`);
    await page.touchscreen.tap(200, 450);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
    await context.close();
  }));

  checks.push(check('the manifest makes the page installable', async () => {
    const manifest = JSON.parse(readFileSync(path.join(build, 'carrom.webmanifest'), 'utf8'));
    for (const field of ['name', 'short_name', 'start_url', 'background_color', 'theme_color'])
      assert(manifest[field], `the manifest has no ${field}`);
    assert(manifest.display === 'standalone' || manifest.display === 'fullscreen', `display ${manifest.display}`);
    assert(manifest.orientation === 'portrait', `orientation ${manifest.orientation}`);
    const icons = manifest.icons || [];
    const big = (icon, size) => icon.sizes === 'any' ? icon.type === 'image/svg+xml'
                                                     : icon.sizes.split(' ').some((s) => Number(s.split('x')[0]) >= size);
    const purposes = (icon) => (icon.purpose || 'any').split(' ');
    assert(icons.some((i) => purposes(i).includes('any') && big(i, 512) && big(i, 192)), 'no icon of 192 and 512');
    assert(icons.some((i) => purposes(i).includes('maskable')), 'no maskable icon');
    for (const icon of icons) assert((await fetch(base + icon.src)).ok, `the icon ${icon.src} is not served`);
  }));

  // The service worker keeps every file of the build under the build's
  // name; a second start without a network still starts the game.
  checks.push(check('the game starts offline after the first visit, from this build\'s cache', async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(base + 'index.html');
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 9;
    }, null, { timeout: 30000, polling: 200 });
    const kept = await page.evaluate(async () => {
      const name = (await caches.keys())[0];
      const files = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.replace(/^\//, ''));
      return { name, files };
    });
    assert(/^carrom-[0-9a-f]{16}$/.test(kept.name), `the cache is named "${kept.name}", not for the build`);
    const source = readFileSync(path.join(build, 'service-worker.js'), 'utf8');
    assert(source.includes(kept.name), 'the cache is not the served worker\'s');
    for (const file of ['', 'index.html', 'loader.js', 'input.js', 'carrom.js', 'carrom.wasm', 'carrom.data',
                        'carrom.webmanifest', 'icon.svg'])
      assert(kept.files.includes(file), `the cache lacks "${file || './'}"`);
    await context.setOffline(true);
    await page.reload();
    await started(page);
    await page.waitForTimeout(1000);
    const title = await page.title();
    assert(!title.startsWith('Carrom: '), `offline: ${title}`);
    await page.screenshot({ path: path.join(shots, 'offline.png') });
    await context.close();
  }));

  // Asked only when the player turns reminders on: not at the start, not
  // when turning them off.
  checks.push(check('reminders ask for notifications only when turned on', async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => {
      window.carromAsked = 0;
      const fake = function () {};
      fake.permission = 'default';
      fake.requestPermission = () => { ++window.carromAsked; fake.permission = 'granted'; return Promise.resolve('granted'); };
      window.Notification = fake;
    });
    await context.addInitScript(injectScript('page-reminders.txt', [
      'wait 4', 'key back', 'wait 1', 'key back', 'wait 0.6', 'click Canvas/TopBar/Settings', 'wait 0.5',
      'screenshot out/mark-1.png', 'wait 1',
      'click Canvas/PopupRoot/SettingHome/Notification', 'wait 0.2', 'screenshot out/mark-2.png', 'wait 1',
      'click Canvas/PopupRoot/SettingHome/Notification', 'wait 0.2', 'screenshot out/mark-3.png', 'wait 1',
    ].join('\n') + '\n'));
    const page = await context.newPage();
    await page.goto(base + 'index.html?no-offline&script=page-reminders.txt');
    const asked = [];
    for (const mark of ['mark-1', 'mark-2', 'mark-3']) {
      await waitForMark(page, mark);
      asked.push(await page.evaluate(() => window.carromAsked));
    }
    assert(asked.join() === '0,0,1', `asked at the start, after off, after on: ${asked.join()}`);
    assert((await scriptOutcome(page)) === 'script passed', await page.title());
    await context.close();
  }));

  // A Hindi phone: the browser's languages, nothing else, pick Hindi.
  checks.push(check('a browser in Hindi starts the game in Hindi', async () => {
    const context = await browser.newContext({ ...phone, locale: 'hi-IN' });
    const page = await context.newPage();
    await page.goto(base + 'index.html?no-offline&script=hindi.txt&args=' + encodeURIComponent('--test-mode --seed 3'));
    const outcome = await scriptOutcome(page, 180);
    assert(outcome === 'script passed', outcome);
    await context.close();
  }));

  // Support mail as a mailto: link followed in place, privacy in a new tab;
  // analytics lines in the console, their file in the data folder.
  checks.push(check('support mail and privacy are asked of the browser; analytics reach the console', async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => {
      window.carromOpened = [];
      window.open = (url, target) => { window.carromOpened.push(target + ' ' + url); return null; };
      HTMLAnchorElement.prototype.click = function () { window.carromOpened.push('link ' + this.href); };
    });
    const page = await context.newPage();
    const analytics = [];
    page.on('console', (m) => { if (m.text().startsWith('analytics {')) analytics.push(m.text()); });
    await page.goto(base + 'index.html?no-offline&script=settings-home.txt');
    const outcome = await scriptOutcome(page);
    assert(outcome === 'script passed', outcome);
    const opened = await page.evaluate(() => window.carromOpened);
    assert(opened.some((o) => /^link mailto:/.test(o)), `no mailto: link followed: ${JSON.stringify(opened)}`);
    assert(opened.some((o) => /^_blank https?:/.test(o)), `no page opened in a new tab: ${JSON.stringify(opened)}`);
    assert(analytics.length > 0, 'no analytics line in the console');
    JSON.parse(analytics[0].slice('analytics '.length));
    const size = await page.evaluate(() => Module.FS.stat('/data/analytics.jsonl').size);
    assert(size > 0, 'analytics.jsonl is empty in the data folder');
    await context.close();
  }));

  await Promise.all(checks);
  await browser.close();
} finally {
  server.kill();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
