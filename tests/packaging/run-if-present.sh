#!/bin/sh
# Runs a checking command when its tool is installed; status 77 tells ctest the check was skipped.
if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 is not installed: check skipped"
    exit 77
fi
exec "$@"
