#!/bin/sh
# The share of one core the game takes on an idle match table in a real
# window: the player's turn, nothing moving, no input. The window is opened
# under Xvfb (Debian's xvfb package), so no display is needed; the figure is
# the process's CPU time over ten seconds of the turn, read from /proc.
#
#   bench/idle_window.sh [CARROM] [WxH]     (defaults: build/play/carrom 540x960)
set -eu
carrom=${1:-build/play/carrom}
window=${2:-540x960}
command -v xvfb-run > /dev/null || { echo "idle_window: needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }
[ -x "$carrom" ] || { echo "idle_window: no game at $carrom (make build)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1200x2000x24" \
  sh -c 'echo $$ > "$1/pid"; exec "$2" --data-dir "$1/data" --scene Game --mode carrom --level 20 --window "$3"' \
  idle "$work" "$carrom" "$window" > "$work/log" 2>&1 &
runner=$!
sleep 1
pid=$(cat "$work/pid")
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# The opening notice and tip fade within six seconds; the turn lasts thirty.
sleep 7
before=$(cpu)
sleep 10
after=$(cpu)
kill "$pid"
wait "$runner" || true
ticks=$(getconf CLK_TCK)
echo "idle table, window $window: $(echo "$before $after $ticks" | awk '{printf "%.3f", ($2 - $1) / $3 / 10}') of a core"
