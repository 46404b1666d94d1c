#!/usr/bin/env python3
"""Writes the ace-skill button's pictures into the common interface atlas: for every hero of
MantisHero.csv a head ("img_shenpin_<Icon>") and its grey copy for a fallen hero
("img_shenpin_hui_<Icon>"), and one back plate per hero quality ("img_shenpin_pinzhidi<1-4>"), the plain mantis head of the button template
("img_shenpin_Mantis", "img_shenpin_hui_Mantis"), and the golden ring that marks a ready ace ("img_shenpin_ready").
Then run the asset index: cmake --build --preset release --target asset_index"""
import csv
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Game"
ATLAS_DIR = "SpriteAtlas/common_imageres"
ATLAS = ROOT / "SpriteAtlas" / "common_imageres.spriteatlas"

# Each hero's colour, as on its card picture; heroes not listed are drawn green.
HERO_COLOURS = {
    "Hero_H1001": "#c0392b", "Hero_H1002": "#8e44ad", "Hero_H1003": "#2980b9",
    "Hero_H1004": "#16a085", "Hero_H1005": "#d35400", "Hero_H1006": "#7f8c8d",
    "Hero_H1007": "#27ae60",
}
# Hero qualities 1 (best) to 4, coloured like the quality labels.
QUALITY_COLOURS = {1: "#9b51e0", 2: "#2f80ed", 3: "#4caf50", 4: "#9aa0a6"}


def grey(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    y = round(0.3 * r + 0.59 * g + 0.11 * b)
    return "#{0:02x}{0:02x}{0:02x}".format(y)


def head_svg(body, label):
    """A mantis head seen from the front: antennae, a wide triangular face, two large eyes and
    the mandibles, on a round disc of the hero's colour."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140">
  <circle cx="70" cy="70" r="64" fill="{body}" stroke="#ffffff" stroke-width="5"/>
  <path d="M56 44 Q44 18 30 14 M84 44 Q96 18 110 14" fill="none" stroke="#2d3b1f" stroke-width="4" stroke-linecap="round"/>
  <path d="M26 48 Q70 30 114 48 L78 108 Q70 116 62 108 Z" fill="#9ccc65" stroke="#2d3b1f" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="44" cy="56" rx="15" ry="12" fill="#f4f1c9" stroke="#2d3b1f" stroke-width="3"/>
  <ellipse cx="96" cy="56" rx="15" ry="12" fill="#f4f1c9" stroke="#2d3b1f" stroke-width="3"/>
  <circle cx="47" cy="57" r="5" fill="#2d3b1f"/>
  <circle cx="93" cy="57" r="5" fill="#2d3b1f"/>
  <path d="M62 100 L56 112 M78 100 L84 112" stroke="#2d3b1f" stroke-width="4" stroke-linecap="round"/>
  <text x="70" y="90" font-size="18" font-weight="bold" text-anchor="middle" fill="#2d3b1f">{label}</text>
</svg>
"""


def grey_head_svg(body, label):
    svg = head_svg(body, label)
    return re.sub(r"#[0-9a-f]{6}", lambda m: grey(m.group(0)), svg)


def back_svg(colour):
    """The quality back plate: a rounded square with a lighter rim."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <rect x="4" y="4" width="152" height="152" rx="28" fill="{colour}" stroke="#ffffff" stroke-width="6"/>
  <rect x="16" y="16" width="128" height="128" rx="20" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4"/>
</svg>
"""


def ready_svg():
    """The ready marker: a golden ring with four sparks around the head."""
    return """<svg xmlns="http://www.w3.org/2000/svg" width="176" height="176" viewBox="0 0 176 176">
  <circle cx="88" cy="88" r="78" fill="none" stroke="#ffd54f" stroke-width="8"/>
  <circle cx="88" cy="88" r="70" fill="none" stroke="#fff59d" stroke-opacity="0.6" stroke-width="4"/>
  <path d="M88 0 L94 12 L88 24 L82 12 Z M88 152 L94 164 L88 176 L82 164 Z M0 88 L12 82 L24 88 L12 94 Z M152 88 L164 82 L176 88 L164 94 Z" fill="#ffd54f"/>
</svg>
"""


def heroes():
    with open(ROOT / "Resources" / "CSV" / "MantisHero.csv", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header = rows[1]
    icon = header.index("Icon")
    ident = header.index("Id")
    return [(row[ident], row[icon]) for row in rows[3:] if row and row[icon]]


def write(folder, name, text, sprites):
    path = ROOT / ATLAS_DIR / folder / (name + ".svg")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")
    sprites.append({"name": name, "file": f"{ATLAS_DIR}/{folder}/{name}.svg"})


def main():
    sprites = []
    for hero_id, icon in heroes():
        body = HERO_COLOURS.get(icon, "#27ae60")
        label = hero_id[-2:]
        write("MantisHead", "img_shenpin_" + icon, head_svg(body, label), sprites)
        write("MantisHead", "img_shenpin_hui_" + icon, grey_head_svg(body, label), sprites)
    # The template's own head, shown for a unit that is not a hero.
    write("MantisHead", "img_shenpin_Mantis", head_svg("#27ae60", ""), sprites)
    write("MantisHead", "img_shenpin_hui_Mantis", grey_head_svg("#27ae60", ""), sprites)
    write("MantisHead", "img_shenpin_ready", ready_svg(), sprites)
    for quality, colour in QUALITY_COLOURS.items():
        write("MantisQuality", f"img_shenpin_pinzhidi{quality}", back_svg(colour), sprites)

    atlas = json.loads(ATLAS.read_text(encoding="utf-8"))
    names = {s["name"] for s in sprites}
    kept = [s for s in atlas["sprites"] if s["name"] not in names]
    lines = [json.dumps(s, ensure_ascii=False) for s in kept + sprites]
    ATLAS.write_text('{\n  "sprites": [\n    ' + ",\n    ".join(lines) + "\n  ]\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
