#!/usr/bin/env bash
# Full screen under a window manager, on two screens: the view, 300 x 300 in the window, grows
# to the largest whole multiple of its 180-pixel bitmap that fits beside the map, every bitmap
# pixel a square block, the view and the map centred; Escape gives the window and the 300 x 300
# view back.
source "$(dirname "$0")/lib.sh"
game=$1
mkdir "$work/maps"
rows=('#############################')
for _ in $(seq 19); do rows+=('#...........................#'); done
rows+=('#############################')
write_map "$work/maps/open.wad" 0 "${rows[@]}"
blue=0000FF map_width=232 lives_width=216

# bounds IMAGE: the box round every pixel that is not the blue of its corners, as W H X Y.
bounds() { convert "$1" -fuzz 0 -format '%@\n' info: | tr 'x+' '  '; }

for screen in 1280x1024:900 1920x1080:900; do
    screen_size=${screen%:*} side=${screen#*:}
    start_x
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
    start_program "$game" "$work/maps" '\[1\] -> \[513\]' "$work/maps/open.wad"
    xdotool key F11
    sleep 1.5
    read_window_geometry
    [ "${window_width}x$window_height" = "$screen_size" ] ||
        fail "F11 did not fill the $screen_size screen: ${window_width}x$window_height"
    import -window root -depth 8 "$work/shot.png"
    top=
    for y in $(seq 0 40); do
        [ "$(pixel 5 "$y")" = $blue ] && { top=$y; break; }
    done
    [ -n "$top" ] || fail "no blue client area in full screen"
    client_width=$window_width client_height=$((window_height - top))
    convert "$work/shot.png" -crop "${client_width}x$client_height+0+$top" +repage "$work/client.png"
    # The view and, beside it, the lives bar (the hidden map is blue).
    read -r w h x y < <(bounds "$work/client.png")
    [ "$h" = "$side" ] || fail "$screen_size: the full-screen view is $h high, not $side"
    [ "$w" = $((side + 16 + lives_width)) ] ||
        fail "$screen_size: the view and the lives bar span $w, not $((side + 16 + lives_width))"
    right=$((client_width - (x + side + 16 + map_width))) bottom=$((client_height - (y + side)))
    [ $((x - right)) -ge -1 ] && [ $((x - right)) -le 1 ] ||
        fail "$screen_size: not centred across: $x left of the view, $right right of the map"
    [ $((y - bottom)) -ge -1 ] && [ $((y - bottom)) -le 1 ] ||
        fail "$screen_size: not centred down: $y above the view, $bottom below it"
    # Nearest-neighbour by a whole factor: sampled down to the bitmap and up again, the view
    # is the same pixels.
    convert "$work/client.png" -crop "${side}x$side+$x+$y" +repage "$work/view.png"
    convert "$work/view.png" -sample 180x180! -sample "${side}x$side!" "$work/back.png"
    differ=$(compare -metric AE "$work/view.png" "$work/back.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "$screen_size: the view is not whole blocks ($differ pixels differ)"
    echo "$screen_size: the full-screen view is ${side}x$side at $x,$y of the client area"

    xdotool key Escape
    sleep 1.5
    read_window_geometry
    [ "$window_width" = 928 ] || fail "Escape did not leave full screen: ${window_width}x$window_height"
    top=$(client_top)
    convert "$work/shot.png" -crop "330x600+0+$top" +repage "$work/client.png"
    [ "$(bounds "$work/client.png")" = "300 300 16 16" ] ||
        fail "$screen_size: after full screen the view is $(bounds "$work/client.png"), not 300x300 at 16,16"
    xdotool key ctrl+q
    for _ in $(seq 40); do program_running || break; sleep 0.1; done
    program_running && fail "Ctrl+Q did not end the game"
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    pids=()
done
echo "game_full_screen: passed"
