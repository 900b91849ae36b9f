#!/usr/bin/env python3
"""Writes the story's dialogue scenes and texts from the designer sources in dialogue/.

    python3 tools/story/build_dialogue.py

Sources (beside this script, in dialogue/):
  Chapter<c>.txt   one block per level:
                     [<c>.<l>] background <bgstory piece id drawn behind the scene>
                     Topic: <English>          the topic card's title
                     Intro: <English>          the topic card's text
                     <Speaker>: <English>      one spoken line, four to eight per level
                   each entry followed by its translations, indented: "  <Language>: <text>".
  Screens.txt      the story screens' own texts: "<key>: <English>", translations as above.
Lines starting with # are comments.

It writes:
  content/Prefabs/Story/Chapter<c>/<c>_<l>.json   the scene: background and speakers in order
  content/Localization/<Language>.json            "text<c>.<l>_<n>", "Topic <c>.<l>",
                                                  "Intro <c>.<l>" and the screens' keys
  tools/story/voices.txt                          one voice clip per line for the synthesizer:
                                                  clip path, speaker, English line

Everything is checked first (speakers, line counts, every language, English length); on a
fault it stops with the file and line and writes nothing. Then render the voices:
  glimmora_synth --voices tools/story/voices.txt --out content
Only Python's standard library is used.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "tools" / "localization"))
from add_keys import FOLDER as LOCALIZATION, add_keys  # noqa: E402

# TypeCharacter, in value order.
SPEAKERS = ["Player", "FezEdward", "Lucy", "Kate", "Leila", "Nana", "Singer", "Cela", "Annet", "Vivian",
            "StoreKeeper"]
CHAPTERS, LEVELS = 2, 10
MIN_LINES, MAX_LINES = 4, 8
LONGEST_LINE = 90      # English characters, so every script's translation fits a bubble
LONGEST_INTRO = 110    # the topic card has more room
LANGUAGES = sorted(p.stem for p in LOCALIZATION.glob("*.json"))
TRANSLATED = [language for language in LANGUAGES if language != "English"]


def french_spacing(text):
    """French sets a no-break space before ! ? : ; and », and after «, so the mark never starts a
    line on its own; the sources may use a plain space or none."""
    text = re.sub(r"(?<=[^\s!?:;«])\s*([!?:;»])", "\u00a0\\1", text)
    return re.sub(r"«\s*", "«\u00a0", text)


def fail(source, number, message):
    sys.exit(f"build_dialogue.py: {source.name}:{number}: {message}")


def read_entries(source):
    """[(line number, label, {language: text})] in file order, translations checked."""
    entries = []
    for number, raw in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        if raw.startswith("["):
            entries.append((number, raw.strip(), {}))
            continue
        label, sep, text = raw.strip().partition(": ")
        if not sep or not text.strip():
            fail(source, number, "expected '<label>: <text>'")
        if raw[0].isspace():
            if not entries or entries[-1][1].startswith("["):
                fail(source, number, "a translation needs an entry above it")
            if label not in TRANSLATED:
                fail(source, number, f"unknown language {label!r}")
            if label in entries[-1][2]:
                fail(source, number, f"{label} given twice")
            entries[-1][2][label] = french_spacing(text.strip()) if label == "French" else text.strip()
        else:
            entries.append((number, label, {"English": text.strip()}))
    for number, label, texts in entries:
        missing = [language for language in LANGUAGES if language not in texts]
        if not label.startswith("[") and missing:
            fail(source, number, f"{label} has no {', '.join(missing)} text")
    return entries


def build_chapter(chapter, keys, scenes, voices):
    source = HERE / "dialogue" / f"Chapter{chapter}.txt"
    level = None
    for number, label, texts in read_entries(source):
        if label.startswith("["):
            match = re.fullmatch(r"\[(\d+)\.(\d+)\] background (\d+)", label)
            if not match or int(match[1]) != chapter:
                fail(source, number, f"expected '[{chapter}.<level>] background <id>'")
            level = int(match[2])
            if level in scenes.get(chapter, {}) or not 1 <= level <= LEVELS:
                fail(source, number, f"level {level} repeated or out of 1..{LEVELS}")
            scenes.setdefault(chapter, {})[level] = {"background": int(match[3]), "lines": []}
            continue
        if level is None:
            fail(source, number, "an entry before the first [chapter.level] header")
        scene = scenes[chapter][level]
        if label in ("Topic", "Intro"):
            longest = LONGEST_INTRO if label == "Intro" else LONGEST_LINE
            if len(texts["English"]) > longest:
                fail(source, number, f"{label} is longer than {longest} characters")
            keys[f"{label} {chapter}.{level}"] = texts
            continue
        if label not in SPEAKERS:
            fail(source, number, f"unknown speaker {label!r}")
        if len(texts["English"]) > LONGEST_LINE:
            fail(source, number, f"line is longer than {LONGEST_LINE} characters")
        scene["lines"].append({"typeCharacter": SPEAKERS.index(label)})
        n = len(scene["lines"])
        keys[f"text{chapter}.{level}_{n}"] = texts
        global_level = level + 10 * (chapter - 1)
        voices.append(f"Sound/chap{chapter}.{level}/{global_level}.{n}\t{label}\t{texts['English']}")
    for level in range(1, LEVELS + 1):
        scene = scenes.get(chapter, {}).get(level)
        if scene is None:
            fail(source, 0, f"level {chapter}.{level} is missing")
        for key in (f"Topic {chapter}.{level}", f"Intro {chapter}.{level}"):
            if key not in keys:
                fail(source, 0, f"{key} is missing")
        if not MIN_LINES <= len(scene["lines"]) <= MAX_LINES:
            fail(source, 0, f"{chapter}.{level} has {len(scene['lines'])} lines, not {MIN_LINES} to {MAX_LINES}")


def main():
    keys, scenes, voices = {}, {}, []
    for chapter in range(1, CHAPTERS + 1):
        build_chapter(chapter, keys, scenes, voices)
    for number, label, texts in read_entries(HERE / "dialogue" / "Screens.txt"):
        if label.startswith("["):
            fail(HERE / "dialogue" / "Screens.txt", number, "no headers in the screens' texts")
        keys[label] = texts

    add_keys(keys)
    for chapter, levels in scenes.items():
        folder = ROOT / "content" / "Prefabs" / "Story" / f"Chapter{chapter}"
        folder.mkdir(parents=True, exist_ok=True)
        for level, scene in levels.items():
            (folder / f"{chapter}_{level}.json").write_text(json.dumps(scene, indent=2) + "\n", encoding="utf-8")
    (HERE / "voices.txt").write_text(
        "# Written by build_dialogue.py: clip path, speaker, English line (tab-separated).\n"
        + "\n".join(voices) + "\n", encoding="utf-8")
    print(f"{len(scenes)} chapters, {len(voices)} lines, {len(keys)} keys in {len(LANGUAGES)} languages")


if __name__ == "__main__":
    main()
