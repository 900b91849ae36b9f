#!/usr/bin/env python3
"""Writes the tutorial's captions into the localization tables and its voice list.

    python3 tools/story/build_tutorial.py

Source (beside this script): tutorial.json, each caption key ("Tut1" ... "Tut8") with its text
in every language of the game, written to the translator's glossary
(content/Localization/Glossary).

It writes:
  content/Localization/<Language>.json   the "Tut<n>" keys, existing keys kept in order
  tools/story/tutorial_voices.txt        one voice clip per caption for the synthesizer:
                                         clip path, speaker (the guide), English caption
Then render the voices:
  glimmora_synth --voices tools/story/tutorial_voices.txt --out content
Each clip lasts as long as its English caption takes to type at 0.05 s a letter, plus a second;
the game types every language's caption over the whole clip.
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

VOICE = "Guide"
VOICE_FOLDER = "Sound/Tutorial"


def main():
    captions = json.loads((HERE / "tutorial.json").read_text(encoding="utf-8"))
    languages = sorted(table.stem for table in LOCALIZATION.glob("*.json"))
    for key, texts in captions.items():
        if not re.fullmatch(r"Tut[1-9][0-9]*", key):
            sys.exit(f"tutorial.json: {key!r} is not a caption key (Tut1, Tut2, ...)")
        missing = [language for language in languages if not texts.get(language, "").strip()]
        if missing:
            sys.exit(f"tutorial.json: {key} has no text in {', '.join(missing)}")
        if "\t" in texts["English"] or "\n" in texts["English"]:
            sys.exit(f"tutorial.json: {key}'s English text holds a tab or a line break")
    add_keys(captions)
    voices = [f"{VOICE_FOLDER}/{key}\t{VOICE}\t{texts['English']}" for key, texts in captions.items()]
    (HERE / "tutorial_voices.txt").write_text(
        "# Written by build_tutorial.py: clip path, speaker, English caption (tab-separated).\n"
        + "\n".join(voices) + "\n", encoding="utf-8")
    print(f"{len(captions)} captions in {len(languages)} languages")


if __name__ == "__main__":
    main()
