#!/usr/bin/env bash
# Builds the page, then plays the game page in a headless chromium beside the same game played
# natively (browser_game.py).
#   browser_game.sh NATIVE-GAME SOURCE-FOLDER SITE-FOLDER
set -euo pipefail
native=$1 source=$2 site=$3
for tool in em++ chromium chromedriver; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool not found: bash scripts/install-deps.sh test"; exit 1; }
done
bash "$source/web/build.sh" "$site" >/dev/null
exec python3 "$source/tests/web/browser_game.py" "$native" "$source" "$site"
