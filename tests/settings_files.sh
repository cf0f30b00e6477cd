#!/usr/bin/env bash
# Neither program hangs on a settings file that is a pipe or a folder: each says so in one line
# on standard error and starts with its defaults; the editor names a zoom it cannot use. Text
# that is no settings is moved aside and told; a refused state folder is told at start.
set -uo pipefail
game=$1 editor=$2
work=$(mktemp -d /tmp/maze-settings-XXXXXX)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# expect_said PROGRAM TEXT: starts it offscreen and waits up to 10 s for TEXT on standard error.
expect_said() {
    local name
    name=$(basename "$1")
    : >"$work/err"
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$1" 2>"$work/err" >/dev/null &
    pid=$!
    for _ in $(seq 100); do
        grep -q -- "$2" "$work/err" && break
        sleep 0.1
    done
    grep -q -- "$2" "$work/err" || fail "$name did not say '$2': $(cat "$work/err")"
    kill -0 "$pid" 2>/dev/null || fail "$name ended"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}
chmod 700 "$work"
for program in "$game" "$editor"; do
    name=$(basename "$program")
    conf="$work/config/$name/$name.conf"
    rm -rf "$work/config" && mkdir -p "$work/config/$name"
    mkfifo "$conf"
    expect_said "$program" "$conf: not a plain file; ignored"
    [ -p "$conf" ] || fail "$name replaced the pipe"
    rm "$conf" && mkdir "$conf"
    expect_said "$program" "$conf: not a plain file; ignored"
done
# Text that does not read as settings is the user's: moved aside, told, and never written over.
for program in "$game" "$editor"; do
    name=$(basename "$program")
    conf="$work/config/$name/$name.conf"
    rm -rf "$work/config" && mkdir -p "$work/config/$name"
    yes 'my diary, no settings' | head -c 4096 >"$conf"
    cp "$conf" "$work/garbage"
    expect_said "$program" "$conf: does not read as settings; moved to $conf.not-settings"
    cmp -s "$work/garbage" "$conf.not-settings" || fail "$name did not keep the text aside"
    # A second time, with the first one still aside: neither is written over.
    cp "$work/garbage" "$conf"
    expect_said "$program" "moved to $conf.not-settings.1"
    cmp -s "$work/garbage" "$conf.not-settings" && cmp -s "$work/garbage" "$conf.not-settings.1" ||
        fail "$name wrote over text set aside"
done
# A state folder the editor refuses is told at start, not only after the first change.
rm -rf "$work/config" "$work/state" && mkdir -p "$work/state/mazeedit"
chmod 777 "$work/state/mazeedit"
expect_said "$editor" "$work/state/mazeedit は、ほかのユーザーも書き込めるフォルダーです。"
conf="$work/config/mazeedit/mazeedit.conf"
rm -rf "$work/config" && mkdir -p "$work/config/mazeedit"
printf '[view]\nzoom=99\n' >"$conf"
expect_said "$editor" "$conf: view/zoom=99 ignored: not a number from 1 to 4"
[ $failed = 0 ] && echo "settings_files: passed"
exit $failed
