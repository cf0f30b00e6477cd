#!/usr/bin/env bash
# Builds the map editor (release) and starts it in maps/.
exec bash "$(dirname "$0")/play.sh" mazeedit editor/window
