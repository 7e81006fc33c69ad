#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
"""A zip that links the toolkit statically carries what its licences ask: a notice for every part
the toolkit bundles (read from the toolkit's own build: its bundled libraries and the parts its
configuration compiles in), the text of every licence the notice names, RELINK.md, and beside
it the source zip the notice names, with the program's source and the toolkit's source package
as Debian signs it, its patches and its configure options. The same checks then run on copies of
the zips with one thing taken away, each of which must fail.

Usage: zip_test.py ZIP TOOLKIT_PREFIX windows|web SOURCE_TREE
"""
import hashlib
import io
import pathlib
import re
import subprocess
import sys
import zipfile

# A bundled library (lib/libQt6BundledNAME.a) or a feature compiled from the toolkit's own copy
# (FEATURE on, system_FEATURE off), and the folder of the toolkit's source it comes from.
SOURCE_FOLDER = {
    'ZLIB': 'zlib', 'zlib': 'zlib', 'Freetype': 'freetype', 'freetype': 'freetype',
    'Harfbuzz': 'harfbuzz-ng', 'harfbuzz': 'harfbuzz-ng', 'Libpng': 'libpng', 'png': 'libpng',
    'Libjpeg': 'libjpeg', 'jpeg': 'libjpeg', 'Pcre2': 'pcre2', 'pcre2': 'pcre2',
    'doubleconversion': 'double-conversion', 'textmarkdownreader': 'md4c', 'xcb_xinput': 'xcb',
}
NOTICE, RELINK = 'THIRD-PARTY-NOTICES.txt', 'RELINK.md'


def bundled_parts(toolkit):
    """Source folders (src/3rdparty/NAME) of the parts the toolkit's build carries itself."""
    toolkit = pathlib.Path(toolkit)
    names = {p.name[len('libQt6Bundled'):-len('.a')] for p in (toolkit / 'lib').glob('libQt6Bundled*.a')}
    features = {}
    for header in (toolkit / 'include').glob('Qt*/**/qt*-config*.h'):
        features.update(re.findall(r'^#define QT_FEATURE_(\w+) (-?1)$', header.read_text(), re.M))
    names |= {name[len('system_'):] for name, value in features.items()
              if name.startswith('system_') and value == '-1' and features.get(name[len('system_'):]) == '1'}
    if not names:
        raise SystemExit(f'zip_test: no bundled part found in {toolkit}: not a static build of the toolkit?')
    return {name: 'src/3rdparty/' + SOURCE_FOLDER.get(name, name.lower()) for name in names}


def sections(notice):
    """The fields of each part of a notice, up to its appendices."""
    body = notice.split('\nAppendix: ')[0]
    parts = []
    for block in body.split('=' * 78 + '\n')[1:]:
        fields = dict(re.findall(r'^(Part|Name|From|License): (.*)$', block, re.M))
        if 'Part' in fields:
            parts.append(fields)
    return parts


def identifiers(expression):
    if expression == 'public domain':
        return []
    return [t for t in re.split(r'[\s()]+', expression) if t and t not in ('OR', 'AND', 'WITH')]


def shell(tree, command):
    return subprocess.run(['bash', '-c', f'source "{tree}/scripts/toolkit-cache.sh" && {command}'],
                          check=True, capture_output=True, text=True).stdout


def tree_independent(options):
    """The options with the toolchain file named by its place in the tree: the tree the toolkit
    was built from may lie elsewhere than the one testing (RELINK.md names the file anew)."""
    return re.sub(r'^(-DCMAKE_TOOLCHAIN_FILE=).*/(cmake/[^/]+)$', r'\1\2', options, flags=re.M)


def problems(members, source_members, source_name, toolkit, system, tree):
    """What the zip (its members, name to bytes) and its source zip lack."""
    found = []
    for name in ['LICENSE', NOTICE, RELINK] + [f'fonts/{p.name}' for p in (tree / 'assets/fonts').glob('LICENSE-*.txt')]:
        if name not in members:
            found.append(f'the zip has no {name}')
    notice = members.get(NOTICE, b'').decode()
    parts = sections(notice)
    if notice and not parts:
        found.append('the notice lists no part')
    for part in parts:
        for licence in identifiers(part.get('License', '')):
            text = members.get(f'LICENSES/{licence}.txt')
            if text is None:
                found.append(f"LICENSES/{licence}.txt, the licence of {part['Part']}, is not in the zip")
            elif text != (tree / 'LICENSES' / f'{licence}.txt').read_bytes():
                found.append(f'LICENSES/{licence}.txt differs from the tree\'s')
    if notice and not any(p['Part'] == 'qt' and 'LGPL-3.0-only' in p.get('License', '') for p in parts):
        found.append("the notice does not say that the toolkit's modules are used under the LGPL-3.0-only")
    origins = [p.get('From', '') for p in parts]
    for name, folder in sorted(bundled_parts(toolkit).items()):
        if not any(re.search(re.escape(folder) + r'\b', origin) for origin in origins):
            found.append(f'the toolkit bundles {name} ({folder}), and the notice has no part from it')

    if source_name not in notice:
        found.append(f'the notice does not name the source zip {source_name}')
    if source_members is None:
        return found + [f'there is no {source_name} beside the zip']
    for name in [RELINK, 'toolkit/configure-options.txt']:
        if name not in source_members:
            found.append(f'the source zip has no {name}')
    program = [n for n in source_members if re.fullmatch(r'VexlorFBDemo-[0-9.]+/CMakeLists\.txt', n)]
    if not program or program[0].replace('CMakeLists.txt', 'scripts/toolkit.sh') not in source_members:
        found.append("the source zip has no program source")
    options = shell(tree, f'toolkit_configure_options {system}')
    recorded = source_members.get('toolkit/configure-options.txt', b'').decode()
    if tree_independent(recorded) != tree_independent(options):
        found.append("the source zip's configure options are not those scripts/toolkit.sh uses")
    patches = {f'toolkit/patches/{p.name}': p.read_bytes() for p in (tree / 'scripts/toolkit-patches' / system).glob('*.patch')}
    given = {n: v for n, v in source_members.items() if n.startswith('toolkit/patches/') and not n.endswith('/')}
    if given != patches:
        found.append("the source zip's toolkit patches are not the tree's")
    dscs = [n for n in source_members if re.fullmatch(r'toolkit/[^/]+\.dsc', n)]
    if not dscs:
        found.append("the source zip has no toolkit source package (.dsc)")
    for dsc in dscs:
        listed = re.search(r'^Checksums-Sha256:\n((?: .+\n)+)', source_members[dsc].decode(), re.M)
        for digest, _, file in (line.split() for line in (listed.group(1) if listed else '').splitlines()):
            data = source_members.get(f'toolkit/{file}')
            if data is None or hashlib.sha256(data).hexdigest() != digest:
                found.append(f'the source zip lacks toolkit/{file} as {dsc} lists it')
        if not listed:
            found.append(f'{dsc} lists no files')
    return found


def read(path):
    with zipfile.ZipFile(path) as archive:
        return {i.filename: archive.read(i) for i in archive.infolist()}


def without_parts_from(members, folder):
    """The members with a notice whose parts from a source folder are taken out."""
    notice = members[NOTICE].decode()
    head, *blocks = notice.split('=' * 78 + '\n')
    kept = [b for b in blocks if not re.search(r'^From: .*' + re.escape(folder) + r'\b', b, re.M)]
    return {**members, NOTICE: ('=' * 78 + '\n').join([head] + kept).encode()}


def main():
    zip_path, toolkit, system, tree = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3], pathlib.Path(sys.argv[4])
    source_path = zip_path.with_name(zip_path.stem + '-source.zip')
    members = read(zip_path)
    source = read(source_path) if source_path.exists() else None
    found = problems(members, source, source_path.name, toolkit, system, tree)
    if found:
        print('\n'.join(f'{zip_path.name}: {p}' for p in found))
        return 1
    print(f'{zip_path.name} and {source_path.name}: every bundled part has its notice, every licence its text')

    # Each of these must be found wanting, for the reason given.
    any_licence = sorted(n for n in members if n.startswith('LICENSES/') and n.endswith('.txt'))[0]
    tarball = next(n for n in source if n.endswith('.orig.tar.xz'))
    freetype = bundled_parts(toolkit).get('Freetype', next(iter(bundled_parts(toolkit).values())))
    cases = [
        ('no notice', {k: v for k, v in members.items() if k != NOTICE}, source, f'no {NOTICE}'),
        ('a licence text missing', {k: v for k, v in members.items() if k != any_licence}, source, f'{any_licence}, the licence'),
        ('no RELINK.md', {k: v for k, v in members.items() if k != RELINK}, source, f'the zip has no {RELINK}'),
        ('a bundled part without its notice', without_parts_from(members, freetype), source, 'and the notice has no part from it'),
        ('no source zip', members, None, 'there is no'),
        ("the toolkit's source missing", members, {k: v for k, v in source.items() if k != tarball}, 'the source zip lacks toolkit/'),
    ]
    failed = 0
    for label, broken, broken_source, expected in cases:
        found = problems(broken, broken_source, source_path.name, toolkit, system, tree)
        if not any(expected in p for p in found):
            print(f'not caught: {label} (found: {found})')
            failed = 1
    if not failed:
        print(f'caught: ' + ', '.join(label for label, *_ in cases))
    return failed


if __name__ == '__main__':
    sys.exit(main())
