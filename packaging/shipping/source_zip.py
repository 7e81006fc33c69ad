#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
"""The source zip beside a zip that links the toolkit statically: RELINK.md, the program's source
at the state built (PREFIX/, with commit.txt), and the toolkit's source package, patches and
configure options as its cache keeps them (toolkit/)."""
import argparse
import pathlib
import subprocess
import zipfile

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument('--tree', required=True)
parser.add_argument('--prefix', required=True)
parser.add_argument('--toolkit-source', required=True)
parser.add_argument('--relink', required=True)
parser.add_argument('--out', required=True)
args = parser.parse_args()


def git(*command):
    return subprocess.run(['git', '-C', args.tree, *command], check=True, capture_output=True).stdout


def program_source(archive):
    """The tree's files as they are on disk: those git tracks or would track, or in a tree
    unpacked from a source zip, all but the build folders."""
    tree = pathlib.Path(args.tree)
    try:
        head = git('rev-parse', 'HEAD').decode().strip()
    except (subprocess.CalledProcessError, FileNotFoundError):
        head = None
    if head:
        names = git('ls-files', '-z', '--cached', '--others', '--exclude-standard').decode().split('\0')
        paths = [tree / name for name in names if name]
        changed = git('status', '--porcelain').decode().strip()
        archive.writestr(f'{args.prefix}/commit.txt',
                         head + (' with the work tree\'s changes\n' if changed else '\n'))
    else:
        paths = [p for p in tree.rglob('*') if not p.relative_to(tree).parts[0].startswith(('build', '.git'))]
    for path in sorted(paths):
        if path.is_file():
            archive.write(path, f'{args.prefix}/{path.relative_to(tree)}')


kept = pathlib.Path(args.toolkit_source)
if not (kept / 'complete').exists():
    raise SystemExit(f'source_zip: {kept} is incomplete')
partial = pathlib.Path(args.out + '.partial')
with zipfile.ZipFile(partial, 'w', zipfile.ZIP_DEFLATED) as archive:
    archive.write(args.relink, 'RELINK.md')
    program_source(archive)
    for path in sorted(kept.glob('*.dsc')) + sorted(kept.glob('*.tar.*')):
        archive.write(path, f'toolkit/{path.name}', zipfile.ZIP_STORED)  # compressed already
    archive.write(kept / 'configure-options.txt', 'toolkit/configure-options.txt')
    archive.writestr('toolkit/patches/', '')  # a target may have none
    for path in sorted((kept / 'patches').glob('*.patch')):
        archive.write(path, f'toolkit/patches/{path.name}')
partial.replace(args.out)
