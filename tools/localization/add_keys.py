#!/usr/bin/env python3
"""Adds translated keys to every table in content/Localization, keeping existing order.

Usage: add_keys.py KEYS.json   where KEYS.json maps each new key to {language: text}.
A key already present keeps its text unless the file gives one for that language.
Other tools import add_keys() to write their keys the same way.
"""
import json
import pathlib
import sys

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "content" / "Localization"


def add_keys(keys):
    """Writes every key of `keys` ({key: {language: text}}) into every table; stops with a
    message, writing nothing, when a key lacks a table's language."""
    tables = sorted(FOLDER.glob("*.json"))
    for key, translations in keys.items():
        for table in tables:
            if table.stem not in translations:
                sys.exit(f"{key!r} has no {table.stem} text")
    for table in tables:
        texts = json.loads(table.read_text(encoding="utf-8"))
        for key, translations in keys.items():
            texts[key] = translations[table.stem]
        table.write_text(json.dumps(texts, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    add_keys(json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")))
