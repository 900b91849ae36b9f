#!/usr/bin/env python3
"""Adds translated keys to every table in content/Localization, keeping existing order.

Usage: add_keys.py KEYS.json   where KEYS.json maps each new key to {language: text}.
A key already present keeps its text unless the file gives one for that language.
"""
import json
import pathlib
import sys

folder = pathlib.Path(__file__).resolve().parents[2] / "content" / "Localization"
keys = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
for table in sorted(folder.glob("*.json")):
    language = table.stem
    texts = json.loads(table.read_text(encoding="utf-8"))
    for key, translations in keys.items():
        if language not in translations:
            sys.exit(f"{key!r} has no {language} text")
        texts[key] = translations[language]
    table.write_text(json.dumps(texts, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
