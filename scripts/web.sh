#!/usr/bin/env bash
# Builds the browser page (installing what is missing) and serves it on this machine only,
# until stopped: open the address it prints. The page is a folder of static files,
# build/web/site, that any web server can host.
#   bash scripts/web.sh [PORT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
    { echo "usage: bash scripts/web.sh [PORT]; PORT a number 1..65535" >&2; exit 2; }
bash "$root/scripts/install-deps.sh" web
site="$root/build/web/site"
bash "$root/web/build.sh" "$site"
echo "http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
