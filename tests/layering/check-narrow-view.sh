#!/bin/sh
# Features reach a document window through DocumentView and its EditorSurface: outside the shell
# (and the Qt platform that wraps the editor) no source includes the window's class or the
# editor widget, and none looks up another feature's object in the widget tree.
# Usage: check-narrow-view.sh <src folder>
src=${1:?the src folder}
found=$(cd "$src" && grep -rnE \
    -e '#include "(shell/forms/frmNotePad\.h|platform/qt/ScintillaEditor\.h)"' \
    -e 'findChild(ren)?<' \
    --include='*.cpp' --include='*.h' . | grep -vE '^\./(shell|platform)/')
if [ -n "$found" ]; then
    echo "Reach document windows through DocumentView, not:"
    echo "$found"
    exit 1
fi
