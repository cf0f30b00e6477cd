#!/usr/bin/env bash
# Builds the page with its test module, then draws the picture cases natively and in a headless
# chromium and compares them (browser_pictures.py).
#   browser_pictures.sh NATIVE-DUMPER SOURCE-FOLDER SITE-FOLDER
set -euo pipefail
dumper=$1 source=$2 site=$3
for tool in em++ chromium; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool not found: bash scripts/install-deps.sh test"; exit 1; }
done
bash "$source/web/build.sh" "$site" --tests >/dev/null
exec python3 "$source/tests/web/browser_pictures.py" "$dumper" "$site"
