#!/usr/bin/env bash
# Demos end to end: a game recorded with --record while playing with number-pad keys and a
# pause, closed from the menu; --verify with no display ends as recorded and prints the
# caption's counts; --replay plays it back to the same caption, deaf to the player's keys.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/play"
cp "$(dirname "$0")/../../maps/map02.wad" "$work/play/map.wad"
leave() {
    open_menu 1
    keys Down Down Down Return
    for _ in $(seq 100); do program_running || return 0; sleep 0.1; done
    fail "the game did not close"
}

start_program "$game" "$work/play" 'Quorvel！|\[.*' --record "$work/play/game.demo" map.wad
sleep 0.5
pad 8 8 6 8 8 8 4 8 8 2 3 8
keys p
sleep 1
[[ "$(title)" == *'[一時停止中]' ]] || fail "not paused: '$(title)'"
keys p
pad 6 8 8 8 8 4 8 1 8
sleep 0.6
caption=$(title)
[[ "$caption" =~ ^\[([0-9]+)\]\ -\>\ \[([0-9]+)\]$ ]] || fail "the caption is '$caption'"
leave
[ -s "$work/play/game.demo" ] || fail "no demo written"

out=$(env -u DISPLAY "$game" --verify "$work/play/game.demo" 2>&1)
status=$?
[ "$status" = 0 ] || fail "--verify exited $status: $out"
[[ "$out" == "$caption "* ]] || fail "--verify says '$out', the caption was '$caption'"

start_program "$game" "$work/play" 'Quorvel！|\[.*' --replay "$work/play/game.demo"
# Keys of the player change nothing in a replay.
pad 8 8 8 4 8 8
# The caption says it is a replay, after the counts, until the demo's last event; then it ends
# at the game's counts and says the replay has ended.
for _ in $(seq 50); do [[ "$(title)" == *' [再生中]'* ]] && break; sleep 0.1; done
[[ "$(title)" == *' [再生中]'* ]] || fail "the replay does not say so: '$(title)'"
for _ in $(seq 400); do
    [ "$(title)" = "$caption [再生終了]" ] && break
    sleep 0.1
done
[ "$(title)" = "$caption [再生終了]" ] ||
    fail "the replay does not end at the game's '$caption [再生終了]': '$(title)'"
program_running || fail "the replay ended the game"
echo "game_demo: passed"
