#!/usr/bin/env bash
# --record checks its file before any window, as a save checks it: a file that cannot be
# written is refused at once with exit status 2 and one line, and nothing is left; a link is
# followed to the file it names.
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/maze-record-target-XXXXXX)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; chmod -R u+w "$work"; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# refused DEMO: with no display at all, the game must refuse at once.
refused() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        timeout 10 "$game" --record "$1" >"$work/out" 2>"$work/err"
    local status=$?
    [ "$status" = 2 ] || fail "--record $1 exited $status: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "--record $1: not one line: $(cat "$work/err")"
    grep -qF -- "$1" "$work/err" || fail "--record $1: the file is not named: $(cat "$work/err")"
}
mkdir -p "$work/demos"
refused "$work/missing/game.demo"
[ -e "$work/missing" ] && fail "a missing folder was made"
mkfifo "$work/demos/pipe.demo"
refused "$work/demos/pipe.demo"
[ -p "$work/demos/pipe.demo" ] || fail "the pipe was replaced"
mkdir "$work/demos/folder.demo"
refused "$work/demos/folder.demo"
ln -s "$work/missing/victim" "$work/demos/dangling.demo"
refused "$work/demos/dangling.demo"
if [ "$(id -u)" != 0 ]; then  # root writes into any folder
    mkdir "$work/closed" && chmod 555 "$work/closed"
    refused "$work/closed/game.demo"
fi
[ "$(ls -A "$work/demos" | tr '\n' ' ')" = "dangling.demo folder.demo pipe.demo " ] ||
    fail "the check left something: $(ls -A "$work/demos")"
# A link to a file is accepted: the game starts, and the file it names is not touched yet.
printf 'old' >"$work/victim" && chmod 640 "$work/victim"
ln -s "$work/victim" "$work/demos/link.demo"
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" "$game" --record "$work/demos/link.demo" \
    >"$work/out" 2>"$work/err" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "--record onto a link ended: $(cat "$work/err")"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
[ "$(cat "$work/victim")" = old ] && [ "$(stat -c %a "$work/victim")" = 640 ] ||
    fail "the link's file changed"
[ -L "$work/demos/link.demo" ] || fail "the link was replaced"
[ $failed = 0 ] && echo "record_target: passed"
exit $failed
