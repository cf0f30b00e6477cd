#!/usr/bin/env bash
# The English catalogue is complete: lupdate over today's sources adds nothing to it and finds
# no text left untranslated.
set -euo pipefail
lupdate=$1 source=$2
shift 2
work=$(mktemp -d /tmp/maze-translations-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$source/translations/maze_en.ts" "$work/maze_en.ts"
"$lupdate" "$@" -ts "$work/maze_en.ts" -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=ToolText >/dev/null
if ! diff -u "$source/translations/maze_en.ts" "$work/maze_en.ts"; then
    echo "the catalogue is out of date: cmake --build <dir> --target update_translations"
    exit 1
fi
if grep -n 'type="unfinished"' "$work/maze_en.ts"; then
    echo "texts without an English translation"
    exit 1
fi
echo "translations: every text has its English translation"
