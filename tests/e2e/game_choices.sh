#!/usr/bin/env bash
# What a player may ask of the real game beyond its default: choices kept for the next start
# (and forgotten again when keeping is off), P holding the game, F11 filling the screen with
# the pause mark over the whole view, Ctrl+Q.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/maps"
rows=('#############################')
for _ in $(seq 19); do rows+=('#...........................#'); done
rows+=('#############################')
write_map "$work/maps/open.wad" 0 "${rows[@]}"
conf="$XDG_CONFIG_HOME/mazegame/mazegame.conf"
wall_tile=F8FCF8 blue=0000FF

quit_game() {
    open_menu 1
    keys Up Return
    for _ in $(seq 40); do program_running || return 0; sleep 0.1; done
    fail "EXIT did not end the game"
}

# Keeping on, then 極速, ２００×２００ and the map shown.
start_program "$game" "$work/maps" 'Quorvel！'
top=$(client_top)
open_menu 2 && keys Up Up Up Up Up Up Up Return  # 設定を記憶する, above the sound items
open_menu 2 && keys Down Down Right Up Return   # 敵キャラのスピード → 極速
open_menu 2 && keys Down Down Down Right Down Return  # ウインドーサイズ → ２００×２００
open_menu 2 && keys Down Return                 # マップ非表示, unticked: the map shows
sleep 0.3
for line in keep=true enemySpeed=5 viewSize=1 mapShown=true; do
    grep -qx "$line" "$conf" || fail "the settings file lacks $line: $(cat "$conf")"
done
quit_game

# The next start comes back as chosen: the map (all wall before a game) at x 232, beside the
# 200 x 200 view.
start_program "$game" "$work/maps" 'Quorvel！'
top=$(client_top)
shot
[ "$(pixel 232 $((top + 5)))" = $wall_tile ] || fail "no map at 232 after the kept start"
[ "$(pixel 340 $((top + 5)))" = $wall_tile ] || fail "the map is not shown after the kept start"
# Keeping off again: the next start is the default one.
open_menu 2 && keys Up Up Up Up Up Up Up Return
sleep 0.3
grep -qx keep=false "$conf" || fail "keeping did not turn off: $(cat "$conf")"
# A write that cannot be made is told in one line each time and the game goes on, the file
# as it was: here a folder has taken the settings file's name.
mv "$conf" "$work/kept.conf" && mkdir "$conf"
open_menu 2 && keys Up Up Up Up Up Up Return  # 最小化したら一時停止 ticked: a write
open_menu 2 && keys Up Up Up Up Up Up Return  # and unticked again
sleep 0.3
[ "$(grep -cx "$conf: not a plain file; not written" "$work/program.log")" = 2 ] ||
    fail "the failed writes were not told once each: $(cat "$work/program.log")"
program_running || fail "the game ended after a failed write"
rmdir "$conf" && mv "$work/kept.conf" "$conf"
quit_game
start_program "$game" "$work/maps" 'Quorvel！'
top=$(client_top)
shot
[ "$(pixel 232 $((top + 5)))" = $blue ] && [ "$(pixel 340 $((top + 5)))" = $blue ] ||
    fail "with keeping off the start is not the default one"
quit_game

# P holds the game: the caption says so and the pad moves nothing; P again resumes.
start_program "$game" "$work/maps" '\[1\] -> \[513\]' "$work/maps/open.wad"
keys p
sleep 0.3
[ "$(title)" = '[1] -> [513] [一時停止中]' ] || fail "P did not hold the game: $(title)"
for _ in 1 2 3 4; do pad 8 6; done  # two seconds of the pad
[ "$(title)" = '[1] -> [513] [一時停止中]' ] || fail "the pad moved the held game: $(title)"
keys p
sleep 0.3
[ "$(title)" = '[1] -> [513]' ] || fail "P did not resume the game: $(title)"
for _ in 1 2 3 4; do
    pad 8
    [ "$(title)" != '[1] -> [513]' ] && break
    pad 6
done
[ "$(title)" != '[1] -> [513]' ] || fail "the resumed game does not move"
quit_game

# F11, under a window manager that offers full screen: the full-window view fills the screen.
printf '[choices]\nkeep=true\nviewSize=6\n' >"$conf"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
start_program "$game" "$work/maps" '\[1\] -> \[513\]' "$work/maps/open.wad"
xdotool key F11
sleep 1
read_window_geometry
[ "$window_width" = 1280 ] && [ "$window_height" = 1024 ] ||
    fail "F11 did not fill the screen: ${window_width}x$window_height"
sleep 0.5
import -window root -depth 8 "$work/shot.png"
[ "$(pixel 1200 900)" != $blue ] || fail "the full-window view did not follow the full screen"
# Held in full screen: the view is darkened to its far corner, and comes back as it was.
lightness() { convert "$work/shot.png" -crop "1x1+$1+$2" -colorspace gray -format '%[fx:int(255*p)]' info:; }
before_pause=$(pixel 1200 900) before_light=$(lightness 1200 900)
xdotool key p
sleep 0.5
import -window root -depth 8 "$work/shot.png"
[ "$(lightness 1200 900)" -lt "$before_light" ] ||
    fail "no pause mark over the full-screen view: $(pixel 1200 900), was $before_pause"
xdotool key p
sleep 0.5
import -window root -depth 8 "$work/shot.png"
[ "$(pixel 1200 900)" = "$before_pause" ] || fail "resuming did not give the view back"
xdotool key Escape
sleep 1
read_window_geometry
[ "$window_width" = 928 ] || fail "Escape did not leave full screen: ${window_width}x$window_height"
xdotool key ctrl+q
for _ in $(seq 40); do program_running || break; sleep 0.1; done
program_running && fail "Ctrl+Q did not end the game"
echo "game_choices: passed"
