#!/usr/bin/env bash
# The browser build's tests (build/web, from `make web`) in Debian's chromium
# at a phone's size: first every flow script (tests/web/run-flows.mjs), then
# each browser test file listed below. Installs chromium, node and npm when
# missing (as scripts/install-deps.sh does), and the browser driver from
# tests/web/package-lock.json (playwright-core, which downloads no browser of
# its own).
#
# Usage: scripts/web-test.sh [--build DIR] [--lang en,hi] [--jobs N] [--timeout SECONDS] [SCRIPT.txt ...]
#   Without script names: every flow script in both languages, then the test
#   files. With names: only those scripts.
# Prints "N passed, N failed" over the flows and the test files; the exit
# status is non-zero when any of them failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Browser test files run after the flows, in this order: each is
# `node FILE --build DIR` and fails with a non-zero exit status.
test_files=(
  tests/web/page-checks.mjs
  tests/web/persistence.mjs
)

build="$root/build/web"
flow_args=()
names=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    --lang | --jobs | --timeout) flow_args+=("$1" "$2"); shift 2 ;;
    --*) echo "web-test: unknown option $1 (known: --build DIR, --lang, --jobs N, --timeout SECONDS)" >&2; exit 2 ;;
    *) flow_args+=("$1"); names=1; shift ;;
  esac
done
[ -f "$build/index.html" ] || { echo "web-test: no browser build in $build (make web builds it)" >&2; exit 2; }

# ---- Debian packages: the browser, node and npm ----------------------------
missing=()
if ! command -v chromium >/dev/null 2>&1 && [ -z "${CARROM_CHROMIUM:-}" ]; then missing+=(chromium); fi
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The browser tests need Debian packages: ${missing[*]}. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ---- The browser driver, exactly as the lock file pins it ------------------
cd "$root/tests/web"
wanted="$(node -e 'console.log(require("./package-lock.json").packages["node_modules/playwright-core"].version)')"
have="$(node -e 'try { console.log(require("./node_modules/playwright-core/package.json").version) } catch { console.log("") }')"
if [ "$have" != "$wanted" ]; then
  echo "Installing the browser driver (playwright-core $wanted, from tests/web/package-lock.json)"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi

# ---- The tests -------------------------------------------------------------
passed=0
failed=0
failures=()
run() {
  local label="$1"; shift
  local start=$SECONDS
  if "$@"; then
    passed=$((passed + 1))
    echo "== $label passed ($((SECONDS - start)) s)"
  else
    failed=$((failed + 1))
    failures+=("$label")
    echo "== $label FAILED ($((SECONDS - start)) s)"
  fi
}

run "flows" node run-flows.mjs --build "$build" "${flow_args[@]}"
if [ "$names" -eq 0 ]; then
  for file in "${test_files[@]}"; do
    run "$file" node "$root/$file" --build "$build"
  done
fi

[ ${#failures[@]} -eq 0 ] || echo "failed: ${failures[*]}"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
