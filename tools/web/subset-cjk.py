#!/usr/bin/python3
"""Cuts a CJK font collection down to the characters the game shows, for the browser build.

  subset-cjk.py OUT_TTC SOURCE_TTC MANIFEST CONTENT_DIR

The faces of SOURCE_TTC that MANIFEST (content/Fonts/fonts.json) names keep their index in the
collection (earlier ones are kept too, so the indices stay right). Each keeps the glyphs of every
character of the texts in CONTENT_DIR's JSON files (localization tables, dialogue, records),
plus the kana and the CJK punctuation, so a name typed in kana draws too; their layout
features are kept whole.
"""
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Hiragana, Katakana, CJK symbols and punctuation, half- and full-width forms.
EXTRA_RANGES = [(0x3000, 0x30FF), (0xFF00, 0xFFEF)]


def strings_of(value, found):
    if isinstance(value, str):
        found.update(value)
    elif isinstance(value, dict):
        for key, item in value.items():
            found.update(key)
            strings_of(item, found)
    elif isinstance(value, list):
        for item in value:
            strings_of(item, found)


def game_characters(content_dir):
    found = set()
    for folder, _, names in os.walk(content_dir):
        for name in names:
            if name.endswith('.json'):
                with open(os.path.join(folder, name), encoding='utf-8') as text:
                    strings_of(json.load(text), found)
    for first, last in EXTRA_RANGES:
        found.update(chr(c) for c in range(first, last + 1))
    return ''.join(sorted(found))


def main(out_ttc, source_ttc, manifest_path, content_dir):
    with open(manifest_path, encoding='utf-8') as manifest:
        faces = json.load(manifest)['faces']
    indices = [face.get('index', 0) for face in faces if face['file'] == os.path.basename(source_ttc)]
    if not indices:
        sys.exit(f'subset-cjk: the manifest names no face of {os.path.basename(source_ttc)}')
    text = game_characters(content_dir)
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    fonts = []
    for index in range(max(indices) + 1):
        font = TTFont(source_ttc, fontNumber=index)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        fonts.append(font)
    collection = TTCollection()
    collection.fonts = fonts
    collection.save(out_ttc + '.tmp', shareTables=True)
    os.replace(out_ttc + '.tmp', out_ttc)


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
