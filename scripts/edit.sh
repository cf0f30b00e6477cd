#!/usr/bin/env bash
# Builds both programs (release) and starts the map editor in maps/.
exec bash "$(dirname "$0")/play.sh" mazeedit
