#!/usr/bin/env python3
"""Writes the item catalog's authored records from pieces.txt and the character art.

    python3 tools/catalog/generate.py

From the table of pieces (pieces.txt, beside this script) it writes, under content/SO_DATA/:
  DataItem/<slot>/<slot>_<id>.json   every piece: how it is obtained, its price, its style points
  IDReward/DataIDReward.json         per slot, the ids locked until a reward unlocks them (the
                                     slot's Reward pieces; idMax -1 when it has none)
From content/character/palettes.json and the piece sources:
  DataColor/DataColor_<slot>.json    the colour set of each slot whose swatches are all palette
                                     colours the game knows (game/avatar/TypeColor.h)
  DefaultItem/ItemDontHaveColor.json the pieces of those slots drawn without marker colours
And from STARTER below:
  DefaultItem/DataDefault.json       the outfit a new avatar wears

The table is checked first; the script stops with the line at fault and writes nothing.
Only Python's standard library is used.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = pathlib.Path(__file__).resolve().parent / "pieces.txt"
CHARACTER = ROOT / "content" / "character"
SO_DATA = ROOT / "content" / "SO_DATA"

POINT_COUNT = 10  # the style categories of TypePoint, in their order
MIN_COST, MAX_COST = 100, 600
# Ids 0 to 3 of every slot are free, so a new player can dress at once.
ALWAYS_FREE_IDS = 4
# The body and face slots: never sold.
NEVER_SOLD = {"skin", "eyeL", "eyeR", "nose", "mouth", "eyebrow", "cheek"}
RECEIVE = {"Free": 0, "Buy": 1, "Reward": 0}  # a reward piece is free once unlocked
MARKER_COLOURS = ("#ff00ff", "#b000b0", "#ff80ff")  # main, shade, highlight of a recolourable piece

# The default outfit, one piece per slot (None: the slot starts empty), in colour 0 where the
# slot has a colour set: twin tails, sparkly eyes and a puff-sleeve dress on polka dots.
STARTER = {
    "skin": 1, "hair": 1, "eyeL": 0, "eyeR": 0, "nose": 0, "mouth": 0, "eyebrow": 0, "cheek": 0,
    "shirt": 6, "facedecor": None, "glasses": None, "earring": None, "necklace": None,
    "accessory": None, "handL": None, "handR": None, "wings": None, "bgbase": 0, "bggrad": None,
    "bgstory": None,
}


def fail(message):
    sys.exit("generate.py: " + message)


def header_names(header, array):
    """The quoted names of `array`'s initializer in a game header, in order."""
    text = (ROOT / "game" / "avatar" / header).read_text()
    body = re.search(array + r"\{(.*?)\};", text, re.S)
    if not body:
        fail(f"{array} not found in game/avatar/{header}")
    return re.findall(r'"(\w+)"', body.group(1))


def read_table(slots):
    pieces = {slot: [] for slot in slots}
    for number, line in enumerate(TABLE.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        where = f"pieces.txt:{number}"
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 6:
            fail(f"{where}: expected slot | id | description | receive | cost | points")
        slot, id_text, description, receive, cost_text, points_text = fields
        if slot not in pieces:
            fail(f"{where}: unknown slot {slot!r}")
        if not id_text.isdigit() or int(id_text) != len(pieces[slot]):
            fail(f"{where}: {slot} ids must run 0, 1, 2, ... in order")
        if receive not in RECEIVE:
            fail(f"{where}: receive must be one of {', '.join(RECEIVE)}")
        piece_id, cost = int(id_text), int(cost_text)
        points = [int(value) for value in points_text.split()]
        if len(points) != POINT_COUNT or not all(0 <= value <= 10 for value in points):
            fail(f"{where}: expected {POINT_COUNT} points of 0 to 10")
        if receive == "Buy":
            if slot in NEVER_SOLD or piece_id < ALWAYS_FREE_IDS:
                fail(f"{where}: {slot} {piece_id} must be free")
            if not MIN_COST <= cost <= MAX_COST:
                fail(f"{where}: a piece to buy costs {MIN_COST} to {MAX_COST} gems")
        elif cost != 0:
            fail(f"{where}: a piece that is not bought costs 0")
        pieces[slot].append({"description": description, "receive": receive, "cost": cost, "points": points})
    for slot, rows in pieces.items():
        sources = len(list((CHARACTER / slot).glob(f"{slot}_*.svg")))
        if len(rows) != sources:
            fail(f"pieces.txt has {len(rows)} {slot} pieces, content/character/{slot} has {sources}")
        receives = "".join("R" if row["receive"] == "Reward" else "-" for row in rows)
        if "R-" in receives:
            fail(f"the Reward pieces of {slot} must be its last ids")
    return pieces


def recolourable(slot, piece_id):
    text = (CHARACTER / slot / f"{slot}_{piece_id}.svg").read_text().lower()
    return any(marker in text for marker in MARKER_COLOURS)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def one_per_line(key, entries):
    """{"key": [ ...one compact entry per line... ]}"""
    lines = ",\n".join("    " + json.dumps(entry, separators=(", ", ": ")) for entry in entries)
    return f'{{\n  "{key}": [\n{lines}\n  ]\n}}\n'


def write_items(slots, pieces):
    for slot in slots:
        folder = SO_DATA / "DataItem" / slot
        for stale in folder.glob("*.json"):
            stale.unlink()
        for piece_id, row in enumerate(pieces[slot]):
            entries = ",\n".join(
                f'    {{"typePoint": {category}, "point": {point}}}' for category, point in enumerate(row["points"]))
            write(folder / f"{slot}_{piece_id}.json",
                  f'{{\n  "typeReceive": {RECEIVE[row["receive"]]},\n  "cost": {row["cost"]},\n'
                  f'  "PointDictionary": [\n{entries}\n  ]\n}}\n')


def write_colour_sets(slots, pieces):
    """Writes the colour sets; returns the slots that have one."""
    colour_ids = {"#" + name[1:]: number for number, name in enumerate(header_names("TypeColor.h", "kTypeColorNames"))
                  if name != "_default"}
    palettes = json.loads((CHARACTER / "palettes.json").read_text())
    for stale in (SO_DATA / "DataColor").glob("*.json"):
        stale.unlink()
    coloured = []
    for slot in slots:
        swatches = [swatch.lower() for swatch in palettes.get(slot, [])]
        if not swatches:
            continue
        if not all(swatch in colour_ids for swatch in swatches):
            print(f"{slot}: its palette holds colours the game has no swatch for; no colour set")
            continue
        coloured.append(slot)
        typeColors = json.dumps([colour_ids[swatch] for swatch in swatches], separators=(", ", ": "))
        write(SO_DATA / "DataColor" / f"DataColor_{slot}.json", f'{{\n  "typeColors": {typeColors}\n}}\n')
    uncoloured = [{"typeItem": slots.index(slot), "idItem": piece_id, "idColor": -1}
                  for slot in coloured for piece_id in range(len(pieces[slot])) if not recolourable(slot, piece_id)]
    write(SO_DATA / "DefaultItem" / "ItemDontHaveColor.json", one_per_line("data", uncoloured))
    return coloured


def check_starter(slots, pieces):
    if set(STARTER) != set(slots):
        fail("STARTER must name every slot")
    for slot, piece_id in STARTER.items():
        if piece_id is not None and (piece_id >= len(pieces[slot]) or pieces[slot][piece_id]["receive"] != "Free"):
            fail(f"the default outfit's {slot} {piece_id} must be a free piece")


def write_default_outfit(slots, coloured):
    outfit = []
    for type_item, slot in enumerate(slots):
        piece_id = STARTER[slot]
        outfit.append({"typeItem": type_item, "idItem": -1 if piece_id is None else piece_id,
                       "idColor": 0 if slot in coloured and piece_id is not None else -1})
    write(SO_DATA / "DefaultItem" / "DataDefault.json", one_per_line("data", outfit))


def write_reward_ranges(slots, pieces):
    ranges = []
    for type_item, slot in enumerate(slots):
        locked = [piece_id for piece_id, row in enumerate(pieces[slot]) if row["receive"] == "Reward"]
        limit = {"idMin": locked[0], "idMax": locked[-1]} if locked else {"idMin": 0, "idMax": -1}
        ranges.append({"typeItem": type_item, "limitReward": limit})
    write(SO_DATA / "IDReward" / "DataIDReward.json", one_per_line("IDRewardDictionary", ranges))


def main():
    slots = header_names("TypeItem.h", "kTypeItemNames")
    pieces = read_table(slots)
    check_starter(slots, pieces)
    write_items(slots, pieces)
    coloured = write_colour_sets(slots, pieces)
    write_default_outfit(slots, coloured)
    write_reward_ranges(slots, pieces)
    sold = sum(row["receive"] == "Buy" for rows in pieces.values() for row in rows)
    print(f"{sum(map(len, pieces.values()))} pieces, {sold} to buy; colour sets for {', '.join(coloured)}")


if __name__ == "__main__":
    main()
