#!/usr/bin/env bash
# The menu bar from the keyboard alone: F10 opens FILE, Right walks to 設定, バージョン情報 and
# ステージ, where Return plays the first stage; F10 and Left reach バージョン情報, where Return
# opens the About box and Esc leaves the bar without it.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/stages"
write_map "$work/stages/01-corridor.wad" -1 '##########' '#........#'
start_program "$game" "$work" 'Quorvel！' --maps "$work/stages"

keys F10 Right Right Right Return
for _ in $(seq 40); do [[ "$(title)" =~ ^\[ ]] && break; sleep 0.1; done
[[ "$(title)" =~ ^\[1\]\ -\>\ \[8\]$ ]] || fail "F10 Right Right Right Return did not play the stage: '$(title)'"

keys F10 Left Left Escape
sleep 0.5
no_window 'Quorvel ！' || fail "Esc on バージョン情報 opened a box"
keys F10 Left Left Return
box=$(wait_for_window 'Quorvel ！') || fail "Return on バージョン情報 opened no About box"
close_box "$box"
program_running || fail "the game ended"
echo "game_menu_keys: passed"
