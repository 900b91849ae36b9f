#!/usr/bin/env python3
"""Writes FezEdward's picture, content/Story/Fed.svg, from the avatar's own piece sources.

    python3 tools/story/fed.py

FezEdward is the one speaker shown as a fixed picture rather than the avatar, so he is drawn from
the same pieces the avatar wears (content/character, in the avatar's layer order and painted the
way the art bake paints colour markers) plus what only he has: a tailor's tape measure over the
shoulders and a pocket square. Only Python's standard library is used.
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHARACTER = ROOT / "content" / "character"
OUTPUT = ROOT / "content" / "Story" / "Fed.svg"
MARKERS = ("#ff00ff", "#b000b0", "#ff80ff")  # main, shade, highlight

# slot: (piece id, swatch of the slot's palette; the hands take the skin's)
LOOK = {
    "skin": (3, "#d3905f"), "hair": (3, "#fffffd"), "eyeL": (9, "#826bd1"), "eyeR": (9, "#826bd1"),
    "nose": (1, None), "mouth": (8, None), "eyebrow": (7, "#fffffd"), "cheek": (0, None),
    "shirt": (12, "#00496c"), "handL": (0, "#d3905f"), "handR": (0, "#d3905f"), "glasses": (0, "#221d25"),
    "accessory": (3, "#4c2a4a"),
}

# What FezEdward wears over his jacket, drawn in the avatar's outline style.
TAPE_MEASURE = """
  <g stroke="#4a2a4a" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">
    <path fill="#ffd05a" d="M476 800 C470 880 452 960 440 1060 L474 1066 C486 968 500 884 506 806 Z"/>
    <path fill="#ffd05a" d="M604 800 C610 880 628 960 640 1040 L606 1046 C594 950 580 884 574 806 Z"/>
    <path fill="none" stroke="#b07a1e" stroke-width="4"
          d="M472 840 L488 842 M468 880 L484 882 M462 920 L478 922 M456 960 L472 962 M450 1000 L466 1002
             M608 840 L592 842 M612 880 L596 882 M618 920 L602 922 M624 960 L608 962 M630 1000 L614 1002"/>
    <path fill="#ff8fb8" d="M566 906 L600 900 L596 926 Z M566 906 L586 880 L598 902 Z"/>
  </g>
"""


def rgb(hex_colour):
    return [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def hex_of(channels):
    return "#" + "".join(f"{round(min(max(c, 0), 1) * 255):02x}" for c in channels)


def paint(svg, swatch, shading):
    """The colour markers replaced by the swatch, its shade and its highlight, as the bake does."""
    if swatch is None:
        return svg
    main, shade, light = rgb(swatch), rgb(shading["shadeOfWhite"]), rgb(shading["highlightOnBlack"])
    colours = (hex_of(main), hex_of([m * s for m, s in zip(main, shade)]),
               hex_of([m + (1 - m) * l for m, l in zip(main, light)]))
    for marker, colour in zip(MARKERS, colours):
        svg = re.sub(re.escape(marker), colour, svg, flags=re.I)
    return svg


def body(svg):
    return svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]


def layers(slot, svg):
    """{layer name: drawing}: the piece's top-level layer groups, or all of it on the slot's own layer."""
    found = {}
    for match in re.finditer(r'<g id="layer-(\w+)"', svg):
        depth, at = 0, match.start()
        for tag in re.finditer(r"<(/?)g\b[^>]*?(/?)>", svg[at:]):
            if tag.group(2):
                continue
            depth += -1 if tag.group(1) else 1
            if depth == 0:
                found[match.group(1)] = svg[at:at + tag.end()]
                break
    return found or {slot: svg}


def main():
    rig = json.loads((CHARACTER / "rig.json").read_text())
    drawn = {}
    for slot, (piece_id, swatch) in LOOK.items():
        svg = paint(body((CHARACTER / slot / f"{slot}_{piece_id}.svg").read_text()), swatch, rig["shading"])
        # Ids of one piece must not meet another's.
        svg = re.sub(r'(id="|url\(#|href="#)(?!layer-)([\w-]+)', lambda m: m.group(1) + f"{slot}-" + m.group(2), svg)
        for layer, drawing in layers(slot, svg).items():
            drawn[layer] = drawing
    order = [layer["name"] for layer in rig["layers"]]
    parts = []
    for layer in order:
        if layer in drawn:
            parts.append(drawn[layer])
        if layer == "necklace":
            parts.append(TAPE_MEASURE)
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="540" height="810" viewBox="0 0 1080 1620">\n'
        "  <!-- FezEdward, the designer: written by tools/story/fed.py from the avatar's pieces. -->\n"
        + "\n".join(parts) + "\n</svg>\n")
    print(f"wrote {OUTPUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
