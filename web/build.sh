#!/usr/bin/env bash
# Builds the browser page from the same C++ sources as the desktop programs, with Debian's
# emscripten, into a folder of static files any web server can host.
#   web/build.sh OUTPUT-FOLDER [--tests]
# --tests adds the module and page of the browser tests (tests/web) to the folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: web/build.sh OUTPUT-FOLDER [--tests]}
tests=${2:-}
command -v em++ >/dev/null || { echo "em++ not found: bash scripts/install-deps.sh web" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
objects="$out.objects"  # beside the site, not served
mkdir -p "$objects"

# emcc's optimizer runs on node and needs acorn, which Debian keeps in its own module folder.
export NODE_PATH=/usr/share/nodejs
# ccache wraps the compiler emcc runs.
if command -v ccache >/dev/null; then
    export EM_COMPILER_WRAPPER=ccache CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
fi
# Bulk memory: a memcpy or memset is one WebAssembly instruction (memory.copy, memory.fill), done
# by the browser as natively; without it emscripten copies in a loop of 4-byte moves, or calls out
# to JavaScript for 512 bytes and more: the renderer's frame took a third longer.
flags=(-std=c++20 -O2 -mbulk-memory -Wall -Wextra -I"$root")

# The libraries the page needs: no Qt, no windows.
libraries=(mapfile game/core game/sound game/session game/pixels editor/core editor/core/tools)
sources=()
for folder in "${libraries[@]}"; do
    sources+=("$root/$folder"/*.cpp)
done
test_sources=("$root"/testing/{PictureCases,PixelPaintingGameView,RecordingGameView,MapBuilder}.cpp
              "$root"/bench/FrameScenes.cpp)

compile() {  # source → object, named after its path
    local object="$objects/$(realpath --relative-to="$root" "$1" | tr / _).o"
    em++ "${flags[@]}" -c "$1" -o "$object"
    echo "$object"
}
export -f compile
export root objects
export flags_text="${flags[*]}"
compile_all() {  # sources... → objects, two at a time
    printf '%s\n' "$@" | xargs -P 2 -I{} bash -c 'flags=($flags_text); compile "$1"' _ {} >/dev/null
    for source in "$@"; do echo "$objects/$(realpath --relative-to="$root" "$source" | tr / _).o"; done
}

mapfile -t library_objects < <(compile_all "${sources[@]}")
link=(-O2 -sMODULARIZE=1 -sEXPORT_ES6=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
      -sFILESYSTEM=0 -sEXPORTED_RUNTIME_METHODS=HEAPU8,UTF8ToString,stringToUTF8)

# The game page's glue: the exports and their parts in web/game. The session's demo recorder
# writes files through calls a browser lacks (extended attributes, inotify); a page never
# records, and NoExtendedFileCalls.cpp has them fail as a file system without them would.
mapfile -t game_page_objects < <(compile_all "$root"/web/game/*.cpp)
version=$(sed -nE 's/^project\(mazegame VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
em++ "${flags[@]}" -DMAZE_VERSION="\"$version\"" "$root/web/PageGame.cpp" \
    "${game_page_objects[@]}" "${library_objects[@]}" "${link[@]}" \
    -o "$out/mazegame.js"
em++ "${flags[@]}" "$root/web/PageEditor.cpp" "${library_objects[@]}" "${link[@]}" \
    -o "$out/mazeedit.js"
cp "$root"/web/*.html "$root"/web/*.css "$root"/web/*.js "$out/"
rm -f "$out/mazegame.js.tmp"
mkdir -p "$out/maps"
cp "$root"/maps/*.wad "$out/maps/"
# The stages in file-name order, as the desktop lists them.
(cd "$out/maps" && ls -1 -- *.wad | LC_ALL=C sort) >"$out/maps/index.txt"

if [ "$tests" = --tests ]; then
    mapfile -t test_objects < <(compile_all "${test_sources[@]}")
    em++ "${flags[@]}" "$root/tests/web/BrowserPictures.cpp" "${test_objects[@]}" \
        "${library_objects[@]}" "${link[@]}" -o "$out/pictures-module.js"
    cp "$root"/tests/web/pictures.html "$root"/tests/web/pictures.js "$out/"
fi
echo "built $out"
