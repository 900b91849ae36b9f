"""The item catalog as the game loads it: the generated records under content/SO_DATA and the
piece sources under content/character (tools/catalog/generate.py writes the records)."""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
SO_DATA = CONTENT / "SO_DATA"

FREE, BUY = 0, 1  # TypeReceive
START_GEMS_PATTERN = r"dataGemDefault\s*=\s*(\d+)"


def header_names(header, array):
    """The quoted names of `array`'s initializer in a game header, in order."""
    text = (ROOT / "game" / "avatar" / header).read_text()
    return re.findall(r'"(\w+)"', re.search(array + r"\{(.*?)\};", text, re.S).group(1))


def read_json(path):
    return json.loads(path.read_text())


class Catalog:
    def __init__(self):
        self.slots = header_names("TypeItem.h", "kTypeItemNames")
        self.categories = header_names("TypePoint.h", "kTypePointNames")
        self.start_gems = int(re.search(START_GEMS_PATTERN, (ROOT / "game/avatar/DataGem.h").read_text()).group(1))
        # Per slot, the number of pieces (their sources, as the art bake sees them).
        self.count = {slot: len(list((CONTENT / "character" / slot).glob(f"{slot}_*.svg"))) for slot in self.slots}
        # Per (slot, id), the piece's record: receive, cost, points by category number.
        self.records = {}
        for slot in self.slots:
            for piece_id in range(self.count[slot]):
                path = SO_DATA / "DataItem" / slot / f"{slot}_{piece_id}.json"
                if path.exists():
                    record = read_json(path)
                    record["points"] = {entry["typePoint"]: entry["point"] for entry in record["PointDictionary"]}
                    self.records[(slot, piece_id)] = record
        # Per slot, the inclusive id range a reward must unlock (None when the slot has none).
        self.locked = {}
        for entry in read_json(SO_DATA / "IDReward" / "DataIDReward.json")["IDRewardDictionary"]:
            limit = entry["limitReward"]
            if limit["idMax"] >= 0:
                self.locked[self.slots[entry["typeItem"]]] = range(limit["idMin"], limit["idMax"] + 1)
        # Per slot with a palette, its swatches in palette order (lower-case hex).
        palettes = read_json(CONTENT / "character" / "palettes.json")
        self.swatches = {slot: [hex_colour.lower() for hex_colour in palettes[slot]]
                         for slot in self.slots if (SO_DATA / "DataColor" / f"DataColor_{slot}.json").exists()}
        self.uncoloured = {(self.slots[entry["typeItem"]], entry["idItem"])
                           for entry in read_json(SO_DATA / "DefaultItem" / "ItemDontHaveColor.json")["data"]}
        self.default_outfit = read_json(SO_DATA / "DefaultItem" / "DataDefault.json")["data"]

    def exists(self, slot, piece_id):
        return 0 <= piece_id < self.count.get(slot, 0)

    def is_reward(self, slot, piece_id):
        return piece_id in self.locked.get(slot, ())

    def is_free(self, slot, piece_id):
        """Every player owns it from the start."""
        record = self.records.get((slot, piece_id))
        return not self.is_reward(slot, piece_id) and (record is None or record["typeReceive"] == FREE)

    def cost(self, slot, piece_id):
        """Gems to buy it; 0 for a free or reward piece."""
        record = self.records.get((slot, piece_id))
        return record["cost"] if record and record["typeReceive"] == BUY else 0

    def has_colours(self, slot, piece_id):
        return slot in self.swatches and (slot, piece_id) not in self.uncoloured
