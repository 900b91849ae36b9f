#!/usr/bin/env python3
"""Packs the browser build's files into the packages its page downloads.

  pack-assets.py OUT_DIR FIRST_LIST [--exclude GLOB] [--on-demand NAME] [--on-demand-each FOLDER=MOUNT]
                 SOURCE=MOUNT ...

Each SOURCE (a file or a folder, taken whole) lands at MOUNT in the page's file system. The
files whose MOUNT path matches a pattern of FIRST_LIST go into the package "first", fetched
before the game starts; the rest into "assets", fetched in the background while the loading
screen runs. The sources after `--on-demand NAME` (up to the next one) form a package of that
name, fetched only when the game asks for one of its files; `--on-demand-each` makes each file
of FOLDER such a package of its own, named after the file without its extension. A SOURCE whose
MOUNT path was given before replaces the earlier file. In patterns, `*` stands for any
characters but `/`, `**` for any characters.

Writes OUT_DIR/NAME-HASH.data (the files' bytes one after the other; the hash of its content
names it, so a cache never mixes two builds) and OUT_DIR/packages.json:
  {"packages": [{"name", "delivery": "start"|"background"|"onDemand", "file", "size",
                 "files": [{"path", "offset", "size"}]}]}
Files are rewritten only when their bytes change; older package files in OUT_DIR are removed.
"""
import hashlib
import json
import os
import re
import sys


def pattern_regex(pattern):
    parts = re.split(r'(\*\*|\*|\?)', pattern)
    regex = ''.join({'**': '.*', '*': '[^/]*', '?': '[^/]'}.get(part, re.escape(part)) for part in parts)
    return re.compile(regex + r'\Z')


def read_patterns(path):
    with open(path, encoding='utf-8') as listing:
        lines = (line.split('#', 1)[0].strip() for line in listing)
        return [pattern_regex(line) for line in lines if line]


def files_of(source, mount, excluded):
    """(mount path, source path) of every file of SOURCE, in name order."""
    if os.path.isfile(source):
        return [(mount, source)]
    if not os.path.isdir(source):
        sys.exit(f'pack-assets: {source} is neither a file nor a folder')
    found = []
    for folder, folders, names in os.walk(source):
        folders.sort()
        for name in sorted(names):
            if any(rule.match(name) for rule in excluded):
                continue
            full = os.path.join(folder, name)
            found.append((mount + '/' + os.path.relpath(full, source).replace(os.sep, '/'), full))
    return found


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, 'rb') as existing:
            if existing.read() == data:
                return
    with open(path + '.tmp', 'wb') as out:
        out.write(data)
    os.replace(path + '.tmp', path)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    out_dir, first_list = argv[0], argv[1]
    first = read_patterns(first_list)
    excluded = []
    groups = {'first': ('start', []), 'assets': ('background', [])}
    on_demand = None

    placed = {}  # mount path → its package

    def add(name, path, full):
        if path in placed:
            files = groups[placed[path]][1]
            files[:] = [entry for entry in files if entry[0] != path]
        placed[path] = name
        groups[name][1].append((path, full))

    args = iter(argv[2:])
    for arg in args:
        if arg == '--exclude':
            excluded.append(pattern_regex(next(args)))
        elif arg == '--on-demand':
            on_demand = next(args)
            groups.setdefault(on_demand, ('onDemand', []))
        elif arg == '--on-demand-each':
            folder, mount = next(args).split('=', 1)
            for path, full in files_of(folder, mount.rstrip('/'), excluded):
                name = os.path.splitext(os.path.basename(path))[0]
                groups.setdefault(name, ('onDemand', []))
                add(name, path, full)
        elif '=' in arg:
            source, mount = arg.split('=', 1)
            for path, full in files_of(source, mount.rstrip('/'), excluded):
                if on_demand:
                    name = on_demand
                else:
                    name = 'first' if any(rule.match(path) for rule in first) else 'assets'
                add(name, path, full)
        else:
            sys.exit(f'pack-assets: unexpected argument {arg}')

    packages = []
    for name, (delivery, files) in groups.items():
        data = bytearray()
        listed = []
        for path, full in files:
            with open(full, 'rb') as source:
                content = source.read()
            listed.append({'path': path, 'offset': len(data), 'size': len(content)})
            data += content
        file_name = f'{name}-{hashlib.sha256(data).hexdigest()[:12]}.data'
        write_if_changed(os.path.join(out_dir, file_name), bytes(data))
        packages.append({'name': name, 'delivery': delivery, 'file': file_name, 'size': len(data), 'files': listed})
    kept = {package['file'] for package in packages}
    for old in os.listdir(out_dir):
        if old.endswith('.data') and old not in kept:
            os.remove(os.path.join(out_dir, old))
    listing = json.dumps({'packages': packages}, separators=(',', ':')).encode()
    write_if_changed(os.path.join(out_dir, 'packages.json'), listing)


if __name__ == '__main__':
    main(sys.argv[1:])
