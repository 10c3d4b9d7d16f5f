#!/usr/bin/env bash
# Plays the real program in a real window with real input. Run it under xvfb-run: window.sh PROGRAM
set -euo pipefail
program=$1
documents=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$documents"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

# The analytics file is how this script learns what the game is doing.
echo '{"analytics_key": "test"}' >"$documents/settings.json"

launch() {
    "$program" --data-dir "$documents" --lang en >"$documents/out.txt" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name VaskBimbles)
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3; }

# Repeats some input until it has had its effect, since a busy machine may be anywhere in a change of scene.
insist() {
    local input=$1 done=$2
    for _ in {1..120}; do
        "$input" 2>/dev/null || true
        ! "$done" || return 0
    done
    echo "no $done after $input" >&2
    return 1
}

close() { kill -TERM "$game" && wait "$game"; }

# Only the first launch shows the intro, which is long.
launched() { grep -qs startApp "$documents/analytics.jsonl"; }
pause() { sleep 0.3; }
launch
insist pause launched
close

# The window is shrunk to three quarters, with margins of 100 at the sides: the logo, then the map's first level.
press_play() { click 484 190 && click 278 272; }
level_started() { grep -qs startLevel "$documents/analytics.jsonl"; }
launch
xdotool windowsize --sync "$window" 968 576
insist press_play level_started
close

# On the home screen, Escape asks whether to quit, and its ✓ closes the window within a second.
ask_to_quit() { xdotool windowfocus "$window" key Escape sleep 0.3; }
asked() { grep -qs "ANDROID BACK" "$documents/out.txt"; }
shown() { xdotool search --onlyvisible --name VaskBimbles >/dev/null; }
exited() { ! kill -0 "$game" 2>/dev/null; }
launch
insist ask_to_quit asked
sleep 1.5 # The question's first showing decodes its pictures, which takes a while under the sanitizers.
xdotool mousemove --window "$window" 615 574 click 1
clicked=$(date +%s%N)
while shown && (($(date +%s%N) - clicked < 1000000000)); do
    sleep 0.05
done
if shown; then
    echo "the window stays after the quit question's ✓" >&2
    exit 1
fi
insist pause exited
wait "$game"
game=
