#!/usr/bin/env bash
# Plays flow scripts in the browser build (build/web, from `make web`) in
# Debian's chromium at a phone's size, through tests/web/run-flows.mjs.
# Installs chromium when missing (as scripts/install-deps.sh does), and the
# browser driver from tests/web/package-lock.json (playwright-core, which
# downloads no browser of its own).
#
# Usage: scripts/web-test.sh [--lang en,hi] [SCRIPT.txt ...]   (default: every script, both languages)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if ! command -v chromium >/dev/null 2>&1 && [ -z "${CARROM_CHROMIUM:-}" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The browser tests need Debian's chromium. Install it with:" >&2
    echo "  sudo apt-get install -y chromium" >&2
    exit 1
  fi
  echo "Installing: chromium"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends chromium
fi
command -v node >/dev/null 2>&1 || { echo "web-test: node is needed (apt-get install nodejs npm)" >&2; exit 1; }

cd "$root/tests/web"
if [ ! -d node_modules/playwright-core ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
# Every part runs, whatever an earlier one found; the status says whether all passed.
status=0
node run-flows.mjs --build "$root/build/web" "$@" || status=1
node page-checks.mjs --build "$root/build/web" || status=1
node persistence.mjs --build "$root/build/web" || status=1
exit $status
