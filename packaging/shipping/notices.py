#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
"""The third-party notice of a build that links the toolkit statically, from the toolkit's own
attribution files, and the licence texts it names.

  notices.py collect TOOLKIT_SOURCE FOLDER
      copies the source's qt_attribution.json files, and the licence files they name, to FOLDER
  notices.py write --toolkit PREFIX --system windows|web --out FOLDER [--shipped FILE]...
      writes FOLDER/THIRD-PARTY-NOTICES.txt and FOLDER/LICENSES/ with the text of every licence
      the notice names (taken from the tree's LICENSES/); --shipped names a file of the toolkit
      shipped as it is (the web page's loader), whose own licence line is read
"""
import argparse
import json
import pathlib
import re
import shutil
import sys
import textwrap

TREE = pathlib.Path(__file__).resolve().parents[2]
RUNTIME_PARTS = TREE / 'packaging' / 'shipping' / 'runtime-parts.json'
NOTICE = 'THIRD-PARTY-NOTICES.txt'
# The program's own files and what they embed: licence, and where its text is in the zip.
OWN_PARTS = [
    ('program', 'VexlorFBDemo, the program itself', 'MIT', 'LICENSE'),
    ('faces-noto-cjk', 'the embedded subsets of Noto Sans CJK SC and Noto Serif CJK SC', 'OFL-1.1',
     'fonts/LICENSE-fonts-noto-cjk.txt'),
    ('faces-gfs-didot', 'the embedded subset of GFS Didot Bold Italic (renamed VexlorDidone)',
     'OFL-1.1', 'fonts/LICENSE-fonts-gfs-didot.txt'),
    ('faces-dejavu', 'the embedded subsets of DejaVu Sans Condensed', 'Bitstream-Vera',
     'fonts/LICENSE-fonts-dejavu-extra.txt'),
]


def always(facts):
    return True


def never(facts):
    return False


def bundled_library(name):  # a library of the toolkit's own copy of a part (lib/libQt6BundledNAME.a)
    return lambda facts: name in facts['libraries']


def bundled_feature(feature):  # a part compiled into a module from the toolkit's own copy
    return lambda facts: facts['features'].get(feature) and not facts['features'].get('system_' + feature)


def feature(name):
    return lambda facts: bool(facts['features'].get(name))


# Which of the toolkit's attributions apply to a program that links Core, Gui, Widgets and a
# platform plugin statically. An attribution missing here stops the notice: a new release that
# brings a part must say here when it is linked.
APPLIES = {
    # Core, always compiled in
    'blake2': always, 'easing': always, 'md4': always, 'md5': always, 'rfc6234': always,
    'sha1': always, 'sha3_endian': always, 'sha3_keccak': always, 'tinycbor': always,
    'unicode-character-database': always, 'unicode-cldr': always, 'siphash': always,
    'forkfd': lambda facts: facts['features'].get('process') and facts['system'] != 'windows',
    'doubleconversion': bundled_feature('doubleconversion'),
    'zlib': bundled_library('ZLIB'),
    'pcre2': bundled_library('Pcre2'), 'pcre2-sljit': bundled_library('Pcre2'),
    # Gui, always compiled in
    'grayraster': always, 'smooth-scaling-algorithm': always, 'xserverhelper': always,
    'webgradients': always,
    'aglfn': feature('pdf'), 'icc-sRGB-color-profile': feature('pdf'),
    'md4c': bundled_feature('textmarkdownreader'),
    'opengl-headers': lambda facts: facts['features'].get('opengl') and not facts['features'].get('opengles2'),
    'opengl-es2-headers': feature('opengles2'),
    'freetype': bundled_library('Freetype'), 'freetype-zlib': bundled_library('Freetype'),
    'freetype-bdf': bundled_library('Freetype'), 'freetype-pcf': bundled_library('Freetype'),
    'harfbuzz-ng': bundled_library('Harfbuzz'),
    'libpng': bundled_library('Libpng'), 'libjpeg': bundled_library('Libjpeg'),
    'pixman': never,  # ARM NEON only
    # platforms and modules the program does not link
    'android-native-style': never, 'android-gradle-wrapper': never, 'cocoa-platform-plugin': never,
    'qeventdispatcher_cf': never, 'xcb-xinput': feature('xcb'), 'libdbus-1-headers': never,
    'psl': never, 'libpsl': never, 'valgrind': never, 'cycle': never, 'linuxperf': never,
    'catch2': never, 'extra-cmake-modules': never, 'kwin': never,
    # The web platform's fallback faces: app/CMakeLists.txt leaves them out of the program.
    'vera_font': never, 'dejayvu': never,
}

# Whole families, by the start of their attribution's Id (any case): every Vulkan part (the
# memory allocator, the API registry) comes with the Vulkan feature alone.
APPLIES_BY_PREFIX = {'vulkan': feature('vulkan')}


def rule_for(attribution_id):
    if attribution_id in APPLIES:
        return APPLIES[attribution_id]
    return next((rule for prefix, rule in APPLIES_BY_PREFIX.items() if attribution_id.lower().startswith(prefix)), None)


# Licence names of the attribution files that are not SPDX identifiers, and deprecated ones.
LICENCE_NAMES = {'GPL-2.0': 'GPL-2.0-only', 'ICC License': 'LicenseRef-ICC', 'or': 'OR', 'and': 'AND'}
PUBLIC_DOMAIN = 'public domain'
OPERATORS = {'OR', 'AND', 'WITH'}


def spdx(expression):
    if not expression or expression.lower() == PUBLIC_DOMAIN:
        return PUBLIC_DOMAIN
    if expression in LICENCE_NAMES:
        return LICENCE_NAMES[expression]
    return ' '.join(LICENCE_NAMES.get(token, token) for token in expression.split())


def identifiers(expression):
    """The licence identifiers of an SPDX expression (none for public domain)."""
    if expression == PUBLIC_DOMAIN:
        return []
    return [t for t in re.split(r'[\s()]+', expression) if t and t not in OPERATORS]


def read_attributions(folder):
    """(source folder, entry) of every qt_attribution.json under folder."""
    for path in sorted(pathlib.Path(folder).rglob('qt_attribution.json')):
        entries = json.loads(path.read_text(), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            yield path.parent.relative_to(folder), entry


def licence_files(entry):
    files = entry.get('LicenseFiles') or entry.get('LicenseFile') or []
    return [files] if isinstance(files, str) else files


def collect(source, dest):
    source, dest = pathlib.Path(source), pathlib.Path(dest)
    count = 0
    for folder, entry in read_attributions(source):
        wanted = [pathlib.Path('qt_attribution.json')] + [pathlib.Path(f) for f in licence_files(entry)]
        for name in wanted:
            origin = (source / folder / name).resolve()
            target = dest / origin.relative_to(source.resolve())
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(origin, target)
        count += 1
    if count == 0:
        sys.exit(f'notices: no attribution in {source}')


def toolkit_facts(prefix, system):
    prefix = pathlib.Path(prefix)
    libraries = {p.name[len('libQt6Bundled'):-len('.a')] for p in (prefix / 'lib').glob('libQt6Bundled*.a')}
    features = {}
    for header in sorted((prefix / 'include').glob('Qt*/**/qt*-config*.h')):
        for name, value in re.findall(r'^#define QT_FEATURE_(\w+) (-?1)$', header.read_text(), re.M):
            features[name] = value == '1'
    if not features:
        sys.exit(f'notices: no configuration headers under {prefix}/include')
    return {'libraries': libraries, 'features': features, 'system': system}


def section(part, name, origin, licence, copyright_lines='', text=''):
    lines = ['=' * 78, f'Part: {part}', f'Name: {name}', f'From: {origin}', f'License: {licence}']
    if copyright_lines:
        lines.append('Copyright: ' + '\n '.join(l.strip() for l in copyright_lines.strip().splitlines()))
    lines.append('')
    if text:
        lines += [text.rstrip(), '']
    return '\n'.join(lines) + '\n'


def shipped_file_part(path):
    head = pathlib.Path(path).read_text(errors='replace')[:2000]
    licence = re.search(r'SPDX-License-Identifier: (.+)', head)
    holders = re.findall(r'Copyright \(C\) (.+)', head)
    if not licence:
        sys.exit(f'notices: {path} names no licence')
    name = pathlib.Path(path).name
    return section(name, f"{name}, the toolkit's web loader, shipped as it is", "the toolkit's source",
                   licence.group(1).strip(), '\n'.join(holders), 'The file is its own source.')


def write(args):
    kept = pathlib.Path(args.toolkit) / 'vexlor-source'
    if not (kept / 'complete').exists():
        sys.exit(f'notices: {kept} is not there: run scripts/toolkit-source.sh {args.system}')
    facts = toolkit_facts(args.toolkit, args.system)
    package = sorted(p.name for p in kept.glob('*.dsc'))[0][:-len('.dsc')]
    modules = {'windows': 'qwindows', 'web': 'qwasm'}[args.system]
    licences = set()

    system_name = {'windows': 'Windows', 'web': 'the web'}[args.system]
    intro = [
        f'Third-party notices of VexlorFBDemo for {system_name}',
        f"The program is linked statically with the Qt toolkit's modules Qt Core, Qt Gui and Qt "
        f"Widgets, its platform plugin ({modules}) and the plugins that come with them, built from "
        f"Debian's source package {package}; the parts they carry are listed below from the "
        f"toolkit's own attribution files. The toolkit is used under the GNU Lesser General Public "
        f"License version 3 (LGPL-3.0-only); its text, and that of the GNU General Public License "
        f"version 3 it builds on, are in LICENSES/.",
        f"You may change the toolkit and link the program with your own build of it: RELINK.md says "
        f"how, and {args.source_zip}, published beside this zip and to be passed on with it, holds "
        f"the program's source, the toolkit's source package, its patches and the options it was "
        f"configured with.",
        'Every part below names its licence by SPDX identifier; the text of each is in LICENSES/.',
    ]
    out = ['\n\n'.join(textwrap.fill(paragraph, 78) for paragraph in intro) + '\n\n']

    for part, name, licence, where in OWN_PARTS:
        out.append(section(part, name, 'this program', licence, text=f'Its licence is {where}.'))
        licences.update(identifiers(licence))

    qt_licence = 'LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only'
    out.append(section('qt', f'Qt Core, Qt Gui, Qt Widgets and the {modules} plugin', f"the toolkit, {package}",
                       qt_licence, 'The Qt Company Ltd. and other contributors',
                       'Used here under the LGPL-3.0-only.'))
    licences.update(identifiers(qt_licence))
    for path in args.shipped:
        text = shipped_file_part(path)
        out.append(text)
        licences.update(identifiers(re.search(r'^License: (.+)$', text, re.M).group(1)))

    unknown = []
    attribution = kept / 'attribution'
    for folder, entry in read_attributions(attribution):
        rule = rule_for(entry['Id'])
        if rule is None:
            unknown.append(f"{entry['Id']} ({folder})")
            continue
        if not rule(facts):
            continue
        licence = spdx(entry.get('LicenseId') or entry.get('License'))
        texts = [(attribution / folder / f).read_text(errors='replace') for f in licence_files(entry)]
        usage = entry.get('QtUsage', '').strip()
        if entry['Id'] == 'freetype':  # its licence asks for this credit in the documentation
            year = max(re.findall(r'\b(?:19|20)[0-9]{2}\b', entry.get('Copyright', '')) or ['2022'])
            usage += (f'\n\nPortions of this software are copyright (C) {year} The FreeType Project '
                      '(www.freetype.org). All rights reserved.')
        out.append(section(entry['Id'], entry.get('Name', entry['Id']),
                           f"the toolkit's source, {folder}" + (f" ({entry['Path']})" if entry.get('Path') else ''),
                           licence, entry.get('Copyright', ''),
                           '\n\n'.join([usage] + texts)))
        licences.update(identifiers(licence))
    if unknown:
        sys.exit('notices: attributions that packaging/shipping/notices.py does not know: ' + ', '.join(unknown))

    appended = []
    for entry in json.loads(RUNTIME_PARTS.read_text())[args.system]:
        out.append(section(entry['Id'], entry['Name'], entry['From'], entry['License'], entry['Copyright'],
                           entry['Usage'] + f"\nIts packagers' full record follows in an appendix (Debian's {entry['Record']})."))
        licences.update(identifiers(entry['License']))
        if entry['Record'] not in appended:
            appended.append(entry['Record'])
    for record in appended:
        # Indented, so that none of its lines reads as a field of the notice's own parts.
        text = pathlib.Path(record).read_text(errors='replace')
        out.append('=' * 78 + f'\nAppendix: {record}\n\n' + ''.join('  ' + l for l in text.splitlines(True)))

    target = pathlib.Path(args.out)
    shutil.rmtree(target, ignore_errors=True)
    (target / 'LICENSES').mkdir(parents=True)
    missing = [i for i in sorted(licences) if not (TREE / 'LICENSES' / f'{i}.txt').exists()]
    if missing:
        sys.exit('notices: LICENSES/ has no text for ' + ', '.join(missing))
    for i in sorted(licences):
        shutil.copyfile(TREE / 'LICENSES' / f'{i}.txt', target / 'LICENSES' / f'{i}.txt')
    (target / NOTICE).write_text(''.join(out))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest='command', required=True)
    gather = commands.add_parser('collect')
    gather.add_argument('source')
    gather.add_argument('dest')
    notice = commands.add_parser('write')
    notice.add_argument('--toolkit', required=True)
    notice.add_argument('--system', required=True, choices=['windows', 'web'])
    notice.add_argument('--source-zip', required=True)
    notice.add_argument('--shipped', action='append', default=[])
    notice.add_argument('--out', required=True)
    args = parser.parse_args()
    if args.command == 'collect':
        collect(args.source, args.dest)
    else:
        write(args)


if __name__ == '__main__':
    main()
