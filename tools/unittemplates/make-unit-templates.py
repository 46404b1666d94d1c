#!/usr/bin/env python3
"""Writes the battle unit templates of assets/Game/Common/Battle/Prefab from the unit tables.

One template for the normal mantises of both camps ("Mantis"), one per Mod of MantisHero.csv and
one per Mod of Enemy.csv. Every template carries the same parts (settings component, hp bar on a
world-space canvas, unit canvas with three skill-name floats, status bubble with one expression per
kind, talk bubble, press and drag handlers, hit shape, animator); they differ in body and tint.
Run from the repository root, then rebuild the asset index:
    python3 tools/unittemplates/make-unit-templates.py && build/release/tools/asset_index/asset-index assets/Game
"""
import csv
import json
import os

PREFAB = "assets/Game/Common/Battle/Prefab"
KEY = "Common/Battle/Prefab"
SKELETON = "Common/Battle/Spine/Mantis/Mantis.json"
UNIT_CONTROLLER = KEY + "/BattleUnit.controller"
BOSS_CONTROLLER = KEY + "/BattleBoss.controller"

# Hero tints follow their element; the duel boss is a dark mantis. Bosses 1-3 are drawn sprites.
HERO_TINTS = {
    "Hero_H1001": "#F2E2A0", "Hero_H1002": "#B8C4D0", "Hero_H1003": "#C8A8F0", "Hero_H1004": "#FFB08A",
    "Hero_H1005": "#B0E4FF", "Hero_H1006": "#FFF08A", "Hero_H1007": "#E0C090",
}
BOSS_SPRITES = {"Enemy_Boss1": (2.6, 2.2), "Enemy_Boss2": (3.0, 2.0), "Enemy_Boss3": (3.0, 2.4)}
SKELETON_BOSSES = {"Enemy_DuelBoss1": "#806070"}
STATUS_MARKS = ["…", "♥", "✕", "？", "蛋"]  # TALK, LOVE_SUCCESS, LOVE_FAILED, NOT_LOVE, BREED
# The farm's creatures are drawn sprites (width, height in world units) on their own animator: the
# snail, the defender (unicorn beetle), the butterfly and the intruders of Intruder.csv.
FARM_CREATURES = {"WoNiu": (1.4, 1.0), "DuJiaoXian": (1.8, 1.4), "HuDie": (1.4, 1.2),
                  "Intruder_Toad": (1.6, 1.3), "Intruder_Lizard": (2.0, 1.1), "Intruder_Wasp": (1.5, 1.4)}
CREATURE_CONTROLLER = KEY + "/FarmCreature.controller"


def rect(size, position=(0, 0), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "position": list(position), "size": list(size)}


def fill(name, colour, sprite=None, filled=False):
    image = {"class": "Image", "color": colour, "raycastTarget": False}
    if sprite:
        image["sprite"] = sprite
    if filled:
        image.update({"type": 1, "fillMethod": 0, "fillOrigin": 0})
    return {"name": name, "rect": rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)), "components": [image]}


def text(name, size, words, font, colour="#FFFFFF", position=(0, 0)):
    return {"name": name, "rect": rect(size, position),
            "components": [{"class": "Text", "text": words, "fontSize": font, "color": colour, "alignment": "MiddleCenter",
                            "outline": True, "outlineColor": "#00000099", "raycastTarget": False}]}


def hp_bar(width):
    return {"name": "HpBar", "rect": rect((width, 0.16)),
            "components": [{"class": "Canvas", "worldSpace": True}, {"class": "CanvasGroup", "alpha": 0}],
            "children": [fill("Back", "#1B1B1BCC"), fill("Trail", "#F4F0E0", filled=True),
                         fill("Fill", "#FFFFFF", "Scene/BattleScene/Image/tiao_pic_8.png", filled=True)]}


def skill_float(index):
    return {"name": "SkillName%d" % index, "active": False, "rect": rect((240, 42)),
            "components": [{"class": "CanvasGroup", "alpha": 0}],
            "children": [{"name": "Image", "rect": rect((42, 42), (-95, 0)),
                          "components": [{"class": "Image", "sprite": "Common/ImageRes/TalentTag/race_tianfu_colour_1.png",
                                          "raycastTarget": False}]},
                         text("Text", (190, 42), "", 30, "#FFF2B0", (20, 0))]}


# The unit canvas is laid out in canvas units, a hundred to the world unit, so the skill-name float
# rises 50 of them (half a world unit).
def unit_canvas(height):
    top = height * 100
    expressions = [text("Expression%d" % (i + 1), (50, 50), mark, 36, "#D04060") for i, mark in enumerate(STATUS_MARKS)]
    for e in expressions:
        e["transform"] = {"scale": [0, 0, 1]}
    return {"name": "UnitCanvas", "rect": rect((300, top + 160)),
            "transform": {"position": [0, height / 2 + 0.6, 0], "scale": [0.01, 0.01, 1]},
            "components": [{"class": "Canvas", "worldSpace": True},
                           {"class": "UnitCanvasComponent",
                            "mSkillEffectObject": ["UnitCanvas/SkillName%d" % i for i in range(3)],
                            "mCanvasGroupStatusObject": "UnitCanvas/Status",
                            "mSkeletonGraphicExpressionList": ["UnitCanvas/Status/Expression%d" % (i + 1)
                                                               for i in range(len(STATUS_MARKS))],
                            "mImageType": "UnitCanvas/Type",
                            "mImagePinZhi": "UnitCanvas/Msg/PinZhi", "mImageZiZhi": "UnitCanvas/Msg/ZiZhi",
                            "mStarQuality": "UnitCanvas/Msg/Star/Text", "mMsgObject": "UnitCanvas/Msg",
                            "mPickObject": "UnitCanvas/Pick", "mPickValue": "UnitCanvas/Pick/Value",
                            "mHeroMsgObject": "UnitCanvas/HeroMsg", "mImageHeroPinZhi": "UnitCanvas/HeroMsg/PinZhi",
                            "mImageHeroStar": "UnitCanvas/HeroMsg/Star", "mTextHeroLevel": "UnitCanvas/HeroMsg/Level",
                            "mTextHeroStar": "UnitCanvas/HeroMsg/StarText"}],
            "children": [skill_float(i) for i in range(3)] + [
                {"name": "Status", "active": False, "rect": rect((60, 60), (90, top / 2 + 30)),
                 "transform": {"scale": [0, 0, 1]},
                 "components": [{"class": "CanvasGroup"}, {"class": "Image", "color": "#FFFFFFE0", "raycastTarget": False}],
                 "children": expressions},
                {"name": "Talk", "rect": rect((220, 60), (0, top / 2 + 40)), "transform": {"scale": [0, 0, 1]},
                 "components": [{"class": "CanvasGroup", "alpha": 0},
                                {"class": "Image", "color": "#FFFFFFF0", "raycastTarget": False}],
                 "children": [text("Text", (210, 50), "", 28, "#3A2A1A")]},
                {"name": "Type", "active": False, "rect": rect((40, 40), (-90, -top / 2 - 50)),
                 "components": [{"class": "Image", "color": "#FFFFFF", "raycastTarget": False}]}] + farm_badges(top)}


# The farm's badges under the unit: quality and aptitude with the star offset for a farm mantis,
# quality, stars and level for a hero, and the snail's pick bar. Hidden until the farm shows them.
def farm_badges(top):
    def image(name, size, position):
        return {"name": name, "rect": rect(size, position), "components": [{"class": "Image", "raycastTarget": False}]}
    star = {"name": "Star", "active": False, "rect": rect((40, 40), (62, 0)),
            "components": [{"class": "Image", "color": "#D04060", "raycastTarget": False}],
            "children": [text("Text", (40, 40), "", 26)]}
    return [{"name": "Msg", "active": False, "rect": rect((160, 50), (0, -top / 2 - 30)),
             "children": [image("PinZhi", (70, 34), (-40, 0)), image("ZiZhi", (40, 40), (22, 0)), star]},
            {"name": "HeroMsg", "active": False, "rect": rect((200, 50), (0, -top / 2 - 30)),
             "children": [image("PinZhi", (60, 44), (-70, 0)), image("Star", (36, 36), (-20, 0)),
                          text("StarText", (30, 36), "", 24, "#FFF2B0", (8, 0)),
                          text("Level", (80, 36), "", 26, "#FFFFFF", (62, 0))]},
            {"name": "Pick", "active": False, "rect": rect((120, 16), (0, top / 2 + 10)),
             "components": [{"class": "Image", "color": "#1B1B1BCC", "raycastTarget": False}],
             "children": [fill("Value", "#FFD24A", filled=True)]}]


def body(mod):
    material = {"_FadeAmount": 0, "_HitEffectBlend": 0, "_HitEffectColor": "#FFFFFF", "_NegativeAmount": 0}
    if mod in FARM_CREATURES:
        return {"name": "Body", "components": [
            {"class": "SpriteRenderer", "sprite": KEY + "/Image/%s.svg" % mod, "size": list(FARM_CREATURES[mod]),
             "pivot": [0.5, 0.1], "material": material},
            {"class": "Animator", "controller": CREATURE_CONTROLLER}]}
    if mod in BOSS_SPRITES:
        return {"name": "Body", "components": [
            {"class": "SpriteRenderer", "sprite": KEY + "/Image/%s.svg" % mod, "size": list(BOSS_SPRITES[mod]),
             "pivot": [0.5, 0.1], "material": material},
            {"class": "Animator", "controller": BOSS_CONTROLLER}]}
    tint = HERO_TINTS.get(mod) or SKELETON_BOSSES.get(mod) or "#FFFFFF"
    scale = 1.3 if mod in SKELETON_BOSSES else (1.15 if mod in HERO_TINTS else 1)
    return {"name": "Body", "transform": {"scale": [scale, scale, 1]}, "components": [
        {"class": "SkeletonAnimation", "skeleton": SKELETON, "animationName": "idle", "loop": True},
        {"class": "SkeletonRenderer", "color": tint, "material": material},
        {"class": "Animator", "controller": UNIT_CONTROLLER}]}


# The defender's boost marker over its head, hidden until crazy mode shows it.
def boost_marker(height):
    return {"name": "KuangBao", "active": False, "transform": {"position": [0.55, height + 0.1, 0]},
            "components": [{"class": "SpriteRenderer", "sprite": KEY + "/Image/KuangBao.svg", "size": [0.6, 0.6]}]}


def template(mod):
    height = (FARM_CREATURES.get(mod) or BOSS_SPRITES.get(mod, (0, 1.3)))[1]
    config = {"class": "BattleUnitConfig", "mBodyCenterPos": [0, height / 2], "mBodyRange": 0.8,
              "mHpBarPaintPos": [0, height + 0.2],
              "mHpBarObject": "HpBar", "mHpBarValue1": "HpBar/Fill", "mHpBarValue2": "HpBar/Trail",
              "mHpBarObjectCanvasGroup": "HpBar", "mTalkObject": "UnitCanvas/Talk",
              "mTalkObjectCanvasGroup": "UnitCanvas/Talk", "mTextTalk": "UnitCanvas/Talk/Text",
              "mBreedMantisComponent": "Press", "mBattlePositionControllComponent": "",
              "mUnitCanvasComponent": "UnitCanvas"}
    if mod not in BOSS_SPRITES and mod not in FARM_CREATURES:
        config["mSkeletonMecanim"] = "Body"
    width = FARM_CREATURES.get(mod, (1.2, 0))[0]
    # The farm switches the press handler on for the creatures it takes taps for.
    press = {"name": "Press", "components": [{"class": "BreedMantisComponent"}]}
    if mod in FARM_CREATURES:
        press["active"] = False
    children = [body(mod), press, hp_bar(1.3 if mod == "Mantis" else 1.8), unit_canvas(height)]
    if mod == "DuJiaoXian":
        config["mKuangBaoObject"] = "KuangBao"
        children.append(boost_marker(height))
    # The line-up drag handler sits with the hit shape, since presses go to the shape's object and up.
    # It comes first: the config's untyped reference "" takes the root's first component.
    return {"name": mod,
            "components": [{"class": "BattlePositionControllComponent"}, config,
                           {"class": "BoxCollider2D", "offset": [0, height / 2], "size": [width, height]}],
            "children": children}


def controller(with_skeleton):
    def state(name, animation, length, loop):
        s = {"name": name, "length": length, "loop": loop}
        if with_skeleton:
            s["skeleton"] = animation
        return s
    farm = {"Hunger": "bool", "Controlled": "bool", "Picking": "bool", "Love": "trigger", "ShiFa": "trigger",
            "Chi1": "trigger", "Chi2": "trigger", "Chi3": "trigger", "Chi4": "trigger"}
    # The farm's looks: one-off courting, flower dance and grass eating back to idle; drooping while
    # hungry and dangling while dragged for as long as they last.
    farm_states = [state("Love", "love", 1, False), state("ShiFa", "shifa", 1.75, False)] + \
        [state("Chi%d" % i, "chi%d" % i, 1.5, False) for i in range(1, 5)] + \
        [state("Hunger", "hunger", 2, True), state("Controlled", "controlled", 0.6, True)]
    once = ["Love", "ShiFa", "Chi1", "Chi2", "Chi3", "Chi4"]
    return {"parameters": dict({"Moving": "bool", "Flying": "bool", "Attack": "trigger", "Dead": "trigger",
                                "Coming": "trigger"}, **farm),
            "default": "Idle",
            "states": [state("Idle", "idle", 1.2, True), state("Move", "move", 0.6, True), state("Fly", "move", 0.6, True),
                       state("Attack", "attack", 0.4, False), state("Coming", "idle", 1.2, False),
                       state("Dead", "dead", 0.5, False)] + farm_states,
            "transitions": [
                {"from": "*", "to": "Dead", "conditions": [["Dead", "if"]]},
                {"from": "*", "to": "Controlled", "conditions": [["Controlled", "if"]]},
                {"from": "*", "to": "Attack", "conditions": [["Attack", "if"]]},
                {"from": "*", "to": "Coming", "conditions": [["Coming", "if"]]}] +
            [{"from": "*", "to": name, "conditions": [[name, "if"]]} for name in once] + [
                {"from": "Controlled", "to": "Idle", "conditions": [["Controlled", "ifNot"]]},
                {"from": "Idle", "to": "Fly", "conditions": [["Flying", "if"]]},
                {"from": "Idle", "to": "Move", "conditions": [["Moving", "if"]]},
                {"from": "Idle", "to": "Hunger", "conditions": [["Hunger", "if"]]},
                {"from": "Hunger", "to": "Idle", "conditions": [["Hunger", "ifNot"]]},
                {"from": "Hunger", "to": "Move", "conditions": [["Moving", "if"]]},
                {"from": "Move", "to": "Idle", "conditions": [["Moving", "ifNot"]]},
                {"from": "Fly", "to": "Idle", "conditions": [["Flying", "ifNot"]]},
                {"from": "Attack", "to": "Idle", "exitTime": 1},
                {"from": "Coming", "to": "Idle", "exitTime": 1}] +
            [{"from": name, "to": "Idle", "exitTime": 1} for name in once]}


# The creatures' looks: idle, moving, flying, attacking, picking and dying, for a drawn body.
def creature_controller():
    def state(name, length, loop):
        return {"name": name, "length": length, "loop": loop}
    return {"parameters": {"Moving": "bool", "Flying": "bool", "Picking": "bool", "Controlled": "bool",
                           "Attack": "trigger", "Dead": "trigger"},
            "default": "Idle",
            "states": [state("Idle", 1.2, True), state("Moving", 0.6, True), state("Flying", 0.4, True),
                       state("Attack", 0.4, False), state("Picking", 0.8, True), state("Dead", 0.5, False)],
            "transitions": [
                {"from": "*", "to": "Dead", "conditions": [["Dead", "if"]]},
                {"from": "*", "to": "Attack", "conditions": [["Attack", "if"]]},
                {"from": "Idle", "to": "Picking", "conditions": [["Picking", "if"]]},
                {"from": "Idle", "to": "Flying", "conditions": [["Flying", "if"]]},
                {"from": "Idle", "to": "Moving", "conditions": [["Moving", "if"]]},
                {"from": "Picking", "to": "Idle", "conditions": [["Picking", "ifNot"]]},
                {"from": "Moving", "to": "Idle", "conditions": [["Moving", "ifNot"]]},
                {"from": "Flying", "to": "Idle", "conditions": [["Flying", "ifNot"]]},
                {"from": "Attack", "to": "Idle", "exitTime": 1}]}


def mods(table):
    with open("assets/Game/Resources/CSV/%s.csv" % table, encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    column = rows[1].index("Mod")
    return [row[column] for row in rows[3:] if len(row) > column and row[column]]


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(PREFAB, exist_ok=True)
    names = ["Mantis"] + mods("MantisHero") + mods("Enemy") + ["WoNiu", "DuJiaoXian", "HuDie"] + mods("Intruder")
    for mod in dict.fromkeys(names):
        write("%s/%s.prefab" % (PREFAB, mod), template(mod))
    write("%s/BattleUnit.controller" % PREFAB, controller(True))
    write("%s/BattleBoss.controller" % PREFAB, controller(False))
    write("%s/FarmCreature.controller" % PREFAB, creature_controller())
    print("unit templates written: %s" % ", ".join(dict.fromkeys(names)))


if __name__ == "__main__":
    main()
