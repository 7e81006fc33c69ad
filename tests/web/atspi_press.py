# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# A reader's press on the page, through the accessibility bus alone: in the browser's tree, the
# push button named CONTROL inside the dialog named CAPTION gets its first action (a reader's
# activation, which the browser turns into the element's click). Status 1 where there is no such
# button, naming what the dialogs hold.
# Usage: /usr/bin/python3 atspi_press.py CAPTION CONTROL
import sys

import pyatspi


def within(node, depth=0):
    yield node
    if depth < 60:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from within(child, depth + 1)


def main(caption, control):
    seen = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or 'chromium' not in (app.name or '').lower():
            continue
        for node in within(app):
            if node.getRoleName() != 'dialog':
                continue
            buttons = [b for b in within(node) if b.getRoleName() == 'push button']
            seen.append(f"'{node.name}' ({', '.join(repr(b.name) for b in buttons)})")
            if node.name == caption:
                for button in buttons:
                    if button.name == control:
                        button.queryAction().doAction(0)
                        return 0
    print(f"no push button '{control}' in a dialog '{caption}' on the bus; dialogs: {'; '.join(seen) or 'none'}")
    return 1


sys.exit(main(*sys.argv[1:3]))
