#!/usr/bin/env bash
# START and LOAD_FILE as a user meets them: the error box, a refused map, a named pipe, a good
# map after them.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/play"
# SDL is no library the game needs at start: it is loaded after the window shows, and only for
# sound, the guide or a game pad the kernel lists.
! ldd "$game" | grep -q libSDL2 || fail "the game links SDL: it is mapped before the first picture"
start_program "$game" "$work/play" 'Quorvel！'
top=$(client_top)
if ! grep -qs . /proc/bus/input/devices; then  # a machine with no input device has no pad
    sleep 1
    ! grep -q libSDL2 "/proc/$program_pid/maps" || fail "SDL was loaded with no pad and no sound"
fi

# START with no map02.wad: the error box, captioned with the application title.
open_menu 1
keys Down Down Return
box=$(wait_for_window 'Quorvel ！') || fail "no error box for a missing map02.wad"
close_box "$box"
no_window 'Quorvel ！' || fail "the error box did not close"
program_running || fail "the game ended after the error box"

# START with a map whose enemies can never be placed: refused, nothing starts.
write_map "$work/play/map02.wad" 0 '#####' '#...#'
open_menu 1
keys Down Down Return
box=$(wait_for_window 'Quorvel ！') || fail "no message for a refused map"
close_box "$box"
shot
[ "$(pixel 400 $((top + 200)))" = 0000FF ] || fail "a refused map showed the lives bar"

# START with map02.wad a named pipe: refused at once with its reason, never waiting for a writer.
rm "$work/play/map02.wad"
mkfifo "$work/play/map02.wad"
open_menu 1
keys Down Down Return
box=$(wait_for_window 'Quorvel ！') || fail "no message for a named pipe"
close_box "$box"
no_window 'Quorvel ！' || fail "the box for the pipe did not close"
program_running || fail "the game ended after the pipe"
rm "$work/play/map02.wad"

# START with a good map: the lives bar shows and the map area is covered with wall tiles.
write_map "$work/play/map02.wad" 3 \
    '#############' '#...........#' '#.#########.#' '#...........#' '#.#########.#' '#...........#'
open_menu 1
keys Down Down Return
sleep 0.5
no_window 'Quorvel ！' || fail "a good map brought a message"
shot
[ "$(pixel 400 $((top + 204)))" != 0000FF ] || fail "no lives bar after START"
[ "$(pixel 332 $((top + 5)))" = F8FCF8 ] || fail "no wall tile at the map's corner"
[ "$(pixel 339 $((top + 12)))" = 808080 ] || fail "the wall tile's grey corner is missing"
[ "$(pixel $((332 + 28 * 8 + 7)) $((top + 5 + 20 * 8 + 7)))" = 808080 ] || fail "the last tile"
[ "$(pixel $((332 + 29 * 8)) $((top + 5)))" = 0000FF ] || fail "tiles beyond the map"
program_running || fail "the game is not running"

# Sound asked for: SDL is loaded once the window shows.
kill "$program_pid"
SDL_AUDIODRIVER=dummy start_program "$game" "$work/play" 'Quorvel！' --sound
for _ in $(seq 50); do grep -q libSDL2 "/proc/$program_pid/maps" && break; sleep 0.1; done
grep -q libSDL2 "/proc/$program_pid/maps" || fail "SDL was not loaded for the sound asked for"
program_running || fail "the game with sound is not running"
echo "game_start: passed"
