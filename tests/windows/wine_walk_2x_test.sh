#!/usr/bin/env bash
# The Windows walk at 192 dots per inch: crisp at 2x, drawn as the Linux build at a scale of 2.
# Usage: wine_walk_2x_test.sh PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER
RW_SCALE=2 exec bash "$(dirname "$0")/wine_walk_test.sh" "$@"
