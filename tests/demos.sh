#!/usr/bin/env bash
# The demo corpus: every demo in tests/demos replays headless to the end it recorded. One event
# changed makes --verify exit 1 naming that event; files that are no demo exit 2 in one line,
# never hanging.
set -uo pipefail
game=$1 demos=$2
work=$(mktemp -d /tmp/maze-demos-XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# verify FILE: with no display at all, at most 20 seconds; sets status, out, err.
verify() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        timeout 20 "$game" --verify "$1" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

count=0
for demo in "$demos"/*.demo; do
    verify "$demo"
    [ "$status" = 0 ] || fail "$(basename "$demo"): exit $status: $out $err"
    [[ "$out" =~ ^\[[0-9]+\]\ -\>\ \[[0-9]+\] ]] || fail "$(basename "$demo"): no outcome: $out"
    count=$((count + 1))
done
[ "$count" -ge 5 ] || fail "only $count demos in the corpus"

# Bytes of a demo: the header is 647 bytes, each event 16 (time, kind, value, ..., check).
header=647
# event_offset FILE KIND: the offset of the first event of that kind.
event_offset() {
    perl -e '
        local $/; open(my $f, "<:raw", $ARGV[0]) or die; my $b = <$f>;
        my $n = unpack("V", substr($b, 643, 4));
        for my $i (0 .. $n - 1) {
            if (ord(substr($b, 647 + 16 * $i + 4, 1)) == $ARGV[1]) { print 647 + 16 * $i; exit }
        }' "$1" "$2"
}
# poke FILE OFFSET BYTE...: overwrites bytes in place.
poke() {
    perl -e 'my ($p, $at, @v) = @ARGV; open(my $f, "+<:raw", $p) or die; seek($f, $at, 0);
             print $f pack("C*", @v);' "$@"
}

# One key changed: the first step or turn becomes a turn to the right (or left, if it was one).
demo=$demos/first-steps-speeds.demo
cp "$demo" "$work/changed.demo"
at=$(event_offset "$demo" 4)
action=$(od -An -tu1 -j $((at + 5)) -N1 "$demo" | tr -d ' ')
poke "$work/changed.demo" $((at + 5)) $((action == 5 ? 4 : 5))
index=$(((at - header) / 16 + 1))
verify "$work/changed.demo"
[ "$status" = 1 ] || fail "a changed key: exit $status"
[ "$(wc -l <"$work/err")" = 1 ] || fail "a changed key: not one line: $err"
grep -q "イベント $index（キー" <<<"$err" || fail "a changed key: event $index not named: $err"
[[ "$out" =~ ^\[[0-9]+\]\ -\>\ \[[0-9]+\] ]] || fail "a changed key: no outcome: $out"

# A changed check of one enemy tick: as if the rules had moved an enemy another way.
cp "$demo" "$work/tick.demo"
at=$(event_offset "$demo" 2)
poke "$work/tick.demo" $((at + 12)) 0 0 0 0
verify "$work/tick.demo"
[ "$status" = 1 ] && grep -q "イベント $(((at - header) / 16 + 1))（敵の刻み" <<<"$err" ||
    fail "a changed enemy tick: exit $status: $err"

# Files that are not demos: one line, exit 2.
bad() {  # NAME FILE WORDS: exit 2, one line naming the file and saying WORDS
    verify "$2"
    [ "$status" = 2 ] || fail "$1: exit $status: $err"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$1: not one line: $err"
    grep -q -- "$3" <<<"$err" || fail "$1: says '$err'"
}
head -c 500 "$demo" >"$work/cut.demo"
bad "truncated" "$work/cut.demo" "500 バイト目: 途中で切れています"
cp "$demo" "$work/tag.demo" && poke "$work/tag.demo" 0 88
bad "wrong tag" "$work/tag.demo" "デモ ファイルではありません"
cp "$demo" "$work/new.demo" && poke "$work/new.demo" 8 2
bad "newer version" "$work/new.demo" "版 2 はこのゲームより新しい"
cp "$demo" "$work/map.demo" && poke "$work/map.demo" $((12 + 609)) 31 0 0 0
bad "refused map" "$work/map.demo" "敵の番号 31"
cp "$demo" "$work/kind.demo" && poke "$work/kind.demo" $((header + 4)) 99
bad "event out of range" "$work/kind.demo" "イベント 1: 種類 99"
cp "$demo" "$work/count.demo" && poke "$work/count.demo" 643 255 255 255 255
bad "huge event count" "$work/count.demo" "イベントの数 4294967295 が多すぎます"
bad "a folder" "$work" "ふつうのファイルではありません"
mkfifo "$work/fifo.demo"
bad "a FIFO" "$work/fifo.demo" "ふつうのファイルではありません"
bad "a missing file" "$work/none.demo" "開けません"
bad "a map file" "$demos/../../maps/map02.wad" "MAZEDEMO"

# long FILE EVENTS LAST-MS: a demo of that many enemy ticks, evenly spread up to LAST-MS, on the
# corpus demo's start and outcome (the ticks' checks do not agree: it verifies as differing).
long() {
    perl -e '
        my ($from, $to, $n, $last) = @ARGV;
        open(my $f, "<:raw", $from) or die; local $/; my $b = <$f>;
        my $count = unpack("V", substr($b, 643, 4));
        my $start = substr($b, 0, 647); substr($start, 643, 4) = pack("V", $n);
        open(my $o, ">:raw", $to) or die; print $o $start;
        for (my $i = 0; $i < $n; $i += 4096) {
            my $block = "";
            for my $j ($i .. ($i + 4095 < $n ? $i + 4095 : $n - 1)) {
                $block .= pack("VCCvvvV", int($last * ($j + 1) / $n), 2, 0, 0, 0, 0, 0);
            }
            print $o $block;
        }
        print $o substr($b, 647 + 16 * $count, 32);' "$demo" "$1" "$2" "$3"
}
day=86400000
# Longer than a day: refused before anything is replayed, in one line.
long "$work/long.demo" 1000000 $((day + 1))
bad "a demo longer than a day" "$work/long.demo" "イベント 1000000: 時刻 $((day + 1)) ms が一日"
# Half a million events within the day: read a block at a time, in the memory a short demo
# takes (holding it whole would take 16 MB more).
long "$work/half-million.demo" 500000 $day
peak() {  # FILE: the peak resident memory of --verify FILE, in kB
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        timeout 120 /usr/bin/time -f %M -o "$work/peak" "$game" --verify "$1" >/dev/null 2>&1
    tail -1 "$work/peak"
}
short=$(peak "$demo") long=$(peak "$work/half-million.demo")
[ $((long - short)) -lt 4096 ] ||
    fail "verifying 8 MB of demo took $((long - short)) kB more than a short demo ($short kB)"
verify "$work/half-million.demo"
[ "$status" = 1 ] || fail "a long demo within the day: exit $status: $err"

[ $failed = 0 ] && echo "demos: $count demos verified, every check passed"
exit $failed
