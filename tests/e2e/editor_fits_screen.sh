#!/usr/bin/env bash
# The editor against its screen, under a window manager (openbox): at every zoom the keys offer,
# the whole window, the frame the window manager drew included, lies on the screen, and the tool
# row and the check line under the grid show on it as they do at zoom 1. Once on 1280 x 1024 and
# once on 1920 x 1080; the largest zoom offered on each is printed.
source "$(dirname "$0")/lib.sh"
editor=$1
cell_rows=184 tools_height=54 tools_width=240

# The window manager's frame round the window: the window's ancestor just below the root, as
# frame_x, frame_y, frame_width and frame_height (its border included).
read_frame() {
    local id=$window parent root
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    while parent=$(xwininfo -id "$id" -tree | awk '/Parent window id:/{print $4}') &&
        [ -n "$parent" ] && [ "$parent" != 0x0 ] && [ $((parent)) != $((root)) ]; do
        id=$parent
    done
    read -r frame_x frame_y frame_width frame_height < <(
        xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
            /Border width/{b=$NF} /^ *Width:/{w=$NF} /^ *Height:/{h=$NF}
            END{print x - b, y - b, w + 2 * b, h + 2 * b}')
}
# The client area as the X server has it: client_x, client_y, client_width, client_height.
read_client() {
    read -r client_x client_y client_width client_height < <(
        xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
            /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}')
}

for screen in 1280x1024 1920x1080; do
    screen_size=$screen screen_width=${screen%x*} screen_height=${screen#*x}
    # Each screen from the first start: no zoom remembered.
    export XDG_CONFIG_HOME="$work/config-$screen"
    start_x
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
    start_program "$editor" "$work" 'Maze File'
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window"
    sleep 0.5
    largest=1 previous_width=0
    for zoom in 1 2 3 4 5; do
        read_frame
        read_client
        [ "$frame_x" -ge 0 ] && [ "$frame_y" -ge 0 ] &&
            [ $((frame_x + frame_width)) -le "$screen_width" ] &&
            [ $((frame_y + frame_height)) -le "$screen_height" ] ||
            fail "$screen, zoom $zoom: the window's frame ($frame_x,$frame_y ${frame_width}x$frame_height) leaves the screen"
        [ "$frame_height" -gt "$client_height" ] ||
            fail "$screen: no frame round the window (${frame_width}x$frame_height)"
        if [ "$client_width" -gt "$previous_width" ]; then
            largest=$zoom
            [ "$client_height" = $((244 + 184 * (zoom - 1))) ] ||
                fail "$screen, zoom $zoom: the client area is $client_height high"
        fi
        # The tool row and the check line, from the client's left edge under the grid: on the
        # screen, and the same pixels as at zoom 1.
        tools_x=$((client_x + 8)) tools_y=$((client_y + cell_rows * largest + 4))
        [ $((tools_y + tools_height)) -le "$screen_height" ] ||
            fail "$screen, zoom $largest: the check line ends at $((tools_y + tools_height))"
        import -window root -depth 8 "$work/shot.png"
        convert "$work/shot.png" -crop "${tools_width}x$tools_height+$tools_x+$tools_y" +repage \
            "$work/tools-$zoom.png"
        [ "$zoom" = 1 ] || [ "$(compare -metric AE "$work/tools-1.png" "$work/tools-$zoom.png" \
            null: 2>&1)" = 0 ] ||
            fail "$screen, zoom $largest: the tool row and the check line do not show as at zoom 1"
        [ -n "${MAZE_SCREENSHOTS:-}" ] && cp "$work/shot.png" "$MAZE_SCREENSHOTS/editor-$screen-$zoom.png"
        previous_width=$client_width
        xdotool key ctrl+plus
        # The next zoom's window (none after the largest), moved and painted.
        for _ in $(seq 40); do
            read_client
            [ "$client_width" != "$previous_width" ] && break
            sleep 0.1
        done
        sleep 0.8
    done
    [ "$largest" = 4 ] || fail "$screen: zoom 4 fits, yet the largest offered is $largest"
    echo "largest zoom offered on $screen: $largest (client ${client_width}x$client_height at $client_x,$client_y; frame ${frame_width}x$frame_height at $frame_x,$frame_y)"
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    pids=()
done
