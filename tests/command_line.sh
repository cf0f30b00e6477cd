#!/usr/bin/env bash
# Both programs answer --help and --version with no display and no platform plugin, and refuse
# an unknown option or a second file with one line and exit status 2.
set -uo pipefail
game=$1 editor=$2
work=$(mktemp -d /tmp/maze-command-line-XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# run PROGRAM ARGS...: with no display at all; sets status, out, err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}
for program in "$game" "$editor"; do
    name=$(basename "$program")
    run "$program" --help
    [ "$status" = 0 ] || fail "$name --help exited $status: $err"
    grep -q -- '--version' <<<"$out" || fail "$name --help lists no options: $out"
    # --help lists --help-all; it answers without a display too, and opens no window.
    grep -q -- '--help-all' <<<"$out" || fail "$name --help does not offer --help-all: $out"
    run "$program" --help-all
    [ "$status" = 0 ] || fail "$name --help-all exited $status: $err"
    grep -q -- '--version' <<<"$out" || fail "$name --help-all lists no options: $out"
    run "$program" --version
    [ "$status" = 0 ] || fail "$name --version exited $status: $err"
    grep -q '1\.0\.0' <<<"$out" || fail "$name --version says '$out'"
    run "$program" --no-such-option
    [ "$status" = 2 ] || fail "$name with an unknown option exited $status"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$name: not one line for an unknown option: $err"
    grep -q 'no-such-option' <<<"$err" || fail "$name does not name the unknown option: $err"
    run "$program" one.wad two.wad
    [ "$status" = 2 ] || fail "$name with two files exited $status"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q 'two.wad' <<<"$err" ||
        fail "$name does not name the second file in one line: $err"
done
run "$game" --help
grep -q 'Pause' <<<"$out" && grep -q 'F11' <<<"$out" || fail "--help lacks the pause and full-screen keys"
grep -q -- '--keep-settings' <<<"$out" || fail "--help lacks --keep-settings"
# The sound's and the guide's keys and the game pad's buttons, listed with the others.
for key in 'M:' 'I:' 'ゲームパッド' '十字キー' 'LB・RB' 'Start' 'A START' 'Back'; do
    grep -q -- "$key" <<<"$out" || fail "mazegame --help lacks $key: $out"
done
# The name the editor hands over with its copy of a maze is the editor's, not a player's choice.
grep -q -- '--shown-name' <<<"$out" && fail "--help offers the editor's --shown-name"
for option in --record --replay --verify; do
    grep -q -- "$option <FILE>" <<<"$out" || fail "--help lacks $option"
done
run "$editor" --help
for key in Ctrl+Z Ctrl+S Ctrl+O F5 Ctrl+G Tab Ctrl+0 'P:' 'L:' 'R:' 'F:' 'S:' Shift+ Ctrl+C \
    Ctrl+X Ctrl+V Delete 'H・V' Ctrl+R Ctrl+Shift+R Esc; do
    grep -q -- "$key" <<<"$out" || fail "mazeedit --help lacks $key: $out"
done
# One demo option at a time, and a map only with --record: refused before any display.
for line in "--record a.demo --replay b.demo" "--verify a.demo --replay b.demo" \
    "--replay a.demo map.wad" "--verify=a.demo map.wad"; do
    # shellcheck disable=SC2086
    run "$game" $line
    [ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] ||
        fail "'$line' exited $status: $err"
done
# In English, plain ASCII.

run_english() {
    env -u DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE LANG=en_US.UTF-8 "$@" 2>&1
}
english=$(run_english "$game" --version)
[ "$english" = "Quorvel! 1.0.0" ] || fail "English --version says '$english'"
english=$(run_english "$editor" --version)
[ "$english" = "Maze Editor 1.0.0" ] || fail "English editor --version says '$english'"
english=$(run_english "$game" --help)
for key in 'M: sound on and off' 'I: the view in words' 'Game pad:' 'D-pad or left stick' \
    'shoulder buttons' 'Start: pause and resume' 'A: Start' 'Back: open the menu bar'; do
    grep -q -- "$key" <<<"$english" || fail "English mazegame --help lacks '$key': $english"
done
[ $failed = 0 ] && echo "command_line: every check passed"
exit $failed
