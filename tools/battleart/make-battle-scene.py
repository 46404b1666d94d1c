#!/usr/bin/env python3
"""Writes the chapter battle scene: its template Scene/BattleScene/BattleScene.prefab (shake root,
battle root, camera, both formation grids, boundary markers, the hidden path-map markers, the battle
screen with its buttons, counters, boss bar, restriction icons and ace-skill row, the battle
configuration and the information layer with the damage-number template and its four banners), and the simple SVG
sprites it shows, added to the atlas SpriteAtlas/scene_battlescene. Run from the repository root,
then rebuild the asset index:
    python3 tools/battleart/make-battle-scene.py && build/release/tools/asset_index/asset-index assets/Game
"""
import json
import os

ROOT = "assets/Game"
SCENE = "Scene/BattleScene"
ATLAS_DIR = "SpriteAtlas/scene_battlescene"
ATLAS = "SpriteAtlas/scene_battlescene.spriteatlas"
KEY = SCENE + "/Image/%s.png"
PREFAB = "Common/Battle/Prefab"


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


def round_button(fill, rim):
    return svg(300, 130, '<rect x="4" y="4" width="292" height="122" rx="40" fill="%s" stroke="%s" stroke-width="8"/>'
               '<rect x="24" y="16" width="252" height="30" rx="15" fill="#FFFFFF" opacity="0.3"/>' % (fill, rim))


def boss_head(colour):
    return svg(120, 120, '<circle cx="60" cy="60" r="56" fill="#3A2A1A" stroke="#F5C542" stroke-width="6"/>'
               '<ellipse cx="60" cy="66" rx="30" ry="34" fill="%s"/>'
               '<circle cx="48" cy="56" r="7" fill="#FFF"/><circle cx="72" cy="56" r="7" fill="#FFF"/>'
               '<circle cx="48" cy="56" r="3" fill="#000"/><circle cx="72" cy="56" r="3" fill="#000"/>'
               '<path d="M30 30 L46 44 M90 30 L74 44" stroke="%s" stroke-width="6"/>' % (colour, colour))


def sprites():
    s = {
        "img_zhandou_bg": svg(1350, 2400, '<rect width="1350" height="2400" fill="#7FAF5A"/>'
                              '<rect y="1170" width="1350" height="60" fill="#6A9A4A"/>'
                              + "".join('<circle cx="%d" cy="%d" r="%d" fill="#8FBF68"/>' % (90 + (i * 263) % 1200,
                                        60 + (i * 397) % 2300, 18 + i % 4 * 6) for i in range(40))),
        "img_boss_frame": svg(700, 60, '<rect x="2" y="2" width="696" height="56" rx="28" fill="#2A1A10" stroke="#F5C542" stroke-width="4"/>'),
        "img_boss_trail": svg(660, 36, '<rect width="660" height="36" rx="18" fill="#F5E0A0"/>'),
        "img_boss_fill": svg(660, 36, '<rect width="660" height="36" rx="18" fill="#D8342A"/>'),
        "btn_fight": round_button("#E8553A", "#8A2A14"),
        "btn_formation": round_button("#3A8AE8", "#144A8A"),
        "btn_exit": svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#7A5A3A" stroke="#3A2A1A" stroke-width="6"/>'
                        '<path d="M40 40 L80 80 M80 40 L40 80" stroke="#FFF" stroke-width="12" stroke-linecap="round"/>'),
        "btn_round": svg(150, 150, '<circle cx="75" cy="75" r="68" fill="#F0C04A" stroke="#8A5A14" stroke-width="8"/>'),
        "btn_small": svg(160, 80, '<rect x="3" y="3" width="154" height="74" rx="20" fill="#6A6A8A" stroke="#2A2A3A" stroke-width="6"/>'),
        "img_lock": svg(80, 90, '<rect x="10" y="38" width="60" height="48" rx="8" fill="#5A5A5A"/>'
                        '<path d="M22 40 V26 A18 18 0 0 1 58 26 V40" fill="none" stroke="#5A5A5A" stroke-width="10"/>'),
        "img_red_point": svg(40, 40, '<circle cx="20" cy="20" r="17" fill="#FF2A2A" stroke="#FFF" stroke-width="4"/>'),
        "img_map_node": svg(16, 16, '<rect width="16" height="16" fill="#FFFFFF" opacity="0.4"/>'),
        "img_guide_line": svg(60, 400, '<path d="M30 390 V40" stroke="#FFFFFF" stroke-width="14" stroke-dasharray="30 20"/>'
                              '<path d="M6 50 L30 6 L54 50 Z" fill="#FFFFFF"/>'),
        "img_panel": svg(400, 100, '<rect width="400" height="100" rx="24" fill="#000000" opacity="0.45"/>'),
        "img_hit_caption": svg(240, 30, '<rect width="240" height="30" rx="15" fill="#FFFFFF"/>'
                               '<rect x="20" y="10" width="200" height="10" rx="5" fill="#C8C8C8"/>'),
        "img_hit_flame": svg(360, 200, '<path d="M20 190 Q60 60 120 120 Q150 10 180 100 Q220 0 250 120 Q300 60 340 190 Z" '
                             'fill="#FF6A2A" opacity="0.8"/>'),
        "img_skill_back": svg(1080, 200, '<rect y="20" width="1080" height="160" fill="#000000" opacity="0.55"/>'
                              '<rect y="20" width="1080" height="8" fill="#F5C542"/><rect y="172" width="1080" height="8" fill="#F5C542"/>'),
        "img_skill_head": boss_head("#4A8A3A"),
        "img_wave_back": svg(900, 160, '<path d="M0 20 H860 L900 80 L860 140 H0 L40 80 Z" fill="#2A1A10" opacity="0.8" '
                             'stroke="#F5C542" stroke-width="6"/>'),
        "btn_help": svg(90, 90, '<circle cx="45" cy="45" r="40" fill="#4A9A6A" stroke="#1A4A2A" stroke-width="6"/>'),
    }
    for i, colour in ((1, "#6A3A8A"), (2, "#8A3A2A"), (3, "#2A5A8A")):
        s["xuetiao_head_Boss%d" % i] = boss_head(colour)
    for name, body in s.items():
        write("%s/%s.svg" % (ATLAS_DIR, name), body)
    add_to_atlas(s)


def add_to_atlas(names):
    """Adds the sprites not yet listed to the scene atlas (the duel stage shares it)."""
    atlas_path = os.path.join(ROOT, ATLAS)
    with open(atlas_path, encoding="utf-8") as f:
        atlas = json.load(f)
    known = {e["name"] for e in atlas["sprites"]}
    for name in names:
        if name not in known:
            atlas["sprites"].append({"name": name, "file": "%s/%s.svg" % (ATLAS_DIR, name)})
    write(ATLAS, "{\n  \"sprites\": [\n" + ",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in atlas["sprites"])
          + "\n  ]\n}\n")


def at(x, y, z=0):
    return {"position": [x, y, z]}


def world_sprite(name, sprite, size, x, y, order=0, active=True, pivot=(0.5, 0.5)):
    o = {"name": name, "transform": at(x, y),
         "components": [{"class": "SpriteRenderer", "sprite": "%s/%s.svg" % (ATLAS_DIR, sprite), "size": list(size),
                         "pivot": list(pivot), "sortingOrder": order}]}
    if not active:
        o["active"] = False
    return o


def rect(x, y, size, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5], "position": [x, y],
            "size": list(size)}


def text(name, words, x, y, size, font=40, colour="#FFFFFF", anchor=(0.5, 0.5), active=True):
    o = {"name": name, "rect": rect(x, y, size, anchor),
         "components": [{"class": "Text", "text": words, "fontSize": font, "color": colour, "alignment": "MiddleCenter",
                         "outline": True, "outlineColor": "#000000", "raycastTarget": False}]}
    if not active:
        o["active"] = False
    return o


def image(name, sprite, x, y, size, anchor=(0.5, 0.5), active=True, children=None, extra=None):
    comp = {"class": "Image", "sprite": KEY % sprite, "raycastTarget": False}
    comp.update(extra or {})
    o = {"name": name, "rect": rect(x, y, size, anchor), "components": [comp], "children": children or []}
    if not active:
        o["active"] = False
    return o


def button(name, sprite, x, y, size, arg, anchor=(0.5, 0.5), children=None, handler="OnClick", target="",
           active=True, extra=None):
    o = {"name": name, "rect": rect(x, y, size, anchor),
         "components": [{"class": "Image", "sprite": KEY % sprite},
                        {"class": "Button", "onClick": {"target": target, "handler": handler, "arg": arg}}]
         + (extra or []),
         "children": children or []}
    if not active:
        o["active"] = False
    return o


COLUMNS = [-5, -3, -1, 1, 3, 5]


def grid(name, player):
    here = "ShakeRoot/PositionRoot/%s/" % name
    cells = []
    for row in range(4):
        y = -(3 + 2 * row) if player else 3 + 2 * row
        for col, x in enumerate(COLUMNS):
            cells.append({"name": "Cell%d_%d" % (col, row), "transform": at(x, y),
                          "components": [{"class": "SpriteRenderer", "sprite": "%s/%s.svg" % (
                              ATLAS_DIR, "img_guanqia_hongdi2" if player else "img_guanqia_hongdi"),
                                          "size": [1.8, 1.8], "pivot": [0.5, 0.5], "sortingOrder": -50},
                                         {"class": "BattlePositionComponent", "mPosX": col, "mPosY": row,
                                          "mSpriteRenderer": here + "Cell%d_%d" % (col, row)}]})
    return {"name": name,
            "components": [{"class": "BattlePositionGroupComponent",
                            "mBattlePositionComponentList": [here + c["name"] for c in cells]}],
            "children": cells}


def world():
    return {"name": "ShakeRoot", "children": [
        world_sprite("Field", "img_zhandou_bg", (13.5, 26), 0, 0, order=-100),
        {"name": "PositionRoot", "children": [grid("PlayerGrid", True), grid("EnemyGrid", False)]},
        {"name": "BattleRoot"},
        {"name": "DamageRoot"},
        {"name": "BgLeft", "transform": at(-6.5, 0)}, {"name": "BgRight", "transform": at(6.5, 0)},
        {"name": "BgUp", "transform": at(0, 13)}, {"name": "BgDown", "transform": at(0, -13)},
        {"name": "MapNodeGroup", "active": False}]}


def career_icons(prefix, x0):
    return [image("%s%d" % (prefix, k), "img_red_point", x0 + 80 * k, 0, (64, 64), active=False,
                  extra={"sprite": "Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png"}) for k in range(3)]


def screen():
    top = (0.5, 1)
    bottom = (0.5, 0)
    S = "Screen/"
    children = [
        text("ChapterName", "", 0, -70, (600, 70), 44, anchor=top),
        image("PlayerNumBack", "img_panel", -330, -160, (260, 80), anchor=top,
              children=[text("Title", "我方", -60, 0, (110, 60), 34), text("Num", "0", 60, 0, (110, 60), 40, "#7FE07F")]),
        image("EnemyNumBack", "img_panel", 330, -160, (260, 80), anchor=top,
              children=[text("Title", "敌方", -60, 0, (110, 60), 34), text("Num", "0", 60, 0, (110, 60), 40, "#FF7A6A")]),
        button("Exit", "btn_exit", 90, -90, (120, 120), "Exit", anchor=(0, 1)),
        image("BossBar", "img_boss_frame", 40, -260, (700, 60), anchor=top, active=False, children=[
            image("Trail", "img_boss_trail", 0, 0, (660, 36), extra={"type": 1, "fillMethod": 0, "fillOrigin": 0}),
            image("Fill", "img_boss_fill", 0, 0, (660, 36), extra={"type": 1, "fillMethod": 0, "fillOrigin": 0}),
            image("Head", "xuetiao_head_Boss1", -380, 0, (120, 120)),
            text("Name", "", 0, 50, (400, 50), 34)]),
        {"name": "Formation", "rect": rect(0, -360, (900, 90), top), "active": False, "children": [
            text("Caption", "本关禁止上阵:", -260, 0, (320, 70), 36, "#FFE070"),
            {"name": "Normal", "rect": rect(-20, 0, (240, 80)), "children": career_icons("Icon", -80)},
            {"name": "Hero", "rect": rect(250, 0, (240, 80)), "children": [
                text("Title", "英雄", -130, 0, (90, 60), 30)] + career_icons("Icon", -60)}]},
        {"name": "Prewar", "rect": rect(0, 150, (1080, 200), bottom), "children": [
            button("Formation", "btn_formation", -200, 0, (300, 130), "Formation", extra=[
                {"class": "ButtonFormationCtr", "mRemainObj": S + "Prewar/Formation/RedPoint"}],
                   children=[text("Text", "布阵", 0, 0, (280, 110), 48),
                             image("RedPoint", "img_red_point", 130, 50, (40, 40), active=False)]),
            button("Fight", "btn_fight", 200, 0, (300, 130), "Fight", children=[text("Text", "开战", 0, 0, (280, 110), 48)])]},
        {"name": "FightNum", "rect": rect(0, 300, (1000, 80), bottom), "children": [
            image("Back", "img_panel", 0, 0, (900, 80)),
            text("PlayerTitle", "我方战力", -330, 0, (200, 60), 32), text("PlayerNum", "0", -150, 0, (200, 60), 36, "#7FE07F"),
            text("EnemyTitle", "敌方战力", 150, 0, (200, 60), 32), text("EnemyNum", "0", 330, 0, (200, 60), 36, "#FF7A6A")]},
        {"name": "Speed", "rect": rect(-100, 160, (150, 150), (1, 0)), "active": False, "children": [
            button("Button", "btn_round", 0, 0, (150, 150), "Speed", children=[
                text("X1", "x1", 0, 0, (140, 100), 50, "#5A3A1A"),
                text("X2", "x2", 0, 0, (140, 100), 50, "#D8342A", active=False),
                image("Lock", "img_lock", 40, -40, (60, 68), active=False)])]},
        {"name": "Auto", "rect": rect(-100, 340, (150, 150), (1, 0)), "active": False, "children": [
            button("Button", "btn_round", 0, 0, (150, 150), "Auto", children=[
                text("Off", "自动", 0, 0, (140, 100), 40, "#5A3A1A"),
                image("On", "btn_round", 0, 0, (150, 150), active=False,
                      children=[text("Text", "自动中", 0, 0, (140, 100), 36, "#D8342A")]),
                image("Lock", "img_lock", 40, -40, (60, 68), active=False)])]},
        button("Skip", "btn_small", 100, 200, (160, 80), "Skip", anchor=(0, 0.5), active=False,
               children=[text("Text", "跳过", 0, 0, (150, 70), 34)]),
        button("Dps", "btn_small", 100, 100, (160, 80), "Dps", anchor=(0, 0.5), active=False,
               children=[text("Text", "伤害", 0, 0, (150, 70), 34)]),
        {"name": "SuperSkills", "rect": rect(0, 140, (1080, 200), bottom), "transform": {"scale": [0.5, 0.5, 1]},
         "children": [{"name": "Skill%d" % k, "template": "UI/Battle/BattleSuperSkillItem.prefab"} for k in range(10)]},
        image("GuideMoveLine", "img_guide_line", -200, 700, (60, 400), anchor=bottom, active=False),
        # The guided formation drag runs along the guide line, from its lower end to its upper end.
        guide_area("GuideMoveFrom", -200, 520), guide_area("GuideMoveTo", -200, 880),
        # Over "Fight", which hides its own group: the guide hears the tap first and passes it on.
        guide_area("GuideFight", 200, 150, (300, 130)),
        button("CareerHelp", "btn_help", -80, -160, (90, 90), "CareerHelp", anchor=(1, 1), handler="MantisCarrerBtnClick",
               target="ShowInfo", children=[text("Text", "?", 0, 0, (80, 80), 50)]),
    ]
    return {"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "position": [0, 0],
                                       "size": [0, 0]},
            "components": [{"class": "Canvas", "sortingOrder": -10}], "children": children}


def guide_area(name, x, y, size=(160, 160)):
    return {"name": name, "rect": rect(x, y, size, (0.5, 0)), "active": False,
            "components": [{"class": "Image", "color": "#FFFFFF00", "raycastTarget": True}]}


def battle_guide():
    """The first battle's steps (group 13) once the chapter map's fight button brought the player here:
    the automatic formation, one guided drag on the grid, then the fight."""
    S = "Screen/"
    event = lambda method, arg: {"target": "", "component": "BattleScene", "method": method, "arg": arg}
    return {"class": "GuideCtrl", "mGuideList": [
        {"mGuideID": "G13_3", "mGuideGroupID": 13, "mGuideInx": 3, "mGuideType": 2, "mIsMaskBlack": True,
         "mDelayTime": 0.5, "mGuideTipsPosition": 0,
         "mOnGuideStart": [event("StartGuideEvent", "FirstBattleGuide"), event("StartGuideEvent", "GuideBattleMoveStart")]},
        {"mGuideID": "G13_4", "mGuideGroupID": 13, "mGuideInx": 4, "mGuideType": 1, "mGuideShape": 0,
         "mClickImage": S + "GuideMoveFrom", "mDrawStart": S + "GuideMoveFrom", "mDrawEnd": S + "GuideMoveTo",
         "mIsTempArea": True, "mEnablePass": True, "mFinishedCommand": 5, "mGuideTipsPosition": 0,
         "mOnGuideStart": [event("StartGuideEvent", "GuideWaitBattleMove")],
         "mOnGuideEnd": [event("EndGuideEvent", "GuideFinishBattleMove")]},
        {"mGuideID": "G13_5", "mGuideGroupID": 13, "mGuideInx": 5, "mGuideType": 0, "mGuideShape": 1,
         "mClickImage": S + "GuideFight", "mIsTempArea": True, "mEnablePass": True, "mDelayTime": 0.3,
         "mGuideTipsPosition": 0}]}


SKILL_ATLAS_DIR = "SpriteAtlas/common_skill"
ACE_SKILLS = {"T3001": "#C8342A", "T3002": "#6A6A7A", "T3003": "#3A8AE8", "T3004": "#E8743A", "T3005": "#5AC8E8",
              "T3006": "#B85AE8"}
KILL = SCENE + "/Kill"


def ace_names():
    """The ace-skill banner's name pictures "Common/Skill/ace_name_<skill>" (a ribbon in the skill's
    colour; the words would be text, which the SVG renderer does not draw)."""
    entries = []
    for skill, colour in ACE_SKILLS.items():
        name = "ace_name_" + skill
        write("%s/%s.svg" % (SKILL_ATLAS_DIR, name), svg(520, 120,
              '<path d="M10 20 H470 L510 60 L470 100 H10 L40 60 Z" fill="%s" stroke="#FFF2C0" stroke-width="6"/>'
              '<path d="M70 60 L90 30 L110 60 L90 90 Z M400 60 L420 30 L440 60 L420 90 Z" fill="#FFF2C0"/>' % colour))
        entries.append({"name": name, "file": "%s/%s.svg" % (SKILL_ATLAS_DIR, name)})
    write(SKILL_ATLAS_DIR + ".spriteatlas", "{\n  \"sprites\": [\n" + ",\n".join(
        "    " + json.dumps(e) for e in entries) + "\n  ]\n}\n")


def kill_skeleton():
    """The kill banner's skeleton: a burst that pops in and settles (animation "animation")."""
    burst = "".join('<path d="M200 200 L%d %d L%d %d Z" fill="#F5C542"/>' % (
        200 + 190 * c1, 200 + 190 * s1, 200 + 190 * c2, 200 + 190 * s2) for c1, s1, c2, s2 in (
        (1, 0, 0.7, 0.7), (0, 1, -0.7, 0.7), (-1, 0, -0.7, -0.7), (0, -1, 0.7, -0.7)))
    write(KILL + "/kill_burst.svg", svg(400, 400, burst + '<circle cx="200" cy="200" r="120" fill="#C8342A" '
                                                         'stroke="#FFF2C0" stroke-width="10"/>'))
    scale = [{"time": t, "x": v, "y": v} for t, v in ((0.0, 0.2), (0.25, 1.2), (0.45, 1.0))]
    write_json(KILL + "/Kill.json", {
        "bones": [{"name": "root"}, {"name": "burst", "parent": "root"}],
        "slots": [{"name": "burst", "bone": "burst", "attachment": "burst", "attachments": ["burst"]}],
        "regions": {"burst": {"sprite": KILL + "/kill_burst.svg", "x": 0, "y": 0, "rotation": 0, "width": 400,
                              "height": 400}},
        "animations": [{"name": "animation", "duration": 1.2, "bones": {"burst": {"scale": scale}}}]})
    write_json(SCENE + "/SkillBanner.controller", {
        "parameters": {"Start": "trigger"}, "default": "Idle",
        "states": [{"name": "Idle", "length": 1}, {"name": "Start", "length": 0.6, "loop": False}],
        "transitions": [{"from": "*", "to": "Start", "conditions": [["Start", "if"]]},
                        {"from": "Start", "to": "Idle", "exitTime": 1}]})


def show_info():
    """The information layer: the four banners (hidden until shown) over the battle screen."""
    I = "ShowInfo/"
    hit = {"name": "Hit", "rect": rect(-200, -420, (360, 200), (1, 1)), "active": False,
           "components": [{"class": "CanvasGroup"}], "children": [
               image("Special", "img_hit_flame", 0, 10, (360, 200), active=False),
               text("Num", "0 HIT", 0, 40, (340, 100), 72, "#FFFFFF"),
               image("Caption", "img_hit_caption", 0, -25, (240, 30)),
               text("DamageTitle", "伤害加成", -60, -70, (160, 50), 30),
               text("DamageNum", "+0 %", 80, -70, (140, 50), 34)]}
    skill = {"name": "Skill", "rect": rect(0, 250, (1080, 240)), "active": False,
             "components": [{"class": "Animator", "controller": SCENE + "/SkillBanner.controller"}], "children": [
                 image("Back", "img_skill_back", 0, 0, (1080, 200)),
                 image("Head", "img_skill_head", -450, 0, (220, 220)),
                 {"name": "Name", "rect": rect(-1000, 0, (520, 120)),
                  "components": [{"class": "Image", "sprite": "Common/Skill/ace_name_T3001.png", "raycastTarget": False}]},
                 text("Text", "", 0, -90, (600, 60), 36)]}
    kill = {"name": "Kill", "rect": rect(0, 100, (400, 400)), "active": False,
            "components": [{"class": "SkeletonAnimation", "skeleton": KILL + "/Kill.json"},
                           {"class": "SkeletonGraphic", "raycastTarget": False}],
            "children": [text("Text", "击杀", 0, 0, (300, 120), 80, "#FFF2C0")]}
    wave = image("Wave", "img_wave_back", 0, 0, (900, 160), active=False,
                 children=[text("Text", "", 0, 0, (860, 120), 64, "#FFE070")])
    return {"name": "ShowInfo", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                         "position": [0, 0], "size": [0, 0]},
            "components": [{"class": "Canvas", "sortingOrder": -5},
                           {"class": "BattleShowInfoManager", "mDamagePrefab": PREFAB + "/DamageNum.prefab",
                            "mRootObject": "ShakeRoot/DamageRoot",
                            "mHitGroupObject": I + "Hit", "mHitNumObject": I + "Hit/Num",
                            "mHitNumSpecialObject": I + "Hit/Special", "mTextHitNum": I + "Hit/Num",
                            "mImageHitString": I + "Hit/Caption", "mTextDamageNum": I + "Hit/DamageNum",
                            "mTextDamageTitle": I + "Hit/DamageTitle", "mHitNumCanvasGroup": I + "Hit",
                            "mSkillGroupObject": I + "Skill", "mSkillAnimator": I + "Skill",
                            "mSkillHead": I + "Skill/Head", "mSkillName": I + "Skill/Name",
                            "mTextSkillName": I + "Skill/Text",
                            "mKillGroupObject": I + "Kill", "mKillSkeletonGraphic": I + "Kill",
                            "mWaveGroupObject": I + "Wave", "mTextWave": I + "Wave/Text"}],
            "children": [hit, skill, kill, wave]}


def damage_number():
    # The root keeps scale 1 (the display sets it: 2 in a duel); the canvas below it is 0.01.
    write_json(PREFAB + "/DamageNum.prefab", {
        "name": "DamageNum",
        "components": [{"class": "Animator", "controller": PREFAB + "/DamageNum.controller"}],
        "children": [{"name": "Canvas", "transform": {"scale": [0.01, 0.01, 1]}, "rect": rect(0, 0, (300, 100)),
                      "components": [{"class": "Canvas", "worldSpace": True, "sortingOrder": 20},
                                     {"class": "CanvasGroup"}],
                      "children": [{"name": "Text", "rect": rect(0, 0, (300, 100)),
                                    "components": [{"class": "Text", "text": "0", "fontSize": 56,
                                                    "color": "#FFFFFF", "alignment": "MiddleCenter",
                                                    "outline": True, "outlineColor": "#000000",
                                                    "raycastTarget": False}]}]}]})
    # Rise about 1.2 units and fade in 0.8 s; the R states drift right, the crit states grow and are
    # red. Every state names its colour: a pooled number may have shown a crit before.
    white, red = "#FFFFFF", "#FF3B2F"
    motions = {"ShowDamage": ([0, 1.2], 1.0, white), "ShowDamageR": ([0.6, 1.2], 1.0, white),
               "ShowDamageCrit": ([0, 1.2], 1.5, red), "ShowDamageCritR": ([0.6, 1.2], 1.5, red)}
    write_json(PREFAB + "/DamageNum.controller", {
        "parameters": {}, "default": "ShowDamage",
        "states": [{"name": n, "length": 0.8, "loop": False, "move": move, "scale": scale, "fade": 0, "tint": tint}
                   for n, (move, scale, tint) in motions.items()],
        "transitions": []})
    write_json(SCENE + "/MapNode.prefab", {"name": "MapNode", "transform": at(0, 0, 0),
                                           "children": [world_sprite("Body", "img_map_node", (0.45, 0.45), 0, 0, order=-40)]})


def scene():
    S = "Screen/"
    battle = {
        "class": "BattleScene",
        "mBattleShakeRootObject": "ShakeRoot", "mBattleRootObject": "ShakeRoot/BattleRoot",
        "mPrefabList": [PREFAB + "/Mantis.prefab"],
        "mBattleCamera": "BattleCamera", "mBattleCameraControll": "BattleCamera",
        "mBgUpBoundaryObject": "ShakeRoot/BgUp", "mBgDownBoundaryObject": "ShakeRoot/BgDown",
        "mBgLeftBoundaryObject": "ShakeRoot/BgLeft", "mBgRightBoundaryObject": "ShakeRoot/BgRight",
        "mMapNodeGroup": "ShakeRoot/MapNodeGroup", "mMapNodeObject": SCENE + "/MapNode.prefab",
        "mTextPlayerNum": S + "PlayerNumBack/Num", "mTextEnemyNum": S + "EnemyNumBack/Num",
        "mTextChapterName": S + "ChapterName", "mPrewarObject": S + "Prewar",
        "mPositionRoot": "ShakeRoot/PositionRoot",
        "mPlayerBattlePositionGroupComponent": "ShakeRoot/PositionRoot/PlayerGrid",
        "mEnemyBattlePositionGroupComponent": "ShakeRoot/PositionRoot/EnemyGrid",
        "mFightNumObject": S + "FightNum", "mTextPlayerFightNum": S + "FightNum/PlayerNum",
        "mTextEnemyFightNum": S + "FightNum/EnemyNum", "mTextFormation": S + "Formation",
        "mNormalObj": S + "Formation/Normal", "mNormalLimitImgs": [S + "Formation/Normal/Icon%d" % k for k in range(3)],
        "mHeroObj": S + "Formation/Hero", "mHeroLimitImgs": [S + "Formation/Hero/Icon%d" % k for k in range(3)],
        "mBossDataObject": S + "BossBar", "mImageBossHead": S + "BossBar/Head",
        "mImageBossHpValue1": S + "BossBar/Trail", "mImageBossHpValue2": S + "BossBar/Fill",
        "mTextBossName": S + "BossBar/Name",
        "mBattleSpeedBaseObject": S + "Speed", "mBattleSpeedObject1": S + "Speed/Button/X1",
        "mBattleSpeedObject2": S + "Speed/Button/X2", "mBattleExitObject": S + "Exit",
        "mGuideMoveLineObject": S + "GuideMoveLine", "mGmSkipBattleObject": S + "Skip", "mGmDpsObject": S + "Dps",
        "mBattleSuperSkillComponentList": [S + "SuperSkills/Skill%d" % k for k in range(10)],
        "mBattleAutoObject": S + "Auto", "mBattleAutoOpenObject": S + "Auto/Button/On",
        "mImageSpeedLock": S + "Speed/Button/Lock", "mImageAutoLock": S + "Auto/Button/Lock",
    }
    config = {"class": "BattleConfigData", "mLineDisAdditionBaseDis": 5,
              "mPrefabObjectList": [PREFAB + "/DamageNum.prefab", PREFAB + "/Bullet_Shoot.prefab",
                                    PREFAB + "/Hit_Common.prefab"],
              "mPrefabNumList1": [20, 10, 10]}
    write_json(SCENE + "/BattleScene.prefab", {
        "name": "BattleScene", "components": [battle, config, battle_guide()],
        "children": [{"name": "BattleCamera", "transform": at(0, 0, -135),
                      "components": [{"class": "Camera", "orthographicSize": 12}]},
                     world(), screen(), show_info()]})


def formation_editor():
    """The designers' formation editor: a 6 x 4 grid of cells, each with a number field showing "0",
    "Reset", "Create" and the field that shows the formation text."""
    here = "Canvas/Grid/"
    cells = []
    for row in range(4):
        for col in range(6):
            name = "Cell%d_%d" % (col, row)
            cells.append({"name": name, "rect": rect(-375 + 150 * col, 300 - 150 * row, (130, 130)),
                          "components": [{"class": "Image", "sprite": KEY % "img_guanqia_hongdi"},
                                         {"class": "BattlePositionComponent", "mPosX": col, "mPosY": row,
                                          "mEditObject": here + name, "mInputField": here + name},
                                         {"class": "InputField", "textComponent": here + name + "/Text"}],
                          "children": [text("Text", "0", 0, 0, (120, 80), 44)]})
    canvas = {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                         "position": [0, 0], "size": [0, 0]},
              "components": [{"class": "Canvas", "sortingOrder": 0}],
              "children": [
                  image("Back", "img_zhandou_bg", 0, 0, (1080, 1920)),
                  text("Title", "布阵编辑", 0, 820, (600, 90), 56),
                  {"name": "Grid", "rect": rect(0, 150, (1000, 700)),
                   "components": [{"class": "BattlePositionGroupComponent",
                                   "mBattlePositionComponentList": [here + c["name"] for c in cells]}],
                   "children": cells},
                  button("Reset", "btn_formation", -200, -350, (300, 130), "Reset",
                         children=[text("Text", "重置", 0, 0, (280, 110), 48)]),
                  button("Create", "btn_fight", 200, -350, (300, 130), "Create",
                         children=[text("Text", "生成", 0, 0, (280, 110), 48)]),
                  {"name": "Output", "rect": rect(0, -600, (1000, 160)),
                   "components": [{"class": "Image", "sprite": KEY % "img_panel"},
                                  {"class": "InputField", "textComponent": "Canvas/Output/Text"}],
                   "children": [text("Text", "", 0, 0, (980, 150), 32)]}]}
    # The editor starts without the boot's atlas preload, so it names the sprites' own files.
    def by_file(node):
        if isinstance(node, dict):
            return {k: (v.replace(SCENE + "/Image/", ATLAS_DIR + "/").replace(".png", ".svg")
                        if k == "sprite" else by_file(v)) for k, v in node.items()}
        return [by_file(v) for v in node] if isinstance(node, list) else node
    canvas = by_file(canvas)
    write_json("Scene/FormationScene/FormationScene.prefab", {
        "name": "FormationScene",
        "components": [{"class": "FormationScene", "mBattlePositionGroupComponent": "Canvas/Grid",
                        "mInputField": "Canvas/Output"}],
        "children": [{"name": "Camera", "transform": at(0, 0, -135),
                      "components": [{"class": "Camera", "orthographicSize": 12}]}, canvas]})


def main():
    sprites()
    ace_names()
    kill_skeleton()
    damage_number()
    scene()
    formation_editor()
    print("battle scene template and sprites written")


if __name__ == "__main__":
    main()
