#!/bin/sh
# Formats the man page with every groff warning on; any warning fails the check.
command -v groff >/dev/null 2>&1 || { echo "groff is not installed: check skipped"; exit 77; }
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$1" 2>&1) || { echo "$warnings"; exit 1; }
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
