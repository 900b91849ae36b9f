"""Reads the designer tables levels.txt and speakers.txt (their own headers say how to write
them) and checks every piece against the catalog."""
import re

CAST = ["Lucy", "Kate", "Leila", "Nana", "Singer", "Cela", "Annet", "Vivian", "StoreKeeper"]
CHAPTERS, LEVELS_PER_CHAPTER = 2, 10
# The slots an outfit always wears a piece in (the editor never leaves them empty).
ALWAYS_WORN = ["skin", "hair", "eyeL", "eyeR", "nose", "mouth", "eyebrow", "shirt"]
LEVEL_KEYS = {"place", "topic", "categories", "rival", "about", "note", "recommend", "outfit", "reward"}
APPENDING_KEYS = {"recommend", "outfit"}  # may be given on several lines


class TableError(Exception):
    pass


class Level:
    def __init__(self, chapter, number):
        self.chapter, self.number = chapter, number
        self.place = self.topic = self.rival = self.about = self.note = ""
        self.categories = []  # TypePoint numbers
        self.recommend, self.outfit, self.reward = [], [], []  # DataItemCharacter dicts

    @property
    def name(self):
        return f"{self.chapter}.{self.number}"

    @property
    def global_number(self):
        return self.number + LEVELS_PER_CHAPTER * (self.chapter - 1)


def content_lines(path):
    """(where, text) for every line that is not blank or a comment."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{path.name}:{number}", line.strip()


def parse_pieces(text, catalog, where):
    """'hair 4 #ffd05a, eyeL 8' → DataItemCharacter dicts; the colour is one of the slot's
    swatches, written as its hex colour; a piece with colours and none given wears the first."""
    pieces = []
    for item in filter(None, (part.strip() for part in text.split(","))):
        match = re.fullmatch(r"(\w+)\s+(\d+)(?:\s+(#[0-9a-fA-F]{6}))?", item)
        if not match:
            raise TableError(f"{where}: {item!r}: expected 'slot id' or 'slot id #colour'")
        slot, piece_id, colour = match.group(1), int(match.group(2)), match.group(3)
        if slot not in catalog.slots:
            raise TableError(f"{where}: unknown slot {slot!r}")
        if not catalog.exists(slot, piece_id):
            raise TableError(f"{where}: the catalog has no {slot} {piece_id}")
        if colour and not catalog.has_colours(slot, piece_id):
            raise TableError(f"{where}: {slot} {piece_id} has no colours")
        if colour and colour.lower() not in catalog.swatches[slot]:
            raise TableError(f"{where}: {colour} is not a {slot} swatch ({' '.join(catalog.swatches[slot])})")
        id_colour = catalog.swatches[slot].index(colour.lower()) if colour else 0 if catalog.has_colours(slot, piece_id) else -1
        pieces.append({"typeItem": catalog.slots.index(slot), "idItem": piece_id, "idColor": id_colour})
    return pieces


def complete_outfit(pieces, catalog, where):
    """The pieces as a whole outfit: one entry per slot in the default outfit's order, -1 where
    nothing is worn; every always-worn slot must be named, and a slot only once."""
    chosen = {}
    for piece in pieces:
        slot = catalog.slots[piece["typeItem"]]
        if slot in chosen:
            raise TableError(f"{where}: {slot} is worn twice")
        chosen[slot] = piece
    missing = [slot for slot in ALWAYS_WORN if slot not in chosen]
    if missing:
        raise TableError(f"{where}: the outfit needs a piece in {', '.join(missing)}")
    if "bgstory" in chosen and ("bgbase" in chosen or "bggrad" in chosen):
        raise TableError(f"{where}: a story background is worn alone, without bgbase or bggrad")
    return [chosen.get(catalog.slots[entry["typeItem"]], {"typeItem": entry["typeItem"], "idItem": -1, "idColor": -1})
            for entry in catalog.default_outfit]


def read_levels(path, catalog):
    levels, level, whole_outfit_at = [], None, {}
    for where, line in content_lines(path):
        heading = re.fullmatch(r"level\s+(\d+)\.(\d+)", line)
        if heading:
            level = Level(int(heading.group(1)), int(heading.group(2)))
            expected = (len(levels) // LEVELS_PER_CHAPTER + 1, len(levels) % LEVELS_PER_CHAPTER + 1)
            if (level.chapter, level.number) != expected:
                raise TableError(f"{where}: expected level {expected[0]}.{expected[1]} next")
            levels.append(level)
            continue
        key, _, value = line.partition(" ")
        value = value.strip()
        if level is None or key not in LEVEL_KEYS:
            raise TableError(f"{where}: expected 'level c.l' or one of {', '.join(sorted(LEVEL_KEYS))}")
        if key in APPENDING_KEYS:
            getattr(level, key).extend(parse_pieces(value, catalog, where))
            whole_outfit_at.setdefault((level.name, key), where)
        elif key == "categories":
            names = value.split()
            unknown = [name for name in names if name not in catalog.categories]
            if unknown or not 1 <= len(names) <= 3:
                raise TableError(f"{where}: one to three of {' '.join(catalog.categories)}")
            level.categories = [catalog.categories.index(name) for name in names]
        elif key == "reward":
            level.reward = parse_pieces(value, catalog, where)
        elif key == "rival":
            if value not in CAST:
                raise TableError(f"{where}: the rival is one of {' '.join(CAST)}")
            level.rival = value
        else:
            setattr(level, key, value)
    if len(levels) != CHAPTERS * LEVELS_PER_CHAPTER:
        raise TableError(f"{path.name}: {len(levels)} levels, expected {CHAPTERS * LEVELS_PER_CHAPTER}")
    unlocked = {}
    for level in levels:
        for key in ("place", "topic", "rival", "about", "note", "categories", "recommend", "outfit", "reward"):
            if not getattr(level, key):
                raise TableError(f"{path.name}: level {level.name} has no {key}")
        level.outfit = complete_outfit(level.outfit, catalog, whole_outfit_at[(level.name, "outfit")])
        for piece in level.reward:
            slot, piece_id = catalog.slots[piece["typeItem"]], piece["idItem"]
            if not catalog.is_reward(slot, piece_id):
                raise TableError(f"{path.name}: level {level.name} rewards {slot} {piece_id}, which is not reward-locked")
            if (slot, piece_id) in unlocked:
                raise TableError(f"{path.name}: levels {unlocked[(slot, piece_id)]} and {level.name} both reward {slot} {piece_id}")
            unlocked[(slot, piece_id)] = level.name
    return levels


def read_speakers(path, catalog):
    """{name: outfit} from lines 'Name | pieces'."""
    speakers = {}
    for where, line in content_lines(path):
        name, bar, pieces = (part.strip() for part in line.partition("|"))
        if not bar or name not in CAST:
            raise TableError(f"{where}: expected 'Name | pieces' with a name of {' '.join(CAST)}")
        if name in speakers:
            raise TableError(f"{where}: {name} again")
        speakers[name] = complete_outfit(parse_pieces(pieces, catalog, where), catalog, where)
    missing = [name for name in CAST if name not in speakers]
    if missing:
        raise TableError(f"{path.name}: no outfit for {', '.join(missing)}")
    return speakers
