#!/usr/bin/env python3
"""Writes the farm's art, skeletons and templates: the farm scene template under Scene/MainScene
(field, tree, hole, nests, buildings, statue, trough, toad, locks, chrysalis, markers, camera and the farm
canvas with its buttons), the coin, food and hit templates of Common/Battle/Prefab and the simple
SVG sprites they show. Run from the repository root, then rebuild the asset index:
    python3 tools/farmart/make-farm-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import json
import os

ROOT = "assets/Game"
SCENE = "Scene/MainScene"
IMG = SCENE + "/Image"
SPINE = SCENE + "/Spine"
PREFAB = "Common/Battle/Prefab"
EGG_COLOURS = ["#F3E7C9", "#CFE8B0", "#A9D4F0", "#D9B8F0", "#F5C97A", "#F59A8A", "#FFE070", "#FFFFFF"]
QUALITY_GLOW = {1: "#9FD7FF", 2: "#C79BFF", 3: "#FFC760", 4: "#FF7A6A"}


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, doc):
    write(path, json.dumps(doc, ensure_ascii=False, indent=1) + "\n")


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


# ---- sprites ------------------------------------------------------------------------------------

def sprites():
    s = statue_sprites()
    s["field"] = svg(1350, 2400, '<rect width="1350" height="2400" fill="#9CCB6A"/>'
                     '<rect y="0" width="1350" height="500" fill="#B9DE86"/>'
                     + "".join('<ellipse cx="%d" cy="%d" rx="60" ry="22" fill="#8ABD5A"/>' % (90 + 230 * (i % 6), 620 + 260 * (i // 6))
                               for i in range(42))
                     + '<path d="M600 2400 Q660 1900 620 1500 L730 1500 Q700 1900 760 2400 Z" fill="#D8C08A"/>')
    s["hole_field"] = svg(1350, 2400, '<rect width="1350" height="2400" fill="#6E5A3E"/>'
                          '<ellipse cx="675" cy="1300" rx="560" ry="760" fill="#4E3E2A"/>'
                          '<ellipse cx="675" cy="1400" rx="440" ry="560" fill="#3A2E20"/>')
    s["tree"] = svg(520, 700, '<rect x="200" y="330" width="120" height="370" rx="30" fill="#8A5A32"/>'
                    '<circle cx="260" cy="250" r="210" fill="#4F9A3E"/><circle cx="150" cy="300" r="130" fill="#5DAE48"/>'
                    '<circle cx="370" cy="290" r="140" fill="#5DAE48"/><circle cx="330" cy="120" r="100" fill="#6CBE55"/>'
                    '<ellipse cx="262" cy="560" rx="40" ry="55" fill="#3A2616"/>')
    s["hole"] = svg(400, 300, '<ellipse cx="200" cy="170" rx="190" ry="120" fill="#5A4028"/>'
                    '<ellipse cx="200" cy="180" rx="150" ry="90" fill="#1E140C"/>')
    s["nest"] = svg(220, 120, '<ellipse cx="110" cy="70" rx="105" ry="45" fill="#B58A4A"/>'
                    '<ellipse cx="110" cy="60" rx="80" ry="28" fill="#7A5A2E"/>'
                    + "".join('<path d="M%d 80 q20 -30 40 0" stroke="#D9B070" stroke-width="6" fill="none"/>' % x
                              for x in (20, 70, 120, 160)))
    for i, colour in enumerate(EGG_COLOURS, 1):
        s["luan_%d" % i] = svg(100, 130, '<ellipse cx="50" cy="70" rx="44" ry="58" fill="%s" stroke="#8A6A40" stroke-width="4"/>' % colour)
        s["luan2_%d" % i] = svg(100, 130, '<circle cx="35" cy="60" r="9" fill="#00000030"/><circle cx="62" cy="88" r="7" fill="#00000030"/>'
                                '<circle cx="60" cy="45" r="5" fill="#00000030"/>')
        s["luan3_%d" % i] = svg(100, 130, '<ellipse cx="34" cy="42" rx="10" ry="16" fill="#FFFFFFA0"/>')
    s["egg_ready"] = svg(140, 160, '<circle cx="70" cy="80" r="66" fill="#FFF3A0" opacity="0.55"/>')
    for level in (1, 2, 3):
        petals = "".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (100 + 40 * dx, 110 + 40 * dy, 26 + 4 * level, c)
                         for dx, dy, c in [(-1, 0, "#F58AB0"), (1, 0, "#F58AB0"), (0, -1, "#F5A0C0"), (0, 1, "#F5A0C0")])
        s["flower_%d" % level] = svg(200, 260, '<rect x="92" y="130" width="16" height="130" fill="#3E8A32"/>'
                                     '<ellipse cx="70" cy="200" rx="34" ry="14" fill="#4FA040"/>' + petals
                                     + '<circle cx="100" cy="110" r="%d" fill="#FFD84A"/>' % (20 + 3 * level))
        s["stake_%d" % level] = svg(200, 260, '<rect x="70" y="%d" width="60" height="%d" rx="12" fill="#A0723E"/>'
                                    % (120 - 20 * level, 140 + 20 * level)
                                    + '<rect x="30" y="%d" width="140" height="24" rx="10" fill="#8A5E30"/>' % (150 - 10 * level)
                                    + ('<rect x="64" y="40" width="72" height="20" rx="8" fill="#C0C0C0"/>' if level == 3 else ""))
    s["lvup"] = svg(240, 240, '<circle cx="120" cy="120" r="110" fill="none" stroke="#FFE070" stroke-width="14" opacity="0.8"/>')
    s["hit"] = svg(160, 160, '<path d="M80 5 L95 60 L155 50 L105 90 L140 150 L80 110 L20 150 L55 90 L5 50 L65 60 Z" fill="#FFF0A0" stroke="#FF9A30" stroke-width="6"/>')
    s["water"] = svg(120, 120, '<path d="M60 10 Q95 60 60 110 Q25 60 60 10 Z" fill="#7AC8FF"/>')
    s["trough"] = svg(360, 200, '<path d="M20 60 L340 60 L300 180 L60 180 Z" fill="#9A6A3A" stroke="#5A3A1A" stroke-width="8"/>'
                      '<rect x="30" y="40" width="300" height="30" rx="12" fill="#B8844A"/>')
    s["trough_food"] = svg(360, 200, '<ellipse cx="180" cy="60" rx="140" ry="30" fill="#E8C060"/>'
                           + "".join('<circle cx="%d" cy="%d" r="12" fill="#C8902E"/>' % (90 + 45 * i, 50 + 10 * (i % 2)) for i in range(5)))
    s["trough_lock"] = svg(360, 200, '<rect x="20" y="40" width="320" height="150" rx="16" fill="#00000060"/>')
    s["toad"] = svg(300, 240, '<ellipse cx="150" cy="150" rx="140" ry="85" fill="#6BA84A"/>'
                    '<circle cx="90" cy="70" r="42" fill="#6BA84A"/><circle cx="210" cy="70" r="42" fill="#6BA84A"/>'
                    '<circle cx="90" cy="66" r="20" fill="#FFFFFF"/><circle cx="210" cy="66" r="20" fill="#FFFFFF"/>'
                    '<circle cx="94" cy="68" r="9" fill="#202020"/><circle cx="206" cy="68" r="9" fill="#202020"/>'
                    '<path d="M70 160 Q150 200 230 160" stroke="#2E5A1E" stroke-width="10" fill="none"/>')
    s["toad_mouth"] = svg(300, 240, '<ellipse cx="150" cy="170" rx="80" ry="40" fill="#A0302A"/>')
    s["coin"] = svg(100, 100, '<circle cx="50" cy="50" r="44" fill="#FFC83A" stroke="#C8861A" stroke-width="8"/>'
                    '<text x="50" y="66" font-size="46" text-anchor="middle" fill="#C8861A" font-family="sans-serif">$</text>')
    s["food"] = svg(100, 80, '<ellipse cx="50" cy="48" rx="42" ry="26" fill="#E8B040" stroke="#A0701E" stroke-width="6"/>'
                    '<circle cx="35" cy="40" r="7" fill="#C8902E"/><circle cx="60" cy="50" r="7" fill="#C8902E"/>')
    s["lock"] = svg(120, 140, '<rect x="15" y="60" width="90" height="70" rx="12" fill="#C8A040"/>'
                    '<path d="M32 62 V40 a28 28 0 0 1 56 0 V62" stroke="#8A6A20" stroke-width="12" fill="none"/>')
    s["warning"] = svg(200, 180, '<path d="M100 10 L190 170 L10 170 Z" fill="#FF5A3A" stroke="#FFFFFF" stroke-width="8"/>'
                       '<rect x="92" y="60" width="16" height="60" fill="#FFFFFF"/><circle cx="100" cy="140" r="9" fill="#FFFFFF"/>')
    s["chrysalis"] = svg(200, 300, '<ellipse cx="100" cy="160" rx="70" ry="130" fill="#C8A060" stroke="#7A5A2E" stroke-width="8"/>'
                         '<path d="M60 100 Q100 130 140 100 M55 170 Q100 200 145 170" stroke="#7A5A2E" stroke-width="6" fill="none"/>')
    s["chrysalis_black"] = svg(100, 100, '<rect width="100" height="100" fill="#000000" opacity="0.6"/>')
    for q in (1, 2):
        s["guang2_%d" % q] = svg(300, 300, '<circle cx="150" cy="150" r="140" fill="%s" opacity="0.5"/>' % ("#FFF8C0" if q == 1 else "#FFD870"))
    for q, colour in QUALITY_GLOW.items():
        s["guang3_%d" % q] = svg(300, 300, '<circle cx="150" cy="150" r="100" fill="%s" opacity="0.6"/>' % colour)
        s["guangquan_%d" % q] = svg(300, 300, '<circle cx="150" cy="150" r="130" fill="none" stroke="%s" stroke-width="14"/>' % colour)
        s["danguang_%d" % q] = svg(120, 300, '<rect x="40" y="0" width="40" height="300" fill="%s" opacity="0.7"/>' % colour)
    s["btn_food"] = svg(180, 180, '<circle cx="90" cy="90" r="84" fill="#F6E6B8" stroke="#A0701E" stroke-width="8"/>'
                        '<ellipse cx="90" cy="100" rx="50" ry="30" fill="#E8B040"/>')
    s["btn_auto_on"] = svg(180, 180, '<circle cx="90" cy="90" r="84" fill="#8AD06A" stroke="#3E7A2A" stroke-width="8"/>'
                           '<ellipse cx="90" cy="95" rx="32" ry="42" fill="#F3E7C9"/>')
    s["btn_auto_off"] = svg(180, 180, '<circle cx="90" cy="90" r="84" fill="#B0B0B0" stroke="#707070" stroke-width="8"/>'
                            '<ellipse cx="90" cy="95" rx="32" ry="42" fill="#E0E0E0"/>')
    s["tip_bubble"] = svg(360, 120, '<rect width="360" height="120" rx="40" fill="#FFFFFFE8" stroke="#A0701E" stroke-width="6"/>')
    # The tutorial's markers: a hand over the coin to pick, the partner's ring and the arrow to it.
    s["guide_hand"] = svg(120, 150, '<path d="M40 140 V60 a14 14 0 0 1 28 0 V20 a14 14 0 0 1 28 0 V90 l14 -14 a12 12 0 0 1 17 17 L92 140 Z" '
                          'fill="#FFE0C0" stroke="#8A5A32" stroke-width="6"/>')
    s["guide_target"] = svg(200, 120, '<ellipse cx="100" cy="60" rx="92" ry="52" fill="none" stroke="#FFE070" stroke-width="10" '
                            'stroke-dasharray="22 12"/><ellipse cx="100" cy="60" rx="40" ry="22" fill="#FFE07060"/>')
    s["guide_arrow"] = svg(300, 60, '<path d="M10 30 H240" stroke="#FFFFFF" stroke-width="12" stroke-dasharray="26 14"/>'
                           '<path d="M230 6 L292 30 L230 54 Z" fill="#FFFFFF"/>')
    # Nothing to see: the tutorial's holes are sized and placed over these world spots.
    s["guide_spot"] = svg(10, 10, "")
    s["gold_tree"] = svg(160, 60, '<rect width="160" height="60" rx="30" fill="#00000070"/>')
    for name, text in s.items():
        write("%s/%s.svg" % (IMG, name), text)


# The statue: its centre on the farm and, per shard slot (slot n at index n - 1), where the slot's
# picture sits from the centre: the head, the claws, the body and the abdomen on its foot, in the
# shapes of the shard pictures (Scene/MainScene/Res/Icon_Shard_*).
STATUE = (2.8, -5.0)
STATUE_SLOTS = [(0, 0.75), (0, 0.45), (0, -0.1), (0, -1.0)]
STATUE_SLOT_SIZE = 1.2
# The statue's lights and star text are drawn on a world canvas of 80 units per world unit.
STATUE_CANVAS_SCALE = 1 / 80.0
STONE = 'fill="#A8A294" stroke="#6E6A60" stroke-width="4"'
STATUE_SLOT_SHAPES = [
    '<circle cx="60" cy="40" r="24" %s/>' % STONE,
    '<path d="M20 90 L45 40 L55 60 L35 100 Z" %s/><path d="M100 90 L75 40 L65 60 L85 100 Z" %s/>' % (STONE, STONE),
    '<ellipse cx="60" cy="60" rx="26" ry="44" %s/>' % STONE,
    '<path d="M40 20 Q60 110 80 20" %s/><rect x="20" y="96" width="80" height="18" rx="4" %s/>' % (STONE, STONE)]


def statue_sprites():
    """The plinth and back slab, a grey stone piece for each empty slot, the slot light and the star."""
    s = {"statue_base": svg(240, 340, '<rect x="34" y="14" width="172" height="280" rx="70" fill="#D8D2C2" stroke="#8A8478" stroke-width="6"/>'
                                      '<rect x="4" y="280" width="232" height="56" rx="10" fill="#8D8070" stroke="#5A5044" stroke-width="6"/>'
                                      '<rect x="24" y="292" width="192" height="10" rx="5" fill="#B0A490"/>'),
         "statue_light": svg(160, 160, '<circle cx="80" cy="80" r="76" fill="#FFF2A0" opacity="0.35"/>'
                                       '<circle cx="80" cy="80" r="50" fill="#FFE860" opacity="0.55"/>'
                                       '<circle cx="80" cy="80" r="24" fill="#FFFFFF" opacity="0.8"/>'),
         "statue_star": svg(60, 60, '<path d="M30 3 L38 21 L58 23 L43 36 L47 56 L30 46 L13 56 L17 36 L2 23 L22 21 Z" '
                                    'fill="#FFD040" stroke="#A06A10" stroke-width="3"/>')}
    for n, shape in enumerate(STATUE_SLOT_SHAPES, 1):
        s["statue_slot_%d" % n] = svg(120, 120, shape)
    return s


# ---- skeletons ----------------------------------------------------------------------------------

def region(name, w, h, x=0, y=0):
    return {"sprite": "%s/%s.svg" % (IMG, name), "x": x, "y": y, "rotation": 0.0, "width": w, "height": h}


def skeleton(path, slots, regions, animations):
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "x": 0.0, "y": 0.0}]
    write_json(path, {"bones": bones,
                      "slots": [{"name": n, "bone": "body", "attachment": a, "attachments": l} for n, a, l in slots],
                      "regions": regions, "animations": animations})


def anim(name, duration, scale=None, translate=None, attachments=None, once=False):
    a = {"name": name, "duration": duration, "bones": {}}
    tracks = {}
    if scale:
        tracks["scale"] = [{"time": t, "x": v, "y": v} for t, v in scale]
    if translate:
        tracks["translate"] = [{"time": t, "x": 0, "y": v} for t, v in translate]
    if tracks:
        a["bones"]["body"] = tracks
    if attachments:
        a["attachments"] = {slot: [{"time": 0.0, "name": n}] for slot, n in attachments.items()}
    if attachments and once:
        for keys in a["attachments"].values():
            keys.append({"time": duration, "name": ""})
    return a


def skeletons():
    names = ["luan", "luan2", "luan3"]
    regions = {}
    for n in names:
        for i in range(1, 9):
            regions["%s_%d" % (n, i)] = region("%s_%d" % (n, i), 100, 130, 0, 65)
    slots = [(n, n + "_1", ["%s_%d" % (n, i) for i in range(1, 9)]) for n in names]
    skeleton("%s/Egg/Egg.json" % SPINE, slots, regions,
             [anim("daiji", 1.6, translate=[(0, 0), (0.8, 3), (1.6, 0)])])
    skeleton("%s/Egg/EggReady.json" % SPINE, [("guang", "egg_ready", ["egg_ready"])] + slots,
             dict(regions, egg_ready=region("egg_ready", 140, 160, 0, 70)),
             [anim("daiji", 0.8, scale=[(0, 1), (0.4, 1.06), (0.8, 1)])])
    trough = {"trough": region("trough", 360, 200, 0, 100), "trough_food": region("trough_food", 360, 200, 0, 100),
              "trough_lock": region("trough_lock", 360, 200, 0, 100)}
    skeleton("%s/Trough/Trough.json" % SPINE,
             [("trough", "trough", ["trough"]), ("food", "", ["trough_food"]), ("lock", "", ["trough_lock"])], trough,
             [anim("daiji", 1.0, attachments={"food": "", "lock": ""}),
              anim("daiji2", 0.8, scale=[(0, 1), (0.4, 1.04), (0.8, 1)], attachments={"food": "trough_food", "lock": ""}),
              anim("weijiesuo", 1.0, attachments={"food": "", "lock": "trough_lock"})])
    coin = {"coin": region("coin", 100, 100, 0, 50)}
    skeleton("%s/Coin/Coin.json" % SPINE, [("coin", "coin", ["coin"])], coin,
             [anim("daiji", 1.0, scale=[(0, 1), (0.5, 1.08), (1.0, 1)]),
              anim("shiqu", 0.5, scale=[(0, 1), (0.2, 1.4), (0.5, 0)], translate=[(0, 0), (0.5, 80)]),
              anim("xiaoshi", 0.6, scale=[(0, 1), (0.6, 0)])])
    glow = {}
    for q in (1, 2):
        glow["guang2_%d" % q] = region("guang2_%d" % q, 300, 300, 0, 150)
    for q in QUALITY_GLOW:
        glow["guang3_%d" % q] = region("guang3_%d" % q, 300, 300, 0, 150)
        glow["guangquan_%d" % q] = region("guangquan_%d" % q, 300, 300, 0, 150)
        glow["danguang_%d" % q] = region("danguang_%d" % q, 120, 300, 0, 150)
    glow["chrysalis"] = region("chrysalis", 200, 300, 0, 150)
    skeleton("%s/Chrysalis/ChrysalisOpen.json" % SPINE,
             [("guang2", "guang2_1", ["guang2_1", "guang2_2"]),
              ("guang3", "guang3_1", ["guang3_%d" % q for q in QUALITY_GLOW]),
              ("guangquan", "guangquan_1", ["guangquan_%d" % q for q in QUALITY_GLOW]),
              ("danguang", "danguang_1", ["danguang_%d" % q for q in QUALITY_GLOW]),
              ("chrysalis", "chrysalis", ["chrysalis"])], glow,
             [anim("animation", 1.5, scale=[(0, 0.6), (0.8, 1.3), (1.5, 1.0)])])
    skeleton("%s/Chrysalis/Chrysalis.json" % SPINE, [("chrysalis", "chrysalis", ["chrysalis"])],
             {"chrysalis": region("chrysalis", 200, 300, 0, 150)},
             [anim("daiji", 2.0, scale=[(0, 1), (1.0, 1.03), (2.0, 1)])])
    skeleton("%s/Building/Hit.json" % SPINE, [("fx", "", ["hit"])], {"hit": region("hit", 160, 160, 0, 120)},
             [anim("animation", 0.4, scale=[(0, 0.5), (0.2, 1.2), (0.4, 0.8)], attachments={"fx": "hit"}, once=True),
              anim("dishui", 0.4, attachments={"fx": ""})])
    skeleton("%s/Building/Water.json" % SPINE, [("fx", "", ["water"])], {"water": region("water", 120, 120, 0, 200)},
             [anim("dishui", 0.8, translate=[(0, 40), (0.8, 0)], attachments={"fx": "water"}, once=True),
              anim("animation", 0.4, attachments={"fx": ""})])
    skeleton("%s/Building/LevelUp.json" % SPINE, [("fx", "", ["lvup"])], {"lvup": region("lvup", 240, 240, 0, 120)},
             [anim("animation", 0.8, scale=[(0, 0.3), (0.8, 1.4)], attachments={"fx": "lvup"}, once=True)])


# ---- templates ----------------------------------------------------------------------------------

def at(x, y, z=0):
    return {"position": [x, y, z]}


def sprite_obj(name, sprite, size, x, y, active=True, pivot=(0.5, 0.0), order=0):
    o = {"name": name, "transform": at(x, y),
         "components": [{"class": "SpriteRenderer", "sprite": "%s/%s.svg" % (IMG, sprite), "size": list(size),
                         "pivot": list(pivot), "sortingOrder": order}]}
    if not active:
        o["active"] = False
    return o


def skeleton_obj(name, path, x, y, animation, loop=True, active=True, collider=None, extra=None):
    o = {"name": name, "transform": at(x, y),
         "components": [{"class": "SkeletonAnimation", "skeleton": path, "animationName": animation, "loop": loop},
                        {"class": "SkeletonRenderer", "color": "#FFFFFF"}]}
    if collider:
        o["components"].append({"class": "BoxCollider2D", "offset": [0, collider[1] / 2], "size": list(collider)})
    if extra:
        o["components"] += extra
    if not active:
        o["active"] = False
    return o


def guide_spot(x, y, size):
    """Where a tutorial hole frames a world object: an invisible sprite over its hit shape."""
    return sprite_obj("GuideSpot", "guide_spot", size, x, y, pivot=(0.5, 0.5), order=-200)


def marker(name, x, y):
    return {"name": name, "transform": at(x, y)}


def touchable(obj, component, offset, size):
    obj.setdefault("components", []).extend([{"class": component},
                                             {"class": "BoxCollider2D", "offset": list(offset), "size": list(size)}])
    return obj


NESTS = [(-5 + 2 * i, 4 + (i % 2)) for i in range(6)]


# Template paths are read from the template's root, so the parts of a child name its path there.
def statue():
    """The statue's slot pictures (grey stone until a shard lights them), a light per slot and the
    star text of the grades beyond the first; MantisStatusItem drives them."""
    here = "World/Statue/"
    lights_path = here + "Lights/"
    slots = [sprite_obj("Slot%d" % n, "statue_slot_%d" % n, (STATUE_SLOT_SIZE, STATUE_SLOT_SIZE), x, y, pivot=(0.5, 0.5), order=-49)
             for n, (x, y) in enumerate(STATUE_SLOTS, 1)]
    units = 1 / STATUE_CANVAS_SCALE

    def rect(x, y, w, h):
        return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "position": [x, y], "size": [w, h]}
    lights = [{"name": "Light%d" % n, "active": False, "rect": rect(x * units, y * units, 130, 130),
               "components": [{"class": "CanvasGroup", "alpha": 0},
                              {"class": "Image", "sprite": "%s/statue_light.svg" % IMG, "raycastTarget": False}]}
              for n, (x, y) in enumerate(STATUE_SLOTS, 1)]
    star = {"name": "Star", "active": False, "rect": rect(0, 150, 120, 50), "children": [
        {"name": "Icon", "rect": rect(-24, 0, 44, 44),
         "components": [{"class": "Image", "sprite": "%s/statue_star.svg" % IMG, "raycastTarget": False}]},
        {"name": "Value", "rect": rect(24, 0, 60, 50),
         "components": [{"class": "Text", "text": "", "fontSize": 36, "color": "#FFF2A0", "alignment": "MiddleCenter",
                         "outline": True, "raycastTarget": False}]}]}
    canvas = {"name": "Lights", "transform": {"position": [0, 0, 0], "scale": [STATUE_CANVAS_SCALE, STATUE_CANVAS_SCALE, 1]},
              "rect": rect(0, 0, 240, 340), "components": [{"class": "Canvas", "worldSpace": True, "sortingOrder": -48}],
              "children": lights + [star]}
    item = {"class": "MantisStatusItem", "mStarTxt": lights_path + "Star/Value",
            "mMantisStatusSpriteRenders": [here + "Slot%d" % n for n in range(1, len(STATUE_SLOTS) + 1)],
            "mMantisStatusLightCanvasGs": [lights_path + "Light%d" % n for n in range(1, len(STATUE_SLOTS) + 1)]}
    return {"name": "Statue", "transform": at(*STATUE), "components": [item],
            "children": [sprite_obj("Base", "statue_base", (2.4, 3.4), 0, 0, pivot=(0.5, 0.5), order=-50)] + slots + [canvas]}


def nest(i, x, y):
    here = "World/Nest%d/" % i
    return {"name": "Nest%d" % i, "transform": at(x, y),
            "components": [{"class": "BreedNestComponent", "mIndexId": i, "mEggObject": here + "Egg",
                            "mAnimEggNormal": here + "Egg/Normal", "mAnimEggFinish": here + "Egg/Ready"},
                           {"class": "BoxCollider2D", "offset": [0, 0.6], "size": [2.0, 1.4]}],
            "children": [sprite_obj("Bed", "nest", (2.2, 1.2), 0, -0.3), guide_spot(0, 0.6, (2.0, 1.4)),
                         {"name": "Egg", "transform": at(0, 0.1), "active": False,
                          "children": [skeleton_obj("Normal", "%s/Egg/Egg.json" % SPINE, 0, 0, "daiji"),
                                       skeleton_obj("Ready", "%s/Egg/EggReady.json" % SPINE, 0, 0, "daiji", active=False)]}]}


def building(name, kind, sprite, x, y, fx):
    levels = [sprite_obj("Level%d" % l, "%s_%d" % (sprite, l), (2.0, 2.6), 0, 0, active=(l == 1)) for l in (1, 2, 3)]
    here = "World/%s/" % name
    return {"name": name, "transform": at(x, y),
            "components": [{"class": "BreedBuildingComponent", "mBuildingId": kind,
                            "mBuildingLevelObject": [here + "Level%d" % l for l in (1, 2, 3)],
                            "mAnimLvup": here + "LevelUp", "mSkeletonAnimation": [here + "Fx"]}],
            "children": levels + [skeleton_obj("Fx", "%s/Building/%s.json" % (SPINE, fx), 0, 0.2, "", loop=False),
                                  skeleton_obj("LevelUp", "%s/Building/LevelUp.json" % SPINE, 0, 0.6, "", loop=False)]}


def button(name, sprite, x, y, arg, children=None):
    return {"name": name, "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [0.5, 0.5],
                                   "position": [x, y], "size": [180, 180]},
            "components": [{"class": "Image", "sprite": "%s/%s.svg" % (IMG, sprite)},
                           {"class": "Button", "onClick": {"target": "", "handler": "OnClick", "arg": arg}}],
            "children": children or []}


def ui_image(name, sprite, x, y, size, anchor=(0.5, 0.5), active=True, children=None, text=None):
    o = {"name": name, "rect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                                "position": [x, y], "size": list(size)},
         "components": [{"class": "Image", "sprite": "%s/%s.svg" % (IMG, sprite), "raycastTarget": False}],
         "children": children or []}
    if text is not None:
        o["children"].append({"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                       "position": [0, 0], "size": [0, 0]},
                              "components": [{"class": "Text", "text": text, "fontSize": 34, "color": "#5A3A1A",
                                              "alignment": "MiddleCenter", "raycastTarget": False}]})
    if not active:
        o["active"] = False
    return o


def farm_canvas():
    tip = lambda name, words, x, y: ui_image(name, "tip_bubble", x, y, (360, 120), active=False, text=words)
    hint = lambda name, arg, words: {"name": name, "active": False,
                                     "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
                                              "position": [0, 520], "size": [420, 120]},
                                     "components": [{"class": "Image", "sprite": "%s/tip_bubble.svg" % IMG},
                                                    {"class": "Button", "onClick": {"target": "", "handler": "OnClick", "arg": arg}}],
                                     "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                                            "position": [0, 0], "size": [0, 0]},
                                                   "components": [{"class": "Text", "text": words, "fontSize": 34,
                                                                   "color": "#5A3A1A", "alignment": "MiddleCenter",
                                                                   "raycastTarget": False}]}]}
    return {"name": "FarmCanvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                           "position": [0, 0], "size": [0, 0]},
            "components": [{"class": "Canvas", "sortingOrder": -10}],
            "children": [
                {"name": "Buttons", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                             "position": [0, 0], "size": [0, 0]},
                 "children": [button("Food", "btn_food", -120, 420, "Food",
                                     [ui_image("Open", "lvup", 0, 0, (190, 190), active=False)]),
                              button("AutoBreed", "btn_auto_off", -120, 640, "AutoBreed",
                                     [ui_image("On", "btn_auto_on", 0, 0, (180, 180), active=False),
                                      ui_image("Off", "btn_auto_off", 0, 0, (180, 180))])]},
                hint("NeedSell", "NeedSell", "把螳螂拖到蛤蟆嘴里可以卖掉"),
                hint("NeedBreed", "NeedBreed", "把两只螳螂拖到一起繁育"),
                tip("SellTips", "拖到这里出售", 360, -560), tip("TreeHoleTips", "拖到树洞", 0, 220),
                tip("OutTips", "拖出树洞", -360, 220),
                ui_image("GuideEgg", "guide_hand", 0, 0, (120, 150), active=False),
                guide_areas(),
                ui_image("GoldTree", "gold_tree", -140, -260, (160, 60), anchor=(1, 1), active=True, text="0")]}


# ---- tutorial -----------------------------------------------------------------------------------

# The farm camera shows 80 canvas units per world unit, centred on the origin, when the farm opens.
CANVAS_PER_UNIT = 80
GUIDE_UNIT_FROM, GUIDE_UNIT_TO = (-2, 0), (2, 0)  # where "BreedGuideStart" places the two mantises


def guide_area(name, world=None, size=(140, 140)):
    """A see-through click area of a tutorial step: over a world point (a placed mantis's body) or,
    without one, placed over its world sprite by the guide when the step shows."""
    x, y = ((world[0] * CANVAS_PER_UNIT, (world[1] + 0.65) * CANVAS_PER_UNIT) if world else (0, 0))
    return {"name": name, "active": False,
            "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                     "position": [x, y], "size": list(size)},
            "components": [{"class": "Image", "color": "#FFFFFF00", "raycastTarget": True}]}


def guide_areas():
    return {"name": "GuideAreas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                           "position": [0, 0], "size": [0, 0]},
            "children": [guide_area("MoveFrom", GUIDE_UNIT_FROM), guide_area("MoveTo", GUIDE_UNIT_TO),
                         guide_area("Gold"), guide_area("Nest"), guide_area("Tree"), guide_area("Hole")]}


def guide_event(guide_id):
    return [{"target": "", "component": "BreedScene", "method": guide_id[0], "arg": guide_id[1]}]


def guide_step(guide_id, group, index, kind, **fields):
    step = {"mGuideID": guide_id, "mGuideGroupID": group, "mGuideInx": index, "mGuideType": kind}
    for key, value in fields.items():
        step[key] = value
    return step


def farm_guide():
    """The farm's tutorial steps: pairing (101), gold (102), the first egg (103), the intruder (104),
    selling (105), and the farm steps of the canteen (106) and the hero draw (108). Taps on the gold,
    the nest and the intruder reach the world through the hole: those steps wait for the farm's
    moment and have no click handler."""
    start = lambda i: guide_event(("StartGuideEvent", i))
    end = lambda i: guide_event(("EndGuideEvent", i))
    area = "FarmCanvas/GuideAreas/"
    click, draw, dialogue, custom = 0, 1, 2, 3
    steps = [
        guide_step("G101_1", 101, 1, dialogue, mOnGuideStart=start("BreedGuideStart"), mGuideTipsPosition=2),
        guide_step("G101_2", 101, 2, draw, mOnGuideStart=start("BreedGuideMoveTogether"),
                   mOnGuideEnd=end("FinishMoveTogether"), mClickImage=area + "MoveFrom", mDrawStart=area + "MoveFrom",
                   mDrawEnd=area + "MoveTo", mIsTempArea=True, mEnablePass=True, mFinishedCommand=2,
                   mGuideTipsPosition=0),
        guide_step("G101_3", 101, 3, custom, mOnGuideStart=start("BreedGuideWaitBreed"), mFinishedCommand=10,
                   mOnGuideEnd=end("FinsihBreed"), mGuideTipsPosition=0),
        guide_step("G102_1", 102, 1, dialogue, mTriggerCommand=1, mOnGuideStart=start("BreedGoldStart"),
                   mGuideTipsPosition=2),
        guide_step("G102_2", 102, 2, click, mOnGuideStart=start("BreedPickStart"), mOnGuideEnd=end("BreedGoldFinish"),
                   mClickImage=area + "Gold", mIsTempArea=True, mSceneFixSpriteRenderer="World/GuideGold/GuideSpot",
                   mFinishedCommand=3, mDelayTime=0.5, mGuideTipsPosition=0),
        guide_step("G103_1", 103, 1, click, mTriggerCommand=4, mOnGuideStart=start("BreedClickEgg"),
                   mClickImage=area + "Nest", mIsTempArea=True, mSceneFixSpriteRenderer="World/Nest0/GuideSpot",
                   mFinishedCommand=12, mGuideTipsPosition=2),
        guide_step("G104_1", 104, 1, dialogue, mTriggerCommand=8, mOnGuideStart=start("GuideBeginRuqin"),
                   mGuideTipsPosition=0),
        guide_step("G104_2", 104, 2, custom, mOnGuideStart=start("WaitAttackBoss"), mOnGuideEnd=end("FinsihAttack"),
                   mFinishedCommand=9, mGuideTipsPosition=0),
        guide_step("G105_1", 105, 1, dialogue, mTriggerCommand=11, mGuideTipsPosition=1),
        guide_step("G106_1", 106, 1, click, mOnGuideEnd=end("ClickShanDong"), mClickImage=area + "Tree",
                   mIsTempArea=True, mSceneFixSpriteRenderer="World/TreeCenter/GuideSpot", mGuideTipsPosition=2),
        guide_step("G108_2", 108, 2, click, mOnGuideEnd=end("ClickShenPin"), mClickImage=area + "Hole",
                   mIsTempArea=True, mSceneFixSpriteRenderer="World/Hole/GuideSpot", mDelayTime=1.0, mGuideTipsPosition=0),
    ]
    return {"class": "GuideCtrl", "mGuideList": steps}


def farm():
    world = [
        sprite_obj("FarmField", "field", (13.5, 24), 0, -12, pivot=(0.5, 0.0), order=-100),
        sprite_obj("HoleField", "hole_field", (13.5, 24), 16, -12, pivot=(0.5, 0.0), order=-100),
        sprite_obj("Tree", "tree", (5.2, 7.0), 0, 3.5, order=-50),
        dict(touchable(sprite_obj("Hole", "hole", (4.0, 3.0), 16, -1, order=-50), "BreedHoleComponent", (0, 1.5), (4.0, 3.0)),
             children=[guide_spot(0, 1.5, (4.0, 3.0))]),
        sprite_obj("LockTree", "lock", (1.2, 1.4), 1.8, 6.5, active=False),
        sprite_obj("LockCave", "lock", (1.2, 1.4), 16, 1.5, active=False),
        sprite_obj("Warning", "warning", (2.0, 1.8), 0, 8, active=False, order=50),
        skeleton_obj("Trough", "%s/Trough/Trough.json" % SPINE, 0, -11.2, "weijiesuo", collider=(3.4, 1.8),
                     extra=[{"class": "BreedFoodComponent"}]),
        {"name": "FoodOn", "active": False, "transform": at(0, -10.4)},
        {"name": "Toad", "transform": at(5, -10.5),
         "components": [{"class": "BreedSellComponent", "mAnimator": "World/Toad/Body"}],
         "children": [{"name": "Body", "components": [
             {"class": "SpriteRenderer", "sprite": "%s/toad.svg" % IMG, "size": [3.0, 2.4], "pivot": [0.5, 0.0]},
             {"class": "Animator", "controller": "%s/Toad.controller" % SCENE}]}]},
        skeleton_obj("ChrysalisBase", "%s/Chrysalis/Chrysalis.json" % SPINE, 16, 2.2, "daiji"),
        skeleton_obj("ChrysalisOpen", "%s/Chrysalis/ChrysalisOpen.json" % SPINE, 16, 2.2, "animation", loop=False, active=False),
        sprite_obj("ChrysalisBlack", "chrysalis_black", (13.5, 24), 16, -12, active=False, order=40),
        building("HpBuilding", 1, "flower", 4.5, -1.6, "Water"),
        building("AttackBuilding", 2, "stake", -4.5, -1.6, "Hit"),
        statue(),
    ] + [nest(i, x, y) for i, (x, y) in enumerate(NESTS)] + [
        marker(n, x, y) for n, x, y in [
            ("BgLeft", -7, 0), ("BgRight", 23, 0), ("BgDown", 0, -12), ("BgUp", 0, 12),
            ("SaunterLeft", -6, 0), ("SaunterRight", 6, 0), ("SaunterDown", 0, -9), ("SaunterUp", 0, 3),
            ("TreeHoleLeft", 11, 0), ("TreeHoleRight", 21, 0), ("TreeHoleDown", 0, -7), ("TreeHoleUp", 0, 1),
            ("FlyLeft", -6, 0), ("FlyRight", 6, 0), ("FlyDown", 0, 0), ("FlyUp", 0, 9),
            ("ButterflyWait", -5, 6), ("MuZhuangTarget", -4.5, -2), ("FlowerTarget", 4.5, -2),
            ("SellCenter", 5, -10), ("HoleCenter", 16, 0), ("OutCenter", 11, 0), ("FoodStart", 0, -10.5)]] + [
        # The tree's crown takes the tap, above the nests in front of its trunk.
        dict(touchable(marker("TreeCenter", 0, 0), "BreedTreeComponent", (0, 8.5), (5.2, 4.0)),
             children=[guide_spot(0, 8.5, (5.2, 4.0))]),
        # The tutorial's markers in the world: the hand is moved onto the coin, the ring and the arrow
        # show where the placed mantises meet.
        dict(sprite_obj("GuideGold", "guide_hand", (1.0, 1.25), 0, 0, active=False, pivot=(0.3, 0.0), order=60),
             children=[guide_spot(0, 0.35, (1.0, 1.0))]),
        sprite_obj("GuideMoveTarget", "guide_target", (2.0, 1.2), 2, 0, active=False, pivot=(0.5, 0.5), order=-10),
        sprite_obj("GuideMoveLine", "guide_arrow", (3.0, 0.6), 0, 0.8, active=False, pivot=(0.5, 0.5), order=60)]
    scene = {"class": "BreedScene",
             "mBattleShakeRootObject": "World", "mBattleRootObject": "World/Units",
             "mPrefabList": [PREFAB + "/Mantis.prefab", PREFAB + "/Gold.prefab", PREFAB + "/Food.prefab", PREFAB + "/Hit.prefab"],
             "mBattleCamera": "FarmCamera", "mBattleCameraControll": "FarmCamera",
             "mBgUpBoundaryObject": "World/BgUp", "mBgDownBoundaryObject": "World/BgDown",
             "mBgLeftBoundaryObject": "World/BgLeft", "mBgRightBoundaryObject": "World/BgRight",
             "mSaunterUpBoundaryObject": "World/SaunterUp", "mSaunterDownBoundaryObject": "World/SaunterDown",
             "mSaunterLeftBoundaryObject": "World/SaunterLeft", "mSaunterRightBoundaryObject": "World/SaunterRight",
             "mTreeHoleUpBoundaryObject": "World/TreeHoleUp", "mTreeHoleDownBoundaryObject": "World/TreeHoleDown",
             "mTreeHoleLeftBoundaryObject": "World/TreeHoleLeft", "mTreeHoleRightBoundaryObject": "World/TreeHoleRight",
             "mBreedTreeComponent": "World/TreeCenter", "mBreedHoleComponent": "World/Hole",
             "mSellCenterObject": "World/SellCenter", "mHoleCenterObject": "World/HoleCenter",
             "mOutCenterObject": "World/OutCenter", "mLockTreeObject": "World/LockTree", "mLockCaveObject": "World/LockCave",
             "mBreedNestComponentList": ["World/Nest%d" % i for i in range(len(NESTS))],
             "mBreedSellComponent": "World/Toad", "mFoodStartObject": "World/FoodStart", "mAnimFood": "World/Trough",
             "mWarningObject": "World/Warning", "mFoodObject": "FarmCanvas/Buttons/Food",
             "mFoodOpenObject": "FarmCanvas/Buttons/Food/Open",
             "mGuideGoldObject": "World/GuideGold", "mGuideEggObject": "FarmCanvas/GuideEgg",
             "mGuideMoveTargetObject": "World/GuideMoveTarget", "mGuideMoveLineObject": "World/GuideMoveLine",
             "mSellTipsObject": "FarmCanvas/SellTips", "mTreeHoleTipsObject": "FarmCanvas/TreeHoleTips",
             "mOutTipsObject": "FarmCanvas/OutTips", "mnNeedBreedObject": "FarmCanvas/NeedBreed",
             "mNeedSellObject": "FarmCanvas/NeedSell", "mAutoBreedObject": "FarmCanvas/Buttons/AutoBreed",
             "mAutoBreedOpenObject": "FarmCanvas/Buttons/AutoBreed/On",
             "mAutoBreedCloseObject": "FarmCanvas/Buttons/AutoBreed/Off",
             "mBreedBuildingComponentList": ["World/HpBuilding", "World/AttackBuilding"],
             "mFlyLeftBoundaryObject": "World/FlyLeft", "mFlyRightBoundaryObject": "World/FlyRight",
             "mFlyUpBoundaryObject": "World/FlyUp", "mFlyDownBoundaryObject": "World/FlyDown",
             "mButterflyWaitObject": "World/ButterflyWait", "mMuZhuangTargetObject": "World/MuZhuangTarget",
             "mFlowerTargetObject": "World/FlowerTarget", "mChrysalisBaseAni": "World/ChrysalisBase",
             "mChrysalisOpenAni": "World/ChrysalisOpen", "mChrysalisBlackObject": "World/ChrysalisBlack",
             "mTextGoldTree": "FarmCanvas/GoldTree/Text"}
    write_json(SCENE + "/BreedScene.prefab", {
        "name": "BreedScene", "components": [scene, farm_guide()],
        "children": [{"name": "FarmCamera", "transform": at(0, 0, -135),
                      "components": [{"class": "Camera", "orthographicSize": 12}]},
                     {"name": "World", "children": world + [{"name": "Units"}]},
                     farm_canvas()]})
    write_json(SCENE + "/Toad.controller", {
        "parameters": {"Unlock": "bool", "ZhangZui": "bool", "Chi": "trigger"}, "default": "Idle",
        "states": [{"name": "Idle", "length": 1.0, "loop": True}, {"name": "Locked", "length": 1.0, "loop": True},
                   {"name": "Open", "length": 0.3, "loop": True}, {"name": "Swallow", "length": 0.5, "loop": False}],
        "transitions": [{"from": "*", "to": "Swallow", "conditions": [["Chi", "if"]]},
                        {"from": "Idle", "to": "Locked", "conditions": [["Unlock", "if"]]},
                        {"from": "Locked", "to": "Idle", "conditions": [["Unlock", "ifNot"]]},
                        {"from": "Idle", "to": "Open", "conditions": [["ZhangZui", "if"]]},
                        {"from": "Open", "to": "Idle", "conditions": [["ZhangZui", "ifNot"]]},
                        {"from": "Swallow", "to": "Idle", "exitTime": 1}]})


def items():
    write_json(PREFAB + "/Gold.prefab", {
        "name": "Gold",
        "components": [{"class": "BreedGoldComponent", "mAnimGold": "Coin"},
                       {"class": "CircleCollider2D", "offset": [0, 0.35], "radius": 0.45}],
        "children": [skeleton_obj("Coin", "%s/Coin/Coin.json" % SPINE, 0, 0, "daiji")]})
    write_json(PREFAB + "/Food.prefab", {"name": "Food", "children": [sprite_obj("Body", "food", (0.8, 0.64), 0, 0)]})
    write_json(PREFAB + "/Hit.prefab", {"name": "Hit", "children": [sprite_obj("Body", "hit", (1.2, 1.2), 0, 0, pivot=(0.5, 0.5))]})


def main():
    sprites()
    skeletons()
    farm()
    items()
    print("farm art, skeletons and templates written")


if __name__ == "__main__":
    main()
