#!/usr/bin/python3
"""Cuts fonts into pieces by character range for the browser build, and writes its font manifest.

  font-pieces.py OUT_DIR OUT_MANIFEST MANIFEST SOURCE[=KEPT] ...

The page fetches each piece on its own, only when a text needs one of its characters (a name
typed in a script the game's texts do not use). For each SOURCE font file that MANIFEST
(content/Fonts/fonts.json) names:
- the characters it adds to each chain that holds its faces (those no earlier face of the chain
  has) are split into ranges of a few hundred KB of glyphs, cut where the full set of them
  falls, so a change of the game's texts remakes only the pieces whose range it touches;
- KEPT, when given, is the cut of SOURCE that ships whole (subset-cjk.py: the characters of the
  game's texts): its characters are left out of the pieces, and its faces in OUT_MANIFEST list
  the ranges they hold, so they are fetched only for those. Without KEPT the source does not
  ship and its faces give way to the pieces;
- each piece OUT_DIR/STEM-NN.EXT is one face (the one of the last face of SOURCE in the chain),
  with its layout features for horizontal text (a language's own forms included) and the
  glyphs of the sequences its characters begin (emoji with skin tones, joined emoji, flags).
OUT_MANIFEST is MANIFEST with each piece as a face of its own in the '.' folder, its ranges
listed, right after the faces of its source in each chain. Pieces are remade only when their
characters or their source change (OUT_DIR.json remembers them).
"""
import hashlib
import json
import multiprocessing
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Bytes of glyph data a piece holds, about (a CFF glyph counts twice its outline: its language
# forms and shared subroutines come with it).
PIECE_BYTES = 400_000
VERTICAL_FEATURES = {'vert', 'vrt2', 'vkrn', 'vpal', 'valt', 'vhal', 'vchw', 'vjmo'}
VERTICAL_TABLES = ['vhea', 'vmtx', 'VORG']


def font_file(manifest_dir, folders, name):
    for folder in folders:
        path = os.path.join(manifest_dir, folder, name) if not os.path.isabs(folder) else os.path.join(folder, name)
        if os.path.isfile(path):
            return path
    return None


def cmap_of(path, index):
    return set(TTFont(path, fontNumber=index, lazy=True).getBestCmap() or {})


def glyph_weights(font):
    """Glyph name → bytes of its data, about."""
    order = font.getGlyphOrder()
    if 'CFF ' in font:
        offsets = font['CFF '].cff.topDictIndex[0].CharStrings.charStringsIndex.offsets
        return {name: 2 * (offsets[i + 1] - offsets[i]) for i, name in enumerate(order)}
    if 'CBLC' in font:
        weights = {}
        for table in font['CBLC'].strikes[0].indexSubTables:
            for name, (start, end) in zip(table.names, table.locations):
                weights[name] = end - start
        return weights
    return {name: 500 for name in order}


def sequences(font):
    """First glyph → the other glyphs of each ligature it begins."""
    found = {}
    if 'GSUB' not in font:
        return found
    for lookup in font['GSUB'].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if lookup.LookupType == 7:
                table = table.ExtSubTable
            for first, ligatures in getattr(table, 'ligatures', {}).items():
                for ligature in ligatures:
                    found.setdefault(first, []).append((ligature.Component, ligature.LigGlyph))
    return found


def ranges_text(code_points):
    runs = []
    for c in sorted(code_points):
        if runs and runs[-1][1] == c - 1:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return ' '.join(f'{a:04X}' if a == b else f'{a:04X}-{b:04X}' for a, b in runs)


def cut(job):
    source, index, unicodes, glyphs, out = job
    options = subset.Options()
    options.layout_features = [f for f in options.layout_features if f not in VERTICAL_FEATURES]
    options.drop_tables += VERTICAL_TABLES
    options.name_IDs = ['*']
    font = TTFont(source, fontNumber=index)
    # A colour font's sequences are all ligatures: a piece keeps those its own characters begin
    # (listed in `glyphs`), not every one its borrowed members could make.
    options.layout_closure = 'CBLC' not in font
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes, glyphs=glyphs)
    subsetter.subset(font)
    font.save(out + '.tmp')
    os.replace(out + '.tmp', out)


def plan_pieces(source, index, needed, kept):
    """[(primary code points, every code point to keep, sequence glyphs)] of SOURCE's face `index`."""
    font = TTFont(source, fontNumber=index, lazy=True)
    cmap = font.getBestCmap()
    weights = glyph_weights(font)
    by_name = {}
    for c, name in cmap.items():
        by_name.setdefault(name, c)
    starts = sequences(font)
    pieces, chunk, size = [], [], 0
    for c in sorted(needed):
        outputs = {glyph for _, glyph in starts.get(cmap[c], [])}
        weight = weights.get(cmap[c], 500) + sum(weights.get(glyph, 500) for glyph in outputs)
        if chunk and size + weight > PIECE_BYTES:
            pieces.append(chunk)
            chunk, size = [], 0
        chunk.append(c)
        size += weight
    if chunk:
        pieces.append(chunk)
    planned = []
    for chunk in pieces:
        primary = [c for c in chunk if c not in kept]
        extra, glyphs = set(), set()
        for c in primary:
            for components, glyph in starts.get(cmap[c], []):
                extra.update(by_name[g] for g in components if g in by_name)
                glyphs.update(components)
                glyphs.add(glyph)
        planned.append((primary, sorted(set(primary) | extra), sorted(glyphs)))
    return planned


def main(out_dir, out_manifest, manifest_path, specs):
    with open(manifest_path, encoding='utf-8') as text:
        manifest = json.load(text)
    manifest_dir = os.path.dirname(os.path.abspath(manifest_path))
    folders = manifest['folders']
    faces = {face['id']: face for face in manifest['faces']}
    sources = {}
    for spec in specs:
        source, _, kept = spec.partition('=')
        sources[os.path.basename(source)] = (source, kept or None)
    for name in sources:
        if not any(face['file'] == name for face in faces.values()):
            sys.exit(f'font-pieces: the manifest names no face of {name}')

    full_cmaps = {}

    def full_cmap(face):
        key = (face['file'], face.get('index', 0))
        if key not in full_cmaps:
            path = sources[face['file']][0] if face['file'] in sources else font_file(manifest_dir, folders, face['file'])
            full_cmaps[key] = cmap_of(path, key[1]) if path else set()
        return full_cmaps[key]

    # What each source adds to the chains holding it, and the face its pieces are cut from.
    needed = {name: set() for name in sources}
    piece_index = {}
    for ids in manifest['chains'].values():
        for position, face_id in enumerate(ids):
            face = faces[face_id]
            name = face['file']
            if name in sources and not any(faces[later]['file'] == name for later in ids[position + 1:]):
                covered = set().union(*(full_cmap(faces[f]) for f in ids[:position] if faces[f]['file'] != name))
                needed[name] |= full_cmap(face) - covered
                piece_index.setdefault(name, face.get('index', 0))

    os.makedirs(out_dir, exist_ok=True)
    record_path = out_dir.rstrip('/') + '.json'
    try:
        with open(record_path, encoding='utf-8') as text:
            made = json.load(text)
    except (OSError, ValueError):
        made = {}
    jobs, pieces, now = [], {}, {}
    with open(__file__, 'rb') as own:  # a change of how pieces are cut remakes them all
        tool = hashlib.sha256(own.read()).hexdigest()
    for name, (source, kept_path) in sources.items():
        kept = set()
        if kept_path:
            indices = {face.get('index', 0) for face in faces.values() if face['file'] == name}
            for index in indices:
                kept |= cmap_of(kept_path, index)
        stem, extension = os.path.splitext(name)
        extension = '.otf' if extension == '.ttc' else extension
        stat = os.stat(source)
        pieces[name] = []
        planned = plan_pieces(source, piece_index[name], needed[name], kept)
        for number, (primary, unicodes, glyphs) in enumerate(planned, 1):
            if not primary:
                continue
            file = f'{stem}-{number:02d}{extension}'
            key = hashlib.sha256(json.dumps([tool, source, stat.st_size, stat.st_mtime, piece_index[name], unicodes,
                                             glyphs]).encode()).hexdigest()
            now[file] = key
            if made.get(file) != key or not os.path.exists(os.path.join(out_dir, file)):
                jobs.append((source, piece_index[name], unicodes, glyphs, os.path.join(out_dir, file)))
            pieces[name].append((file, ranges_text(primary)))
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        pool.map(cut, jobs, chunksize=1)
    for old in os.listdir(out_dir):
        if old not in now:
            os.remove(os.path.join(out_dir, old))
    with open(record_path + '.tmp', 'w', encoding='utf-8') as out:
        json.dump(now, out, indent=1)
    os.replace(record_path + '.tmp', record_path)

    # The browser's manifest: kept faces list their ranges, pieces follow their source's faces.
    browser_faces, piece_ids = [], {}
    for face in manifest['faces']:
        name = face['file']
        if name not in sources:
            browser_faces.append(face)
            continue
        kept_path = sources[name][1]
        if kept_path:
            browser_faces.append(dict(face, ranges=ranges_text(cmap_of(kept_path, face.get('index', 0)))))
        if name not in piece_ids:
            piece_ids[name] = []
            for file, ranges in pieces[name]:
                piece = {'id': os.path.splitext(file)[0], 'file': file, 'scripts': face['scripts'], 'ranges': ranges}
                browser_faces.append(piece)
                piece_ids[name].append(piece['id'])
    shipped = {face['id'] for face in browser_faces}
    chains = {}
    for chain, ids in manifest['chains'].items():
        chains[chain] = []
        for position, face_id in enumerate(ids):
            name = faces[face_id]['file']
            if face_id in shipped:
                chains[chain].append(face_id)
            if name in sources and not any(faces[later]['file'] == name for later in ids[position + 1:]):
                chains[chain] += piece_ids[name]
    browser = dict(manifest, faces=browser_faces, chains=chains)
    browser['about'] = manifest['about'] + ' (The browser build writes this file: pieces of the larger fonts, each listing the ranges it holds, fetched when a text needs them.)'
    with open(out_manifest + '.tmp', 'w', encoding='utf-8') as out:
        json.dump(browser, out, ensure_ascii=False, separators=(',', ':'))
    os.replace(out_manifest + '.tmp', out_manifest)


if __name__ == '__main__':
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
