// What every browser test here needs before its first page: the browser to
// drive, a free port on 127.0.0.1 for the page's server, and the wait until
// that server answers.
import { accessSync, constants } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';

function isExecutable(file) {
  try { accessSync(file, constants.X_OK); return true; } catch { return false; }
}

// CARROM_CHROMIUM names the browser; else Debian's chromium on PATH.
export function chromiumPath() {
  const named = process.env.CARROM_CHROMIUM;
  if (named) {
    if (!isExecutable(named)) throw new Error(`CARROM_CHROMIUM=${named} is not an executable file`);
    return named;
  }
  for (const dir of (process.env.PATH || '').split(':').filter(Boolean)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (isExecutable(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or set CARROM_CHROMIUM)');
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
  });
}

// Waits up to 20 s for the page's server to answer at url; a server process
// given as the second argument that stops meanwhile ends the wait at once.
export async function waitForServer(url, server) {
  for (let i = 0; i < 200; ++i) {
    if (server && server.exitCode !== null) throw new Error(`the page's server stopped (exit status ${server.exitCode})`);
    try { if ((await fetch(url)).ok) return; } catch { /* not yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the page's server did not answer at ${url} within 20 s`);
}
