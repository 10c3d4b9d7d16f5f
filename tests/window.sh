#!/usr/bin/env bash
# Plays the real program in a real window with real input. Run it under xvfb-run: window.sh PROGRAM SERVER
# SERVER is the web server of the tests, which prints each request that it answers.
set -euo pipefail
program=$1
serve=$2
documents=$(mktemp -d)
game=
server=
clean_up() {
    local process
    for process in $game $server; do kill "$process" 2>/dev/null || true; done
    rm -rf "$documents"
}
trap clean_up EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

# The analytics file is how this script learns what the game is doing.
settings() { echo "{\"analytics_key\": \"test\"$1}" >"$documents/settings.json"; }
settings ""

top_windows() { xdotool search --onlyvisible --maxdepth 1 "" 2>/dev/null | sort || true; }

launch() {
    "${1:-$program}" --data-dir "$documents" --lang en >"$documents/out.txt" 2>"$documents/stderr" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name VaskBimbles)
    windows_before=$(top_windows)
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

# Answers every request with FILE, or with a success, and notes the requests in $documents/requests.
start_server() {
    "$serve" "$@" >"$documents/requests" &
    server=$!
    timeout 10 bash -c "until [[ -s '$documents/requests' ]]; do sleep 0.1; done"
    settings ", \"server\": \"$(head -1 "$documents/requests")\""
}
stop_server() {
    kill "$server" && wait "$server" || true
    server=
    settings ""
}
asked() { grep -qs "$1" "$documents/requests"; }

# A message box has no name: it is the window that was not there at the launch. Return presses its button, and the
# game then ends, which under the sanitizers may take a while.
close_box() {
    local box
    box=$(comm -13 <(echo "$windows_before") <(top_windows) | head -1)
    if [[ -n $box ]]; then
        xdotool windowfocus "$box" key Return sleep 0.3
        box_closed=yes
    fi
    [[ -n $box_closed ]] && exited
}
exited() { ! kill -0 "$game" 2>/dev/null; }
boxed_and_failed() {
    box_closed=
    insist pause close_box
    local status=0
    wait "$game" || status=$?
    game=
    ((status != 0))
}

# Only the first launch shows the intro, which is long.
launched() { grep -qs startApp "$documents/analytics.jsonl"; }
pause() { sleep 0.3; }
launch
insist pause launched
close

# The window is shrunk to three quarters, with margins of 100 at the sides: the logo, then the map's first level.
# The server's answer to the version check, nested 60,000 deep, must leave the home screen running.
press_play() { click 484 190 && click 278 272; }
level_started() { grep -qs startLevel "$documents/analytics.jsonl"; }
nested="$documents/shop.xml"
{
    echo '<main available_version="99">'
    for _ in {1..60000}; do echo -n '<a>'; done
    for _ in {1..60000}; do echo -n '</a>'; done
    echo '</main>'
} >"$nested"
start_server "$nested"
launch
xdotool windowsize --sync "$window" 968 576
version_asked() { asked "GET /mobile/shop.xml"; }
insist pause version_asked
insist press_play level_started
close
stop_server

# On the home screen, Escape asks whether to quit, and its ✓ closes the window within a second.
ask_to_quit() { xdotool windowfocus "$window" key Escape sleep 0.3; }
quit_asked() { grep -qs "ANDROID BACK" "$documents/out.txt"; }
shown() { xdotool search --onlyvisible --name VaskBimbles >/dev/null; }
launch
insist ask_to_quit quit_asked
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

# A fatal signal prints the stack at once, as offsets into the files of code. Its report waits in the documents folder,
# in place of whatever stood there, a link to the save included; the next launch names the stack and sends it to the
# server and to the analytics, once.
launches() { grep -cs startApp "$documents/analytics.jsonl" || true; }
relaunch() {
    local before
    before=$(launches)
    launch
    started() { (($(launches) > before)); }
    insist pause started
}
ln -s data.db "$documents/crash.txt"
relaunch
kill -SEGV "$game"
status=0
wait "$game" || status=$?
game=
((status == 128 + $(kill -l SEGV)))
grep -q "^SIGSEGV: Segmentation fault" "$documents/stderr"
grep -q "^#0 .*+0x[0-9a-f]* (build id [0-9a-f]*)$" "$documents/stderr"
[[ -f $documents/crash.txt && ! -L $documents/crash.txt ]]
[[ $(head -c 15 "$documents/data.db") == "SQLite format 3" ]]
start_server
relaunch
signal_reported() { grep -qs '"crash".*SIGSEGV.*Stack trace.*SdlBackend' "$documents/analytics.jsonl" && asked "POST /json/mobile/LogError"; }
insist pause signal_reported
close
relaunch
asked_twice() { (($(grep -c "GET /mobile/shop.xml" "$documents/requests") == 2)); }
insist pause asked_twice
close
stop_server
(($(grep -c '"crash".*SIGSEGV' "$documents/analytics.jsonl") == 1))
(($(grep -c "POST /json/mobile/LogError charset=iso&msg=SIGSEGV%3A%20Segmentation%20fault" "$documents/requests") == 1))

# A damaged copy of the game, which lacks the first level: opening it reports the crash to the server and to the
# analytics, and shows the error in a box before the game ends.
copy="$documents/copy"
mkdir "$copy"
cp "$program" "$copy/"
cp -r --symbolic-link "$(readlink -f "$(dirname "$program")/assets")" "$copy/assets"
rm "$copy/assets/xml/level_1-1.xml"
start_server
launch "$copy/$(basename "$program")"
xdotool windowsize --sync "$window" 968 576
crashed() { grep -qs '"crash".*level_1-1.xml: cannot be read' "$documents/analytics.jsonl"; }
reported() { asked "POST /json/mobile/LogError charset=iso&msg=.*level_1-1.xml%3A%20cannot%20be%20read"; }
insist press_play crashed
insist pause reported
boxed_and_failed
grep -q "level_1-1.xml: cannot be read" "$documents/stderr"
stop_server

# A FIFO in place of the save's journal would hold SQLite for good: it is set aside, and the home screen shows.
mkfifo "$documents/data.db-journal"
relaunch
home_drawn() { grep -qs "startApp" "$documents/analytics.jsonl" && [[ -p $documents/data.db-journal.old1 ]]; }
insist pause home_drawn
close

# Started without its standard descriptors, the game puts /dev/null under them, not its display connection.
"$program" --data-dir "$documents" --lang en <&- >&- 2>&- &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name VaskBimbles)
for descriptor in 0 1 2; do [[ $(readlink "/proc/$game/fd/$descriptor") == /dev/null ]]; done
close

# A settings file that cannot be used, here a link to a FIFO, is left as it is and the game goes on without it.
mv "$documents/settings.json" "$documents/settings.kept"
mkfifo "$documents/fifo"
ln -s fifo "$documents/settings.json"
launch
without_settings() { grep -qs "settings.json: cannot be read: it is a FIFO.*goes on without it" "$documents/out.txt"; }
insist pause without_settings
close
[[ -L $documents/settings.json ]]
rm "$documents/settings.json"
mv "$documents/settings.kept" "$documents/settings.json"

# A refusal at start-up is shown in a box too.
: >"$documents/not-a-folder"
windows_before=$(top_windows)
"$program" --data-dir "$documents/not-a-folder" >/dev/null 2>"$documents/stderr" &
game=$!
boxed_and_failed
grep -q "vaskbimbles: .*not-a-folder: " "$documents/stderr"
