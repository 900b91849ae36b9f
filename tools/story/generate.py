#!/usr/bin/env python3
"""Writes the story's level and speaker records and the balance report from two designer tables.

    python3 tools/story/generate.py

From levels.txt (beside this script), one block per level, it writes
  content/SO_DATA/DataLevel/Chapter<c>/Level<l>.json   the level's rival, topic, recommended
                                                       pieces, rival outfit, rival score and reward
  tools/story/balance.md                               per level: the rival's score, the best
                                                       outfit a player can own by then, the best
                                                       of free pieces only and the default outfit
From speakers.txt:
  content/SO_DATA/DataCharacter/<Name>.json            the outfit each story speaker wears

The rival's score is what the rival's outfit scores on the level, by the duel's scoring rules
(balance.py, which the content tests hold to the game's own scoring). The tables are checked
first, and so is the balance: the script stops with the fault and writes nothing. Only Python's
standard library is used.
"""
import json
import pathlib
import sys

import balance
import catalog
import tables

HERE = pathlib.Path(__file__).resolve().parent
SO_DATA = catalog.SO_DATA
REPORT = HERE / "balance.md"


def fail(message):
    sys.exit("generate.py: " + message)


def one_per_line(entries, indent):
    pad = " " * indent
    return "[\n" + ",\n".join(pad + "  " + json.dumps(entry, separators=(", ", ": ")) for entry in entries) + "\n" + pad + "]"


def level_json(level, bot_score):
    unlock = level.reward
    fields = [
        ("nameLevel", json.dumps(level.place, ensure_ascii=False)),
        ("nameTopic", json.dumps(level.topic, ensure_ascii=False)),
        ("nameBot", json.dumps(level.rival)),
        ("dataItemRecommends", one_per_line(level.recommend, 2)),
        ("dataItemBot", one_per_line(level.outfit, 2)),
        ("TypePointTopic", json.dumps(level.categories)),
        ("pointBot", str(bot_score)),
        ("dataItemUnlock", "{\n    \"spriteShow\": \"\",\n    \"itemShow\": " + json.dumps(unlock[0], separators=(", ", ": "))
         + ",\n    \"ListItemsUnlock\": " + one_per_line(unlock, 4) + "\n  }"),
        ("textTopic", json.dumps(level.about, ensure_ascii=False)),
        ("textNote", json.dumps(level.note, ensure_ascii=False)),
    ]
    return "{\n" + ",\n".join(f'  "{key}": {value}' for key, value in fields) + "\n}\n"


def main():
    pieces = catalog.Catalog()
    try:
        levels = tables.read_levels(HERE / "levels.txt", pieces)
        speakers = tables.read_speakers(HERE / "speakers.txt", pieces)
        rows = balance.analyse(levels, pieces)
        balance.check(rows)
    except tables.TableError as error:
        fail(str(error))
    outputs = {}
    for level, row in zip(levels, rows):
        outputs[SO_DATA / "DataLevel" / f"Chapter{level.chapter}" / f"Level{level.number}.json"] = level_json(level, row.rival)
    for name, outfit in speakers.items():
        outputs[SO_DATA / "DataCharacter" / f"{name}.json"] = '{\n  "data": ' + one_per_line(outfit, 2) + "\n}\n"
    outputs[REPORT] = balance.report(rows, pieces)
    for folder in [SO_DATA / "DataCharacter"] + [SO_DATA / "DataLevel" / f"Chapter{c}" for c in (1, 2)]:
        for stale in folder.glob("*.json"):
            if stale not in outputs:
                stale.unlink()
    for path, text in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    print(f"{len(levels)} levels, {len(speakers)} speakers; report in {REPORT.relative_to(catalog.ROOT)}")


if __name__ == "__main__":
    main()
