#!/usr/bin/env bash
# The layers as folders: a file may include only what its layer links. Core (rules and state)
# includes no Qt header and nothing of pixels, dialogs or windows, and the game's core names no
# pixel; the map file library is standard C++; pixels include nothing of widgets or windows;
# the platform folder alone loads libraries and reads /proc; and every include of the repository's own files names a folder its library links.
root=$1
failed=0
check() {  # folder, pattern that must not be included, why
    local hits
    hits=$(grep -rnE "^\s*#\s*include\s*[<\"]($2)" "$root/$1" --include='*.h' --include='*.cpp')
    if [ -n "$hits" ]; then
        echo "$1 $3:"
        echo "$hits"
        failed=1
    fi
}
for core in mapfile game/core game/sound game/session game/pixels editor/core web; do
    check "$core" 'Q|qt|dialogs/|game/picture/|game/window/|editor/window/|testing/' \
        'must stay free of Qt, pixels, dialogs and windows'
done
check mapfile 'game/|editor/' 'must not know the programs'
check game/core 'editor/|game/sound/' 'must not know the editor or the sound'
check game/sound 'editor/|SDL' 'must not know the editor or an audio device'
check game/session 'editor/|game/sound/|SDL' 'must not know the editor, the sound or a device'
check editor/core 'game/' 'must not know the game'
check game/pixels 'editor/|game/sound/|SDL' 'must not know the editor, the sound or a device'
# The game's rules keep the view's size as chosen; where things sit on the window, in pixels,
# is the picture's.
hits=$(grep -rniE 'pixel|margin|minimap|client|screen|layout|QRect|QPoint|QSize' "$root/game/core" \
    --include='*.h' --include='*.cpp')
if [ -n "$hits" ]; then
    echo "game/core must name no pixel, margin or place on the window:"
    echo "$hits"
    failed=1
fi
check game/picture 'QWidget|QtWidgets|QMainWindow|QAction|QMenu|QProgressBar|QMessageBox|QDialog|dialogs/|game/window/|editor/' \
    'must stay free of widgets and windows'
check app 'game/|editor/|dialogs/|widgets/|QWidget|QtWidgets' 'must not know the programs or their windows'
check dialogs 'game/|editor/' 'must not know the programs'
check widgets 'game/|editor/|dialogs/' 'must not know the programs'
check game/platform 'QtGui|QtWidgets|QGui|QWidget|QWindow|QAction|QMenu|game/core/|game/session/|game/sound/|game/picture/|game/window/|editor/|dialogs/|widgets/|app/|testing/' \
    'must stay a thin layer over the machine: Qt Core, nothing of the game or its windows'
check game/window 'SDL' 'must reach SDL through the platform folder'

# Loading libraries and reading the kernel's files are the platform folder's (and the file
# calls' own /proc/self/fd, to name an open file): no other folder of the programs does either.
hits=$(grep -rnE 'dlopen|dlsym|/proc/' "$root"/{mapfile,app,dialogs,widgets,game,editor} \
    --include='*.h' --include='*.cpp' | grep -v "^$root/game/platform/" |
    grep -vE "^$root/mapfile/FileCalls\.cpp:[0-9]+:.*/proc/")
if [ -n "$hits" ]; then
    echo "only game/platform loads libraries or reads /proc:"
    echo "$hits"
    failed=1
fi

# Every include of a library's folder names its own folder or one that the library links,
# directly or through another (as its CMakeLists.txt says): so none runs up the layers, and
# none closes a circle, since the links do not.
declare -A links=(
    [mapfile]=""
    [app]="mapfile"
    [dialogs]="mapfile"
    [widgets]=""
    [game/core]="mapfile"
    [game/sound]="game/core mapfile"
    [game/session]="game/core mapfile"
    [game/pixels]="game/core mapfile"
    [web]="game/session game/sound game/pixels game/core editor/core mapfile"
    [game/picture]="game/pixels game/core mapfile"
    [game/platform]="mapfile"
    [game/window]="game/picture game/pixels game/session game/sound game/platform game/core mapfile app dialogs widgets"
    [game/thumbnailer]="game/picture game/pixels game/core mapfile"
    [editor/core]="mapfile"
    [editor/window]="editor/core mapfile app dialogs widgets"
)
for folder in "${!links[@]}"; do
    while IFS= read -r hit; do
        included=$(sed -E 's/.*#\s*include\s*"([^"]*)".*/\1/' <<<"$hit")
        ok=0
        for allowed in "$folder" ${links[$folder]}; do
            [[ "$included" == "$allowed"/* ]] && ok=1
        done
        # Includes of the repository's own files only: Qt's and the system's are checked above.
        [[ "$included" == */* ]] || ok=1
        if [ $ok = 0 ]; then
            echo "$folder does not link what this names: $hit"
            failed=1
        fi
    done < <(grep -rnE '^\s*#\s*include\s*"' "$root/$folder" --include='*.h' --include='*.cpp')
done
[ $failed -eq 0 ] && echo "layers: every include points down"
exit $failed
