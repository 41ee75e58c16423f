#!/usr/bin/env bash
# The screens sheet: plays every flow script under docs/scripts/ (as the
# flow tests do, each on a fresh data folder) and tiles every screenshot
# they wrote into one picture per language, each screenshot with its
# script and file name under it, so that every screen can be reviewed at a
# glance.
#
#   tools/screens.sh [--build DIR] [--out DIR]
#
# A script runs in English and, unless its needs line fixes its language,
# once more with LANG=hi_IN.UTF-8; a script that fixes it (say to Hindi)
# goes into the sheet of that language. Writes DIR/sheet-en.png and
# DIR/sheet-hi.png, with the screenshots themselves under DIR/shots-en/
# and DIR/shots-hi/SCRIPT/. Defaults: the game of build/play, output to
# build/screens. A script that fails is named and the rest still run;
# the exit status is then 1.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/play"
out="$root/build/screens"
usage() {
  echo "usage: tools/screens.sh [--build DIR] [--out DIR]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --build) [ $# -ge 2 ] || usage; build="$2"; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out="$2"; shift 2 ;;
    *) usage ;;
  esac
done
runner="$root/tests/flows/run-flow.sh"
carrom="$build/carrom"
sheet="$build/carrom-contact-sheet"
for tool in "$carrom" "$sheet"; do
  [ -x "$tool" ] || { echo "screens: no $(basename "$tool") at \"$tool\" (make build first)" >&2; exit 2; }
done

rm -rf "$out/shots-en" "$out/shots-hi"
mkdir -p "$out"
kept="$(mktemp -d "${TMPDIR:-/tmp}/carrom-screens.XXXXXX")"
trap 'rm -rf "$kept"' EXIT
failed=0

# Plays SCRIPT in LANGUAGE and files its screenshots under shots-SHEET/NAME/.
play() {
  local script="$1" language="$2" sheet_language="$3"
  local name
  name="$(basename "$script" .txt)"
  rm -rf "$kept/run"
  echo "== $name in $language"
  if ! bash "$runner" --lang "$language" --keep "$kept/run" "$carrom" "$script"; then
    failed=1
  fi
  [ -d "$kept/run" ] || return 0
  mkdir -p "$out/shots-$sheet_language/$name"
  find "$kept/run" -type f -name '*.png' -exec cp {} "$out/shots-$sheet_language/$name/" \;
}

start=$SECONDS
for script in "$root"/docs/scripts/*.txt; do
  if fixed="$(bash "$runner" --fixes-language "$script")"; then
    case "$fixed" in hi*) play "$script" "$fixed" hi ;; *) play "$script" "$fixed" en ;; esac
  else
    play "$script" en_US.UTF-8 en
    play "$script" hi_IN.UTF-8 hi
  fi
done

for language in en hi; do
  if [ -d "$out/shots-$language" ] && [ -n "$(find "$out/shots-$language" -name '*.png' -print -quit)" ]; then
    "$sheet" --screens "$out/shots-$language" --out "$out/sheet-$language.png" || failed=1
  else
    echo "screens: no screenshots in $language"
  fi
done
echo "screens: done in $((SECONDS - start)) s"
exit "$failed"
