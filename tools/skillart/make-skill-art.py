#!/usr/bin/env python3
"""Writes the views the named skills fire: prefabs in Common/Battle/Prefab and their SVG pictures.

Run from anywhere; then rebuild the asset index (cmake --build --preset release --target asset_index).
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "assets/Game/Common/Battle/Prefab"

RING = '<circle cx="32" cy="32" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>'
FAINT_RING = RING.replace("/>", ' fill-opacity="0.35"/>')
BOLT = '<path d="M36 4 L18 36 L30 36 L24 60 L46 26 L34 26 Z" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'
SWIRL = ('<path d="M32 8 C50 8 58 24 50 36 C44 46 28 44 28 34 C28 26 40 26 40 32" fill="none" '
         'stroke="{stroke}" stroke-width="6" stroke-linecap="round"/>'
         '<path d="M32 56 C14 56 6 40 14 28" fill="none" stroke="{fill}" stroke-width="5" stroke-linecap="round"/>')
CRESCENT = '<path d="M8 40 C20 10 44 10 56 40 C44 26 20 26 8 40 Z" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'
STAR = ('<path d="M32 4 L38 24 L60 20 L42 34 L56 54 L34 42 L22 60 L24 38 L4 34 L24 26 Z" fill="{fill}" '
        'stroke="{stroke}" stroke-width="2"/>')
YIN = ('<circle cx="32" cy="32" r="26" fill="{fill}" stroke="{stroke}" stroke-width="3"/>'
       '<circle cx="32" cy="20" r="6" fill="{stroke}"/>')
SHADOW = ('<ellipse cx="32" cy="54" rx="22" ry="6" fill="#1E1030" opacity="0.6"/>'
          '<path d="M32 6 C44 6 48 20 44 30 L50 52 L14 52 L20 30 C16 20 20 6 32 6 Z" fill="{fill}" '
          'stroke="{stroke}" stroke-width="2" opacity="0.8"/>')

# name: (shape, fill, stroke, size in battle units)
VIEWS = {
    "LeiQiuStart": (FAINT_RING.replace("{r}", "26").replace("{w}", "4"), "#B9A8FF", "#7B5CFF", 1.6),
    "Bullet_ThunderBall": (RING.replace("{r}", "20").replace("{w}", "4"), "#CFC4FF", "#6A4CF0", 0.6),
    "Bullet_ThunderBallEvo": (RING.replace("{r}", "22").replace("{w}", "5"), "#FFF3A0", "#F0A020", 0.7),
    "Bullet_ThunderBolt": (BOLT, "#E4DCFF", "#6A4CF0", 0.8),
    "Bullet_ThunderBoltEvo": (BOLT, "#FFF3A0", "#E08A00", 0.9),
    "Boom_ThunderEvo": (STAR, "#FFE866", "#D07A00", 0.9),
    "Bullet_WindBlade": (CRESCENT, "#C8F4F0", "#3AA8A0", 0.8),
    "Bullet_WindBladeEvo": (CRESCENT, "#E8FFD0", "#5CB030", 0.9),
    "Bullet_Whirl": (SWIRL, "#9FE3DC", "#2C8C84", 1.0),
    "Bullet_WhirlEvo": (SWIRL, "#D8F7A8", "#4C9A20", 1.1),
    "Bullet_Yin": (YIN, "#2A2A34", "#F2F2F2", 0.45),
    "Bullet_Yang": (YIN, "#F4F4F0", "#2A2A34", 0.45),
    "Bullet_FireEvo": (STAR, "#FFD2F0", "#C0308C", 0.8),
    "Boom_FireEvo": (STAR, "#FF9AD8", "#A01870", 1.0),
    "Bullet_BladeEvo": (CRESCENT, "#FFE0A0", "#B07000", 0.8),
    "Bullet_Stone": (RING.replace("{r}", "18").replace("{w}", "3"), "#B0A090", "#5C5044", 0.5),
    "Bullet_Barrel": ('<rect x="14" y="8" width="36" height="48" rx="8" fill="{fill}" stroke="{stroke}" '
                      'stroke-width="3"/><path d="M14 22 H50 M14 42 H50" stroke="{stroke}" stroke-width="3"/>',
                      "#C07838", "#5A3010", 0.7),
    "Bullet_Slam": (FAINT_RING.replace("{r}", "28").replace("{w}", "6"), "#D8C090", "#8A6A30", 1.4),
    "Effect_Shadow": (SHADOW, "#3C2458", "#9070C0", 1.2),
}


def prefab(name, size):
    body = {"class": "SpriteRenderer", "sprite": f"Common/Battle/Prefab/Image/{name}.svg",
            "size": [size, size], "pivot": [0.5, 0.5]}
    return {"name": name, "components": [], "children": [{"name": "Body", "components": [body]}]}


def main():
    for name, (shape, fill, stroke, size) in VIEWS.items():
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
               + shape.replace("{fill}", fill).replace("{stroke}", stroke) + "</svg>\n")
        (ROOT / "Image" / f"{name}.svg").write_text(svg)
        (ROOT / f"{name}.prefab").write_text(json.dumps(prefab(name, size), indent=1) + "\n")


if __name__ == "__main__":
    main()
