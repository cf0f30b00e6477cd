# Shared by the end-to-end tests: a private X server, the real program started in a
# temporary folder, and helpers to click, type, and read the title and the screen.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && { PS4='+ $EPOCHREALTIME '; set -x; }

# One language: the source texts, as under the C locale.
export LC_ALL=C.UTF-8
unset LANGUAGE LANG

work=$(mktemp -d /tmp/maze-e2e-XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Settings and state of this run's own, never the user's.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root -depth 8 "/tmp/maze-e2e-failure-$$.png" 2>/dev/null &&
        echo "screenshot: /tmp/maze-e2e-failure-$$.png" >&2
    exit 1
}

# A private X server of screen_size (1280x1024 unless set).
start_x() {
    local attempt
    for attempt in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
        local pid=$!
        pids+=($pid)
        for _ in $(seq 100); do
            [ -s "$work/display" ] && break
            sleep 0.05
        done
        export DISPLAY=":$(cat "$work/display")"
        xdpyinfo >/dev/null 2>&1 && break
        kill "$pid" 2>/dev/null || true
        [ "$attempt" = 3 ] && fail "no X server"
    done
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# start_program BINARY FOLDER TITLE [ARG...]: starts it in FOLDER and waits for its window.
# On a loaded machine a fresh server now and then refuses the program's first connection, so
# a start that could not reach the display is tried again on a new server.
start_program() {
    local binary attempt
    binary=$(realpath "$1")
    for attempt in 1 2 3; do
        (cd "$2" && exec "$binary" "${@:4}") >"$work/program.log" 2>&1 &
        program_pid=$!
        pids+=($program_pid)
        window=
        window=$(wait_for_window "$3") && break
        cat "$work/program.log" >&2
        grep -q 'could not connect to display' "$work/program.log" && [ "$attempt" != 3 ] ||
            fail "no window \"$3\""
        kill "${pids[@]}" 2>/dev/null || true
        pids=()
        start_x
    done
    xdotool windowfocus --sync "$window"
    numlock_on
    read_window_geometry
}

# The accessibility bus of this session (run the test under dbus-run-session), for a screen
# reader or an AT-SPI client.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no accessibility bus"
}

# Where the window is and how large: window_x, window_y, window_width, window_height.
read_window_geometry() {
    read -r window_x window_y window_width window_height < <(
        xdotool getwindowgeometry --shell "$window" |
            awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
}

# Xvfb takes the Num Lock state only once a client has its keyboard, so set it after start.
numlock_on() {
    for _ in $(seq 20); do
        numlockx on
        xset q | grep -q 'Num Lock: *on' && return 0
        sleep 0.1
    done
    fail "Num Lock does not turn on"
}

# pad KEY...: number-pad digits as raw key codes, one player tick apart, Num Lock left on.
pad() {
    local codes=(0 87 88 89 83 84 85 79 80 81) digit
    for digit in "$@"; do
        xdotool key "${codes[$digit]}"
        sleep 0.25
    done
}

# red_pixels X Y W H: how many pixels of the last shot's area are the map's red.
red_pixels() {
    convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque '#F80000' \
        -fill white -opaque '#F80000' -format '%[fx:int(mean*w*h+0.5)]' info:
}

program_running() { kill -0 "$program_pid" 2>/dev/null; }

title() { xdotool getwindowname "$window"; }

# click X Y: a left click at window coordinates.
click() {
    xdotool mousemove $((window_x + $1)) $((window_y + $2)) sleep 0.1 click 1
}

# Menus take a moment to open on a busy machine.
keys() { xdotool key --delay 150 "$@"; }

# wait_for_window TITLE [TRIES]: the id of a visible window with exactly that title, looked
# for every 50 ms.
wait_for_window() {
    local id
    for _ in $(seq "${2:-100}"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
            grep -v "^${window:-none}\$" | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# close_box ID: presses Return in the box, as a user would on its OK button.
close_box() {
    xdotool windowfocus --sync "$1"
    keys Return
    sleep 0.3
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

shot() { import -window "$window" -depth 8 "$work/shot.png"; }

# pixel X Y: the colour of the last shot at window coordinates, as RRGGBB.
pixel() {
    convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# The client area starts below the menu bar: the first row of the window that is blue.
client_top() {
    shot
    local y
    for y in $(seq 0 40); do
        [ "$(pixel 900 "$y")" = 0000FF ] && { echo "$y"; return; }
    done
    fail "no blue client area"
}

# open_menu N: clicks the N-th item of the menu bar (1-based) by its position.
menu_x=(0 20 60 130)
open_menu() { click "${menu_x[$1]}" 8; sleep 0.3; }

# write_map PATH ENEMY-NUMBER ROWS...: rows of '#' and '.' from the top-left, the rest wall.
write_map() {
    perl -e '
        my ($path, $enemies, @rows) = @ARGV;
        my @grid = (0) x (29 * 21);
        for my $y (0 .. $#rows) {
            my @c = split //, $rows[$y];
            for my $x (0 .. $#c) { $grid[$x * 21 + $y] = 6 if $c[$x] eq "."; }
        }
        open(my $f, ">:raw", $path) or die "$path: $!";
        print $f pack("C*", @grid), pack("l<", $enemies);
    ' "$@"
}
