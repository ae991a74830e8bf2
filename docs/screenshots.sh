#!/usr/bin/env bash
# Renders README's screenshots into docs/: the menu, the fighter selection, a run with a
# technique under way and a boss duel. The run and the duel are the seeded bot's own game, so the
# moments are found in its event trace first and then rendered at exactly those frames.
#   docs/screenshots.sh            (uses build/release/app/dashblade, building it when missing)
#   DASHBLADE=path/to/dashblade docs/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
game=${DASHBLADE:-build/release/app/dashblade}
[ -x "$game" ] || ./run build
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DASH_SOFTWARE_RENDER=1
seed=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first frame of an event in the bot's trace.
first_frame() {
  grep -m1 "\"event\":\"$1\"" "$work/trace.jsonl" | sed -E 's/^\{"frame":([0-9]+).*/\1/'
}

"$game" --headless --bot --seed "$seed" --seconds 400 --trace "$work/trace.jsonl" >/dev/null
technique=$(first_frame technique_started)
boss=$(first_frame boss_encounter)
[ -n "$technique" ] && [ -n "$boss" ] || { echo "screenshots: the bot's run met no technique or no boss" >&2; exit 1; }

# The menu and the selection on a first launch's save.
"$game" --screenshot docs/menu.png --frames 90 --data-dir "$work/menu"
"$game" --screenshot docs/selection.png --frames 90 --panel select --data-dir "$work/select"
# The technique a third of a second into its cast; the duel with its arrows up.
"$game" --screenshot docs/technique.png --bot --seed "$seed" --frames $((technique + 20))
"$game" --screenshot docs/boss.png --bot --seed "$seed" --frames $((boss + 6))
echo "screenshots: docs/menu.png docs/selection.png docs/technique.png (frame $((technique + 20))) docs/boss.png (frame $((boss + 6)))"
