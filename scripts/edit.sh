#!/usr/bin/env bash
# Builds both programs (in the tree the test command shares) and starts the map editor in maps/.
exec bash "$(dirname "$0")/play.sh" mazeedit
