"""The story's balance: every level scored with the game's rules for the rival's outfit, the best
outfit a player can own by then, the best of free pieces only and the default outfit; the rules
the levels must keep; and the report written from it.

Scoring, as the duel scores an outfit: each piece in a scoring slot adds the sum of its style
points in the topic's categories (a category listed twice counts twice), times 1.8 when the level
recommends the piece (any colour) and 1.5 otherwise, in single precision, truncated toward zero.
A piece without a record, or whose record lacks a topic category, adds nothing.

What a player can own by level g: every free piece; the reward pieces of levels 1 to g - 1 (each
given for three stars); and pieces bought with the gems of a new player plus the three-star gems
of levels 1 to g - 1, all spent on this one outfit.
"""
import math
import struct

from tables import TableError

GROUPS = [["eyeR", "eyeL", "facedecor", "glasses"], ["hair", "accessory", "earring", "necklace"],
          ["handL", "handR", "shirt", "wings"]]
SCORING_SLOTS = [slot for group in GROUPS for slot in group]
RECOMMENDED, OTHER = 1.8, 1.5
THREE_STAR_GEMS = 300
FIRST_DUEL_POINTS = 125   # the player's score before the first win
THREE_STARS = 150
SPLIT_MINIMUM = 76        # the rival's score is split three ways, each part at least 25


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def piece_points(catalog, piece, categories, recommended):
    """The points one piece adds, or None when it adds nothing."""
    record = catalog.records.get((catalog.slots[piece["typeItem"]], piece["idItem"]))
    if record is None or any(category not in record["points"] for category in categories):
        return None
    total = 0.0
    for category in categories:
        total = f32(total + f32(record["points"][category]))
    multiplier = RECOMMENDED if (piece["typeItem"], piece["idItem"]) in recommended else OTHER
    return int(f32(total * f32(multiplier)))


def score(catalog, outfit, level):
    recommended = {(piece["typeItem"], piece["idItem"]) for piece in level.recommend}
    total = 0
    for piece in outfit:
        if piece["idItem"] >= 0 and catalog.slots[piece["typeItem"]] in SCORING_SLOTS:
            total += piece_points(catalog, piece, level.categories, recommended) or 0
    return total


def piece(catalog, slot, piece_id):
    return {"typeItem": catalog.slots.index(slot), "idItem": piece_id,
            "idColor": 0 if catalog.has_colours(slot, piece_id) else -1}


def best_outfit(catalog, level, allowed, budget):
    """The highest-scoring outfit of allowed pieces whose bought pieces cost at most `budget`:
    a choice of one piece (or none) per scoring slot, over the gems spent; the other slots as
    the default outfit has them."""
    recommended = {(p["typeItem"], p["idItem"]) for p in level.recommend}
    options = []
    for slot in SCORING_SLOTS:
        choices = [(0, 0, None)]
        for piece_id in range(catalog.count[slot]):
            if allowed(slot, piece_id):
                points = piece_points(catalog, piece(catalog, slot, piece_id), level.categories, recommended)
                if points:
                    choices.append((points, catalog.cost(slot, piece_id), piece_id))
        options.append((slot, choices))
    step = math.gcd(*[cost for _, choices in options for _, cost, _ in choices if cost]) or 1
    units = budget // step
    # best[u]: (points, picks) of the slots so far spending at most u steps of gems.
    best = [(0, {})] * (units + 1)
    for slot, choices in options:
        best = [max(((best[u - cost // step][0] + points, {**best[u - cost // step][1], slot: piece_id})
                     for points, cost, piece_id in choices if cost // step <= u), key=lambda entry: entry[0])
                for u in range(units + 1)]
    points, picks = best[units]
    outfit = []
    for entry in catalog.default_outfit:
        slot = catalog.slots[entry["typeItem"]]
        if slot in SCORING_SLOTS:
            outfit.append(piece(catalog, slot, picks[slot]) if picks.get(slot) is not None
                          else {"typeItem": entry["typeItem"], "idItem": -1, "idColor": -1})
        else:
            outfit.append(dict(entry))
    return points, outfit


class Row:
    """One level's figures."""

    def __init__(self, level, catalog, unlocked_before):
        self.level = level
        self.gems = catalog.start_gems + THREE_STAR_GEMS * (level.global_number - 1)
        self.rival = score(catalog, level.outfit, level)
        self.default = score(catalog, catalog.default_outfit, level)

        def ownable(slot, piece_id):
            return not catalog.is_reward(slot, piece_id) or (slot, piece_id) in unlocked_before

        self.owned, self.owned_outfit = best_outfit(catalog, level, ownable, self.gems)
        self.unscored_recommended = [(catalog.slots[p["typeItem"]], p["idItem"]) for p in level.recommend
                                     if catalog.slots[p["typeItem"]] not in SCORING_SLOTS]
        self.locked_recommended = [(catalog.slots[p["typeItem"]], p["idItem"]) for p in level.recommend
                                   if not ownable(catalog.slots[p["typeItem"]], p["idItem"])]
        self.free, self.free_outfit = best_outfit(catalog, level, catalog.is_free, 0)


def analyse(levels, catalog):
    rows, unlocked = [], set()
    for level in levels:
        rows.append(Row(level, catalog, set(unlocked)))
        unlocked.update((catalog.slots[p["typeItem"]], p["idItem"]) for p in level.reward)
    return rows


def check(rows):
    """The rules every level keeps (its recommended pieces score and can be owned by then, too); raises TableError naming the first level that breaks one."""
    for index, row in enumerate(rows):
        name, first_duel = row.level.name, index == 0
        if row.rival < SPLIT_MINIMUM:
            raise TableError(f"level {name}: the rival scores {row.rival}, below {SPLIT_MINIMUM}")
        if first_duel and row.rival >= FIRST_DUEL_POINTS:
            raise TableError(f"level {name}: the first duel scores the player {FIRST_DUEL_POINTS}; "
                             f"the rival's {row.rival} must stay below it")
        if row.owned < max(THREE_STARS, row.rival):
            raise TableError(f"level {name}: the best outfit a player can own scores {row.owned}, "
                             f"short of three stars against {row.rival}")
        if row.unscored_recommended:
            slot, piece_id = row.unscored_recommended[0]
            raise TableError(f"level {name} recommends {slot} {piece_id}, a slot that never scores")
        if row.locked_recommended:
            slot, piece_id = row.locked_recommended[0]
            raise TableError(f"level {name} recommends {slot} {piece_id}, still locked when it is played")
        if not first_duel and row.default >= row.rival:
            raise TableError(f"level {name}: the default outfit's {row.default} does not lose to {row.rival}")
        previous = rows[index - 1] if index else None
        if previous and previous.level.chapter == row.level.chapter and row.rival <= previous.rival:
            raise TableError(f"level {name}: the rival's {row.rival} does not rise above {previous.rival}")


def piece_list(catalog, outfit, slots):
    return ", ".join(f"{catalog.slots[p['typeItem']]} {p['idItem']}" for p in outfit
                     if p["idItem"] >= 0 and catalog.slots[p["typeItem"]] in slots)


def report(rows, catalog):
    lines = [
        "# Story balance",
        "",
        "Written by tools/story/generate.py from tools/story/levels.txt and the catalog's style values;",
        "checked by the content tests, which score every outfit below with the game's own scoring. Do not",
        "edit by hand.",
        "",
        f"Stars: below the rival 0; from the rival up, below 130 one, below 150 two, else three. The first",
        f"duel scores the player {FIRST_DUEL_POINTS} and gives three stars whatever she wears. Owned: the best outfit of",
        f"free pieces, earlier levels' rewards and pieces bought with the gems a player can have by then",
        f"({catalog.start_gems} at the start, {THREE_STAR_GEMS} for each earlier three-star level). Free: free pieces only.",
        "",
        "| Level | Topic | Categories | Rival | Rival score | Best owned | Best free | Default | Gems by then |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    for row in rows:
        level = row.level
        categories = " ".join(catalog.categories[c] for c in level.categories)
        lines.append(f"| {level.name} | {level.topic} | {categories} | {level.rival} | {row.rival} | {row.owned} "
                     f"| {row.free} | {row.default} | {row.gems} |")
    lines += ["", "## The outfits behind the figures (scoring slots)", ""]
    for row in rows:
        lines.append(f"- {row.level.name} owned: {piece_list(catalog, row.owned_outfit, SCORING_SLOTS)}")
        lines.append(f"- {row.level.name} free: {piece_list(catalog, row.free_outfit, SCORING_SLOTS)}")
    return "\n".join(lines) + "\n"
