#!/usr/bin/env bash
# Copy link: with a page address in the settings, Ctrl+L puts the address and #maze= with the
# open maze on the clipboard, read back through the X server; a javascript: address is refused
# in one line and nothing is copied.
source "$(dirname "$0")/lib.sh"
editor=$1
command -v xclip >/dev/null || fail "xclip not found: bash scripts/install-deps.sh test"
start_x
write_map "$work/rooms.wad" 3 \
    '#############################' \
    '#...........#...............#' \
    '#.#########.#.#############.#' \
    '#.....#.........#...........#' \
    '#####.#####.#####.#########.#' \
    '#...........#...............#' \
    '#############################'
mkdir -p "$XDG_CONFIG_HOME/mazeedit"
settings="$XDG_CONFIG_HOME/mazeedit/mazeedit.conf"

# The link on the clipboard, or nothing when no program holds one.
clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

printf '[link]\npageAddress=https://example.org/maze/index.html#stage=2\n' >"$settings"
start_program "$editor" "$work" 'Maze File' "$work/rooms.wad"
sleep 0.3
xdotool key ctrl+l
sleep 0.5
link=$(clipboard)
case "$link" in
    'https://example.org/maze/index.html#maze='*) ;;
    *) fail "the clipboard holds no link to the page: '${link:0:60}'" ;;
esac
# The 818 characters after #maze= are the file's 613 bytes in base64url without padding.
python3 - "$link" "$work/rooms.wad" <<'PY' || fail "the link does not hold the maze's bytes"
import base64, sys
text = sys.argv[1].split("#maze=", 1)[1]
assert len(text) == 818, len(text)
assert set(text) <= set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), text
with open(sys.argv[2], "rb") as file:
    assert base64.urlsafe_b64decode(text + "==") == file.read()
PY
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# A javascript: address is said on standard error and no link is offered.
printf '[link]\npageAddress=javascript:alert(1)//\n' >"$settings"
start_program "$editor" "$work" 'Maze File' "$work/rooms.wad"
sleep 0.3
xdotool key ctrl+l
sleep 0.5
[ -z "$(clipboard)" ] || fail "a javascript: address gave a link: $(clipboard | head -c 60)"
grep -q 'link/pageAddress=javascript:alert(1)// ignored' "$work/program.log" ||
    fail "the refused address was not said: $(cat "$work/program.log")"

echo "editor_copy_link: passed"
