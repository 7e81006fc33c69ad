#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
"""The Debian package's copyright file says of every file of the tree what the file itself says
(its SPDX lines, or .reuse/dep5, as `reuse spdx` reads them): the stanza that governs a file (the
last whose pattern matches) names the same licences. Every licence a stanza names has its own
paragraph, and every stanza's pattern matches a file. Exit 77 (skip) without reuse.

Usage: check_copyright.py COPYRIGHT_FILE SOURCE_TREE
"""
import fnmatch
import re
import shutil
import subprocess
import sys

# SPDX identifiers and the short names of Debian's copyright format for them.
DEBIAN_NAME = {'MIT': 'Expat', 'LGPL-3.0-only': 'LGPL-3', 'GPL-2.0-only': 'GPL-2', 'GPL-3.0-only': 'GPL-3',
               'LicenseRef-Qt-Commercial': 'Qt-Commercial'}


def stanzas(text):
    for paragraph in re.split(r'\n\s*\n', text):
        fields, name = {}, None
        for line in paragraph.splitlines():
            match = re.match(r'^([A-Za-z-]+):\s*(.*)$', line)
            if match:
                name = match.group(1)
                fields[name] = match.group(2)
            elif name and line.startswith(' '):
                fields[name] += '\n' + line.strip()
        if fields:
            yield fields


def names(expression):
    first_line = expression.split('\n')[0]
    return {t for t in re.split(r'\s+(?:or|and|with)\s+|[\s,()]+', first_line, flags=re.I) if t}


def main():
    copyright_file, tree = sys.argv[1], sys.argv[2]
    if not shutil.which('reuse'):
        print('check_copyright: reuse is not installed; skipped')
        return 77
    spdx = subprocess.run(['reuse', '--root', tree, 'spdx'], check=True, capture_output=True, text=True).stdout
    files = {}
    for block in spdx.split('\nFileName: ./')[1:]:
        path = block.split('\n', 1)[0]
        files[path] = set(re.findall(r'^LicenseInfoInFile: (\S+)$', block, re.M))

    paragraphs = list(stanzas(open(copyright_file).read()))
    governing = [(p['Files'].split(), names(p['License'])) for p in paragraphs if 'Files' in p]
    described = {p['License'].split('\n')[0].strip() for p in paragraphs if 'Files' not in p and 'License' in p}
    faults = []
    for patterns, licences in governing:
        for licence in sorted(licences - described):
            faults.append(f'{licence} (of {" ".join(patterns)}) has no License paragraph')
        for pattern in patterns:
            if not any(fnmatch.fnmatchcase(path, pattern) for path in files):
                faults.append(f'Files: {pattern} matches no file of the tree')
    for path, own in sorted(files.items()):
        if path.startswith('LICENSES/') or not own:
            continue  # licence texts, and the licence files beside the faces
        stanza = [licences for patterns, licences in governing if any(fnmatch.fnmatchcase(path, p) for p in patterns)]
        expected = {DEBIAN_NAME.get(i, i) for i in own}
        if not stanza or stanza[-1] != expected:
            faults.append(f'{path}: the copyright file says {sorted(stanza[-1]) if stanza else "nothing"}, '
                          f'the file {sorted(expected)}')
    for fault in faults:
        print(f'check_copyright: {fault}')
    if not faults:
        print(f'check_copyright: {copyright_file} agrees with the {len(files)} files of the tree')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
