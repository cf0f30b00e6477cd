#!/usr/bin/env bash
# Stages as a player meets them: mazegame --maps DIR, the fourth menu, the first stage finished
# with number-pad keys, its record on disk, and the next stage offered and played.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/maps" "$work/run"
# Two floor cells side by side and no enemy.
for stage in 01-first 02-second; do write_map "$work/maps/$stage.wad" -1 '####' '#..#'; done
export XDG_DATA_HOME="$work/data"
start_program "$game" "$work/run" 'Quorvel！' --maps "$work/maps"

# The stages menu after About: its first item is the first stage.
click 205 8
sleep 0.3
keys Down Return
sleep 0.5
[ "$(title)" = '[1] -> [2]' ] || fail "the first stage is not played: '$(title)'"
# Forward, back, left and right, one tick each: whatever the facing, one of them reaches the
# other cell.
pad 8 2 1 3
box=$(wait_for_window 'Quorvel ！') || fail "no end message"
close_box "$box"
records="$work/data/mazegame/records"
grep -q $'^01-first.wad\t[0-9]*\.[0-9]\t5\t' "$records" || fail "no record kept: $(cat "$records" 2>&1)"
# The next stage is offered; Return plays it.
box=$(wait_for_window 'Quorvel ！') || fail "the next stage was not offered"
close_box "$box"
sleep 0.5
[ "$(title)" = '[1] -> [2]' ] || fail "the second stage is not played: '$(title)'"
echo "game_stages: passed"
