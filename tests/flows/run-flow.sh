#!/usr/bin/env bash
# Plays one flow script as a player's first start meets it: the game runs
# headless on a fresh, empty data folder, from a fresh working folder (so
# `screenshot out/x.png` lands there), and the script passes when the game
# exits 0.
#
#   tests/flows/run-flow.sh [--lang LANG] [--keep DIR] CARROM SCRIPT
#   tests/flows/run-flow.sh --fixes-language SCRIPT
#
# The script's first comment line may say what it needs:
#
#   # needs: LANG=hi_IN.UTF-8 --seed 4 --test-mode
#
# Words of the form NAME=VALUE before the first option set the game's
# environment; the rest are added to its command line. Words are split at
# blanks (no quoting). The runner gives --headless, --data-dir and --script
# itself, so the needs line may not.
#
# The run is in English (LANG=en_US.UTF-8, no LC_ALL, LC_MESSAGES or
# LANGUAGE), or in the language --lang names, unless the needs line sets one
# of those itself; it is offline (CARROM_OFFLINE=1) unless the needs line
# says otherwise. --keep DIR copies every PNG the run wrote into DIR, under
# the same relative paths. --fixes-language prints the language the script's
# needs line sets and exits 0, or exits 1 when it sets none.
#
# Exit status: the game's (2 also for a needs line or usage that is wrong).
# A failed run keeps its folders and names them, for a look at what it left.
set -uo pipefail

usage() {
  echo "usage: run-flow.sh [--lang LANG] [--keep DIR] CARROM SCRIPT | --fixes-language SCRIPT" >&2
  exit 2
}

lang="en_US.UTF-8"
keep=""
fixes_language=0
while [ $# -gt 0 ]; do
  case "$1" in
    --lang) [ $# -ge 2 ] || usage; lang="$2"; shift 2 ;;
    --keep) [ $# -ge 2 ] || usage; keep="$2"; shift 2 ;;
    --fixes-language) fixes_language=1; shift ;;
    -*) usage ;;
    *) break ;;
  esac
done
if [ "$fixes_language" = 1 ]; then
  [ $# -eq 1 ] || usage
  script="$1"
else
  [ $# -eq 2 ] || usage
  carrom="$1"
  script="$2"
fi
name="$(basename "$script")"
fail() {
  echo "flow $name: $1" >&2
  exit 2
}
[ -f "$script" ] || fail "no script file at \"$script\""

# The needs line: the first line that is a comment, when it starts "needs:".
needs_line=""
while IFS= read -r line || [ -n "$line" ]; do
  trimmed="${line#"${line%%[![:space:]]*}"}"
  case "$trimmed" in
    "#"*)
      body="${trimmed#\#}"
      body="${body#"${body%%[![:space:]]*}"}"
      case "$body" in needs:*) needs_line="${body#needs:}" ;; esac
      break
      ;;
  esac
done <"$script"

assignments=()
options=()
read -r -a words <<<"$needs_line"
for word in "${words[@]}"; do
  if [ ${#options[@]} -eq 0 ] && [[ "$word" =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; then
    assignments+=("$word")
  else
    case "$word" in
      --headless | --data-dir | --data-dir=* | --script | --script=*)
        fail "the needs line may not give $word: the runner gives it" ;;
    esac
    options+=("$word")
  fi
done

fixed_language=""
for assignment in "${assignments[@]}"; do
  case "${assignment%%=*}" in
    LANG | LC_ALL | LC_MESSAGES | LANGUAGE) [ -n "$fixed_language" ] || fixed_language="${assignment#*=}" ;;
  esac
done
if [ "$fixes_language" = 1 ]; then
  [ -n "$fixed_language" ] || exit 1
  echo "$fixed_language"
  exit 0
fi

[ -x "$carrom" ] || fail "no game to run at \"$carrom\""
script_path="$(cd "$(dirname "$script")" && pwd)/$name"
carrom_path="$(cd "$(dirname "$carrom")" && pwd)/$(basename "$carrom")"
data="$(mktemp -d "${TMPDIR:-/tmp}/carrom-flow-data.XXXXXX")"
work="$(mktemp -d "${TMPDIR:-/tmp}/carrom-flow-work.XXXXXX")"

environment=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE -u CARROM_DATA_DIR "LANG=$lang" "CARROM_OFFLINE=1"
  "SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}" "SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}" "${assignments[@]}")
command=("$carrom_path" --headless --data-dir "$data" --script "$script_path" "${options[@]}")

(cd "$work" && env "${environment[@]}" "${command[@]}")
status=$?

if [ -n "$keep" ]; then
  mkdir -p "$keep" && keep="$(cd "$keep" && pwd)"
  (cd "$work" && find . -type f -name '*.png' -print0 | while IFS= read -r -d '' shot; do
    mkdir -p "$keep/$(dirname "$shot")" && cp "$shot" "$keep/$shot"
  done)
fi

if [ "$status" -ne 0 ]; then
  echo "flow $name: the game exited with status $status" >&2
  echo "  ran: (cd $work && env ${environment[*]} ${command[*]})" >&2
  echo "  its data folder and working folder are kept: $data $work" >&2
  exit "$status"
fi
shots="$(find "$work" -type f -name '*.png' | wc -l)"
rm -rf "$data" "$work"
echo "flow $name: passed ($shots screenshots)"
