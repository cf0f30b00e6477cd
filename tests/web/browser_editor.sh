#!/usr/bin/env bash
# Builds the page, then uses the editor page in a headless chromium beside the desktop editor's
# document and tools (browser_editor.py).
#   browser_editor.sh NATIVE-EDITS NATIVE-PICTURES SOURCE-FOLDER SITE-FOLDER
set -euo pipefail
native=$1 pictures=$2 source=$3 site=$4
for tool in em++ chromium chromedriver; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool not found: bash scripts/install-deps.sh test"; exit 1; }
done
bash "$source/web/build.sh" "$site" >/dev/null
exec python3 "$source/tests/web/browser_editor.py" "$native" "$pictures" "$site"
