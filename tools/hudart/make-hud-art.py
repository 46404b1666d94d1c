#!/usr/bin/env python3
"""Writes the main screen's heads-up layer: the template UI/Main/MainHud.prefab (top bar, feature
column with red dots, tree-hole and warehouse counters, normal and hero layouts, bottom bar with lock
badges, hidden GM buttons, the statue's tap area, the main quest and the hero area's buttons), the
flying egg with its skeleton, the main quest dialog and the sprites of the ui_main and ui_hudextra
atlases.
Run from the repository root, then rebuild the asset index:
    python3 tools/hudart/make-hud-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import os
import re
import runpy
from types import SimpleNamespace

# The egg screens' art script lends its file helpers and template node builders.
eggart = SimpleNamespace(**runpy.run_path(os.path.join(os.path.dirname(__file__), "../eggart/make-egg-art.py")))
write, write_json, svg = eggart.write, eggart.write_json, eggart.svg
node, image, button = eggart.node, eggart.image, eggart.button
ATLAS = "SpriteAtlas/ui_main"
RES = "UI/Main/Res/"
EGG_SPINE = "UI/Main/Spine/FlyEgg.json"
BROWN = "#4A3A20FF"
WHITE = "#FFFFFFFF"
CREAM = "#EDD9B4FF"

# Feature column: button name, caption, picture colour, red-dot kind (0: none).
FEATURES = [("Achievement", "成就", "#E8B040", 7, "mAchievemnetObj"), ("SevenChallenge", "七日挑战", "#E07050", 2, None),
            ("SignIn", "签到", "#60B0E0", 4, "mSiginButton"), ("TalentCanteen", "标本", "#A080D0", 8, None),
            ("OneSell", "一键出售", "#70C070", 0, "mQuickSellObj"), ("HangUp", "挂机", "#D0A060", 3, "mOnhookButton"),
            ("ChapteMantis", "阵容", "#C06060", 0, None)]
# Bottom bar in panel order: button name, caption, colour, red-dot kind.
BAR = [("UpLv", "升级", "#8FC05A", 6), ("Mantis", "螳螂", "#5AA0D0", 0), ("MantisHero", "英雄", "#E0A030", 12),
       ("Market", "集市", "#D07050", 9), ("Chapter", "关卡", "#9070C0", 11)]


def icon_svg(colour, glyph):
    return svg(120, 120, '<circle cx="60" cy="60" r="54" fill="%s" stroke="#5A4020" stroke-width="6"/>'
                         '<circle cx="44" cy="40" r="14" fill="#FFFFFF60"/>'
                         '<text x="60" y="78" font-size="48" text-anchor="middle" fill="#FFFFFF" font-weight="bold">%s</text>'
               % (colour, glyph))


def bar_icon_svg(colour, lit):
    ring = "#FFF2A0" if lit else "#6A5030"
    return svg(140, 140, '<rect x="8" y="8" width="124" height="124" rx="30" fill="%s" stroke="%s" stroke-width="%d"/>'
                         '<path d="M40 90 Q70 30 100 90 Z" fill="#FFFFFF%s"/>'
               % (colour if lit else "#8A7A60", ring, 10 if lit else 6, "E0" if lit else "90"))


def atlas_sprites():
    s = {"img_zhujiemian_dingbu": svg(1080, 170, '<rect x="0" y="0" width="1080" height="170" fill="#3A2A18D0"/>'
                                                 '<rect x="0" y="160" width="1080" height="10" fill="#C89850"/>'),
         "img_zhujiemian_dibu": svg(1080, 200, '<rect x="0" y="10" width="1080" height="190" fill="#3A2A18E0"/>'
                                               '<rect x="0" y="0" width="1080" height="10" fill="#C89850"/>'),
         "img_zhujiemian_kuang": svg(220, 64, '<rect x="2" y="2" width="216" height="60" rx="30" fill="#00000080" stroke="#C89850" stroke-width="4"/>'),
         "img_zhujiemian_fanzhi": svg(80, 80, '<ellipse cx="40" cy="44" rx="26" ry="32" fill="#8FD45A" stroke="#4A6A20" stroke-width="5"/>'
                                              '<path d="M40 14 L40 74" stroke="#4A6A20" stroke-width="4"/>'),
         "btn_zhujiemian_shezhi": svg(100, 100, '<circle cx="50" cy="50" r="44" fill="#B0A080" stroke="#5A4020" stroke-width="6"/>'
                                                '<circle cx="50" cy="50" r="16" fill="#5A4020"/>'
                                                + "".join('<rect x="45" y="2" width="10" height="20" fill="#5A4020" transform="rotate(%d 50 50)"/>' % a
                                                          for a in range(0, 360, 45))),
         "img_zhujiemian_suo": svg(60, 72, '<path d="M14 34 V22 A16 16 0 0 1 46 22 V34" stroke="#E0C070" stroke-width="8" fill="none"/>'
                                           '<rect x="4" y="32" width="52" height="38" rx="8" fill="#E0C070"/><circle cx="30" cy="50" r="6" fill="#6A5020"/>'),
         "img_hongdian": svg(40, 40, '<circle cx="20" cy="20" r="17" fill="#F03030" stroke="#FFFFFF" stroke-width="4"/>'),
         "img_zhujiemian_cangku": svg(140, 140, '<rect x="10" y="40" width="120" height="90" rx="12" fill="#B98A4A" stroke="#5A4020" stroke-width="6"/>'
                                                '<path d="M4 48 L70 8 L136 48 Z" fill="#8A5A2A"/>'
                                                '<ellipse cx="70" cy="88" rx="26" ry="32" fill="#F7E6C0" stroke="#8A6A40" stroke-width="5"/>'),
         "img_zhujiemian_man": svg(80, 44, '<rect x="2" y="2" width="76" height="40" rx="20" fill="#F03030"/>'
                                           '<text x="40" y="32" font-size="26" text-anchor="middle" fill="#FFFFFF" font-weight="bold">满</text>'),
         "img_zhujiemian_shudong": svg(200, 60, '<rect x="2" y="2" width="196" height="56" rx="28" fill="#000000A0" stroke="#8FD45A" stroke-width="4"/>'),
         }
    for name, caption, colour, _red, _field in FEATURES:
        s["btn_zhujiemian_" + name.lower()] = icon_svg(colour, caption[0])
    for name, _caption, colour, _red in BAR:
        s["btn_dibu_%s" % name.lower()] = bar_icon_svg(colour, False)
        s["btn_dibu_%s_liang" % name.lower()] = bar_icon_svg(colour, True)
    # The helper's fire and button and the ad-box button.
    s.update({"img_zhujiemian_huo": svg(120, 140, '<path d="M60 6 C90 50 110 70 100 104 C92 130 28 130 20 104 C12 76 40 60 60 6 Z" fill="#FF7A2A"/>'
                                                     '<path d="M60 50 C76 80 84 92 78 110 C72 126 48 126 42 110 C38 94 50 80 60 50 Z" fill="#FFD040"/>'),
                "btn_zhujiemian_bianyi": svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#C060E0" stroke="#5A2070" stroke-width="6"/>'
                                                       '<text x="60" y="78" font-size="48" text-anchor="middle" fill="#FFFFFF" font-weight="bold">变</text>'),
                "btn_zhujiemian_baoxiang": svg(120, 120, '<rect x="12" y="40" width="96" height="68" rx="10" fill="#C8842A" stroke="#5A3A10" stroke-width="6"/>'
                                                         '<path d="M12 56 Q60 6 108 56 Z" fill="#E8A040" stroke="#5A3A10" stroke-width="6"/>'
                                                         '<rect x="50" y="56" width="20" height="26" rx="4" fill="#FFE070"/>'),
                # The training-event button: a dumbbell on a green badge.
                "btn_zhujiemian_shijian": svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#4FB08A" stroke="#1F5A40" stroke-width="6"/>'
                                                        '<rect x="30" y="55" width="60" height="10" fill="#FFFFFF"/>'
                                                        '<rect x="20" y="38" width="14" height="44" rx="4" fill="#FFFFFF"/>'
                                                        '<rect x="86" y="38" width="14" height="44" rx="4" fill="#FFFFFF"/>')})
    return s


def with_opacity(body):
    """Eight-digit colours written as a colour and its opacity, which every SVG reader knows."""
    return re.sub(r'(fill|stroke)="#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})"',
                  lambda m: '%s="#%s" %s-opacity="%.2f"' % (m.group(1), m.group(2), m.group(1), int(m.group(3), 16) / 255), body)


def write_named_atlas(atlas, sprites):
    """The sprites' SVG files and the atlas listing them."""
    for name, body in sprites.items():
        write("%s/%s.svg" % (atlas, name), with_opacity(body))
    lines = ['    {"name": "%s", "file": "%s/%s.svg"}' % (n, atlas, n) for n in sprites]
    write(atlas + ".spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def write_atlas():
    write_named_atlas(ATLAS, atlas_sprites())


def write_egg_skeleton():
    """The farm's egg pictures on the three egg slots, with a short landing bounce "wancheng"."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "x": 0.0, "y": 0.0}]
    slots, regions = [], {}
    for slot in ("luan", "luan2", "luan3"):
        names = ["%s_%d" % (slot, m) for m in range(1, 9)]
        slots.append({"name": slot, "bone": "body", "attachment": names[0], "attachments": names})
        for n in names:
            regions[n] = {"sprite": "Scene/MainScene/Image/%s.svg" % n, "x": 0, "y": 0, "rotation": 0.0, "width": 100, "height": 130}
    pop = [{"time": 0.0, "x": 1.0, "y": 1.0}, {"time": 0.12, "x": 1.2, "y": 0.85}, {"time": 0.3, "x": 1.0, "y": 1.0}]
    animation = {"name": "wancheng", "duration": 0.3, "bones": {"body": {"scale": pop}}}
    write_json(EGG_SPINE, {"bones": bones, "slots": slots, "regions": regions, "animations": [animation]})


# ---- templates ----------------------------------------------------------------------------------

def text(value, size=36, color=BROWN, align="MiddleCenter"):
    return {"class": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def red_dot(owner, kind, pos=(46, 46)):
    """A red dot on the button at path owner."""
    return node("RedTip", pos, (40, 40), [{"class": "RedTipWidget", "mRedTip": owner + "/RedTip/Dot", "mRedType": kind}],
                [node("Dot", (0, 0), (40, 40), [image(RES + "img_hongdian.png")], active=False)])


def stretch(top):
    """A full-width bar at the top or the bottom of the screen."""
    if top:
        return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}
    return {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0]}


def counter(name, x, icon, value="0"):
    return node(name, (x, -80), (220, 64), [image(RES + "img_zhujiemian_kuang.png")], [
        node("Icon", (-86, 0), (60, 60), [image(icon)]),
        node("Value", (22, 0), (150, 56), [text(value, 30, WHITE)])])


def top_bar():
    path = "Top/"
    gm = [node("GM_" + p, (x, -130), (120, 40), [image(color="#00000000", raycast=True), {"class": "CanvasGroup", "alpha": 0},
                                               button(p, "GMButtonClick", "Top", "HeadWidget")])
          for p, x in (("addGold", -400), ("addDiamond", -260), ("addExp", -120), ("addDiamondGod", 20))]
    fields = {"class": "HeadWidget", "_BreedCountTxt": path + "Breed/Value", "_GoldCountTxt": path + "Gold/Value",
              "_DiamondCountTxt": path + "Diamond/Value", "_ExpCountTxt": path + "Exp/Value",
              "_Gold_DiamondCountTxt": path + "GoldLeaf/Value"}
    return node("Top", (0, 0), (0, 170), [fields, image(RES + "img_zhujiemian_dingbu.png")], [
        counter("Breed", -420, RES + "img_zhujiemian_fanzhi.png", "0/0"),
        counter("GoldLeaf", -420, "Common/ImageRes/Icon_Diamond_God.png"),
        counter("Gold", -190, "Common/ImageRes/Icon_Gold.png"),
        counter("Diamond", 40, "Common/ImageRes/Icon_Diamond.png"),
        counter("Exp", 270, "Common/ImageRes/Icon_Exp.png"),
        node("Setting", (470, -80), (100, 100), [image(RES + "btn_zhujiemian_shezhi.png", raycast=True),
                                                 button("setting", "ButtonClick", "Top", "HeadWidget")]),
    ] + gm, rect=stretch(True))


def feature_column():
    cells = []
    for i, (name, caption, _colour, red, _field) in enumerate(FEATURES):
        children = [node("Caption", (0, -70), (160, 40), [text(caption, 28, WHITE)])]
        if red:
            children.append(red_dot("Normal/" + name, red))
        cells.append(node(name, (-450, 620 - i * 170), (120, 120),
                          [image(RES + "btn_zhujiemian_%s.png" % name.lower(), raycast=True), button(name, target="", component="MainDialog")],
                          children))
    return cells


def normal_layout():
    warehouse = node("WareHouse", (440, 520), (140, 140), [image(RES + "img_zhujiemian_cangku.png")], [
        node("Count", (50, 50), (60, 44), [image(color="#F03030FF")], [node("Value", (0, 0), (60, 44), [text("0", 28, WHITE)])], active=False),
        node("Full", (0, -80), (80, 44), [image(RES + "img_zhujiemian_man.png")], active=False)])
    tree = node("TreeHole", (0, 300), (200, 60), [image(RES + "img_zhujiemian_shudong.png")],
                [node("Value", (0, 0), (200, 56), [text("0/0", 32, "#C8F0A0FF")])])
    crazy = node("CrazyMutation", (440, 250), (140, 180), [{"class": "CrazyMutation", "mFireSkeltonG": "Normal/CrazyMutation/Content/Fire",
                                                           "mContentObj": "Normal/CrazyMutation/Content",
                                                           "mDownTimeTxt": "Normal/CrazyMutation/Content/Time"}], [
        node("Content", (0, 0), (140, 180), [], [
            node("Fire", (0, 20), (120, 140), [image(RES + "img_zhujiemian_huo.png")], active=False),
            node("Icon", (0, 20), (110, 110), [image(RES + "btn_zhujiemian_bianyi.png", raycast=True), button("", target="Normal/CrazyMutation", component="CrazyMutation")]),
            node("Time", (0, -60), (160, 40), [text("00:00:00", 26, WHITE)], active=False)])])
    box = node("WindfallOfFortune", (440, 50), (140, 180), [{"class": "WindfallOfFortune", "mContentObj": "Normal/WindfallOfFortune/Box",
                                                              "mDownTimeTxt": "Normal/WindfallOfFortune/Time"}], [
        node("Box", (0, 20), (110, 110), [image(RES + "btn_zhujiemian_baoxiang.png", raycast=True),
                                          button("", target="Normal/WindfallOfFortune", component="WindfallOfFortune")], active=False),
        node("Time", (0, -60), (160, 40), [text("", 26, WHITE)])])
    # Shown only while events wait; the whole widget stays active so its checks keep running.
    event = node("MainEvent", (440, -130), (140, 160), [{"class": "MainEvent", "root": "Normal/MainEvent/Root",
                                                        "mEventNum": "Normal/MainEvent/Root/Count/Value"}], [
        node("Root", (0, 0), (140, 160), [], [
            node("Icon", (0, 10), (110, 110), [image(RES + "btn_zhujiemian_shijian.png", raycast=True),
                                               button("", target="Normal/MainEvent", component="MainEvent")]),
            node("Caption", (0, -62), (160, 40), [text("训练", 28, WHITE)]),
            node("Count", (46, 46), (48, 40), [image(RES + "img_hongdian.png")], [node("Value", (0, 0), (48, 40), [text("0", 26, WHITE)])])],
             active=False)])
    return node("Normal", (0, 0), (0, 0), [], feature_column() + [warehouse, tree, crazy, box, event],
                rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})


def bottom_bar():
    path = "Down/"
    buttons = []
    badges = {"UpLv": "mUpEnvironmentalUnlockObj", "Mantis": "mMantisUnlockObj", "MantisHero": "mMantisHeroUnlockObj",
              "Market": "mMarketUnlockObj"}
    for i, (name, caption, _colour, red) in enumerate(BAR):
        children = [node("Caption", (0, -62), (180, 40), [text(caption, 30, WHITE)])]
        if name in badges:
            children.append(node("Lock", (40, 40), (60, 72), [image(RES + "img_zhujiemian_suo.png")], active=False))
        if red:
            children.append(red_dot(path + name, red, (-50, 50)))
        buttons.append(node(name, (-432 + i * 216, 110), (140, 140),
                            [image(RES + "btn_dibu_%s.png" % name.lower(), raycast=True), button(name, target="Down", component="DownWeight")],
                            children))
    fields = {"class": "DownWeight", "mDownImgs": [path + n for n, *_ in BAR],
              "mDownNormalSprites": [RES + "btn_dibu_%s.png" % n.lower() for n, *_ in BAR],
              "mDownLightSprites": [RES + "btn_dibu_%s_liang.png" % n.lower() for n, *_ in BAR],
              "mDialogRoot": path + "Panels"}
    for name, field in badges.items():
        fields[field] = path + name + "/Lock"
    panels = node("Panels", (0, 960), (1080, 1920), [], rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    return node("Down", (0, 0), (0, 200), [fields, image(RES + "img_zhujiemian_dibu.png")], [panels] + buttons,
                rect=stretch(False))


def gm_buttons():
    return [node(name, (x, -300), (120, 120), [image(color="#FFFFFF40", raycast=True), {"class": "CanvasGroup", "alpha": 0},
                                              button(name, handler, "", "MainDialog" if handler else None)])
            for name, handler, x in (("GMPassLevel", "GMButtonPassLevel", 440), ("GMPropsList", "GMButtonPropsList", 440),
                                     ("GMBoss", "", 440))]


def write_hud():
    fields = {"class": "MainDialog", "mSiginButton": "Normal/SignIn", "mOnhookButton": "Normal/HangUp",
              "mDailyTaskButton": "Normal/SevenChallenge", "mAchievemnetObj": "Normal/Achievement",
              "mQuickSellObj": "Normal/OneSell", "mMantisInTreeTxt": "Normal/TreeHole/Value",
              "mAutoBreedEggCountTxt": "Normal/WareHouse/Count/Value", "mBreedWareIsMaxObj": "Normal/WareHouse/Full",
              "mNormalMantisSceneObj": "Normal", "mHeroManitsSceneObj": "Hero", "mEggPoints": ["Normal/WareHouse"],
              "mFlyEggObj": "UI/Main/FlyEgg.prefab", "mGMPassLevelButton": "GM/GMPassLevel",
              "mGMPropsListButton": "GM/GMPropsList", "mGmBossButton": "GM/GMBoss"}
    gm = gm_buttons()
    for i, b in enumerate(gm):
        b["rect"]["position"] = [440, 200 - i * 140]
        if b["name"] == "GMBoss":
            b["components"] = [c for c in b["components"] if c["class"] != "Button"] + [{"class": "Button"}]
    # The bottom bar's tutorial steps: to the first battle (13) and to the hero area (108).
    guide = {"class": "GuideCtrl", "mGuideList": [
        {"mGuideID": "G13_1", "mGuideGroupID": 13, "mGuideInx": 1, "mGuideType": 0, "mClickImage": "Down/Chapter",
         "mDelayTime": 0.5, "mGuideTipsPosition": 1},
        {"mGuideID": "G108_1", "mGuideGroupID": 108, "mGuideInx": 1, "mGuideType": 0,
         "mClickImage": "Down/MantisHero", "mDelayTime": 0.5, "mGuideTipsPosition": 1}]}
    hud = {"name": "MainHud", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
           "components": [{"class": "Canvas", "sortingOrder": -5}, fields, guide],
           "children": [normal_layout(),
                        node("Hero", (0, 0), (0, 0), [], [node("Title", (0, 700), (600, 70), [text("英雄螳螂区", 40, WHITE)]),
                                                          hero_controls()],
                             rect={"anchorMin": [0, 0], "anchorMax": [1, 1]}, active=False),
                        statue_widget(), main_quest_widget(), top_bar(), bottom_bar(),
                        node("GM", (0, 0), (0, 0), [], gm, rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})]}
    write_json("UI/Main/MainHud.prefab", hud)
    egg = {"name": "FlyEgg", "rect": {"position": [0, 0], "size": [100, 130]},
           "components": [{"class": "FlyEggWidget", "mSkeletonG": "Skeleton"}],
           "children": [node("Skeleton", (0, 0), (100, 130), [{"class": "SkeletonAnimation", "skeleton": EGG_SPINE, "loop": False},
                                                              {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}])]}
    write_json("UI/Main/FlyEgg.prefab", egg)


# ---- settings and small system dialogs -------------------------------------------------------------

SET_RES = "Dialog/SettingDialog/Res/"
SET_ATLAS = "SpriteAtlas/dialog_settingdialog"


def write_setting_atlas():
    sprites = {"img_shezhi_kaiguan": svg(140, 64, '<rect x="2" y="2" width="136" height="60" rx="30" fill="#8A7A60" stroke="#5A4020" stroke-width="4"/>'),
               "img_shezhi_gou": svg(64, 64, '<circle cx="32" cy="32" r="28" fill="#8FD45A" stroke="#4A6A20" stroke-width="4"/>'
                                             '<path d="M18 33 L28 44 L47 22" stroke="#FFFFFF" stroke-width="7" fill="none" stroke-linecap="round"/>'),
               "img_shezhi_qq": svg(64, 64, '<circle cx="32" cy="32" r="28" fill="#4AA8F0"/>'
                                           '<text x="32" y="42" font-size="26" text-anchor="middle" fill="#FFFFFF" font-weight="bold">QQ</text>')}
    write_named_atlas(SET_ATLAS, sprites)


def popup(name, fields, size, title, children):
    """A dialog root with its dark mask and a framed panel with a title."""
    w, h = size
    panel = node("Panel", (0, 0), size, [image("UI/Common/pop_bg.svg", raycast=True)],
                 [node("Title", (0, h / 2 - 70), (w - 100, 80), [text(title, 48)])] + children)
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields], "children": [eggart.mask(), panel]}


def switch(name, y, arg, label):
    return node(name, (0, y), (760, 90), [], [
        node("Label", (-200, 0), (300, 70), [text(label, 40, BROWN, "MiddleLeft")]),
        node("Switch", (200, 0), (140, 64), [image(SET_RES + "img_shezhi_kaiguan.png", raycast=True), button(arg)],
             [node("On", (0, 0), (64, 64), [image(SET_RES + "img_shezhi_gou.png")])])])


def write_setting_dialog():
    fields = {"class": "SettingDialog", "text_mLevel": "Panel/Level/Value", "text_mHandBook": "Panel/HandBook/Value",
              "obj_mSoundChoose": "Panel/Sound/Switch/On", "obj_mMusicChoose": "Panel/Music/Switch/On",
              "mYinSiButton": "Panel/Privacy", "mXieYiButton": "Panel/Protocol"}
    qq = node("QQ", (0, -200), (600, 90), [{"class": "QQGroupWidget", "mQQNum": "Panel/QQ/Num"},
                                            image(color="#00000000", raycast=True), button("", "AddGroup", "Panel/QQ", "QQGroupWidget")], [
        node("Icon", (-240, 0), (64, 64), [image(SET_RES + "img_shezhi_qq.png")]),
        node("Label", (-80, 0), (220, 60), [text("玩家QQ群", 36, BROWN, "MiddleLeft")]),
        node("Num", (150, 0), (240, 60), [text("", 36, "#3A78C0FF", "MiddleLeft")])])
    children = [switch("Sound", 320, "soundChoose", "音效"), switch("Music", 210, "musicChoose", "音乐"),
                node("Level", (0, 110), (760, 70), [], [node("Label", (-200, 0), (300, 60), [text("已通关卡", 36, BROWN, "MiddleLeft")]),
                                                        node("Value", (200, 0), (200, 60), [text("0", 36, BROWN)])]),
                node("HandBook", (0, 20), (760, 70), [], [node("Label", (-200, 0), (300, 60), [text("收集螳螂", 36, BROWN, "MiddleLeft")]),
                                                            node("Value", (200, 0), (200, 60), [text("0/0", 36, BROWN)])]),
                eggart.label_button("Privacy", (-200, -100), (300, 90), "privacySetting", "隐私政策", "Common/ImageBest/btn_tongyong_anniu5.png"),
                eggart.label_button("Protocol", (200, -100), (300, 90), "userProtocol", "用户协议", "Common/ImageBest/btn_tongyong_anniu5.png"),
                qq, eggart.label_button("Close", (0, -330), (320, 110), "close", "确定")]
    write_json("Dialog/SettingDialog/SettingDialog.prefab", popup("SettingDialog", fields, (900, 900), "设置", children))


def write_small_dialogs():
    appraise = popup("AppraiseDialog", {"class": "AppraiseDialog", "mInput": "Panel/Input"}, (900, 800), "意见反馈", [
        node("Input", (0, 40), (760, 380), [image(color="#FFF8E8FF", raycast=True),
                                             {"class": "InputField", "textComponent": "Panel/Input/Text",
                                              "placeholder": "Panel/Input/Placeholder"}], [
            node("Text", (0, 0), (720, 340), [text("", 32, BROWN, "UpperLeft")]),
            node("Placeholder", (0, 0), (720, 340), [text("请输入您的意见和建议（200字以内）", 32, "#A09070FF", "UpperLeft")])]),
        eggart.label_button("Close", (-180, -300), (280, 100), "close", "取消", "Common/ImageBest/btn_tongyong_anniu5.png"),
        eggart.label_button("Commit", (180, -300), (280, 100), "commit", "提交")])
    write_json("Dialog/FiveStarAppraise/AppraiseDialog.prefab", appraise)
    five = popup("FiveStarAppraiseDialog", {"class": "FiveStarAppraiseDialog"}, (900, 700), "给个好评吧", [
        node("Des", (0, 100), (760, 160), [text("喜欢螳螂农场吗？给我们五星好评，鼓励一下开发者吧！", 36)]),
        node("Stars", (0, -20), (500, 80), [text("★★★★★", 64, "#F0B030FF")]),
        eggart.label_button("Five", (0, -150), (360, 100), "five", "五星好评"),
        eggart.label_button("Roast", (-200, -270), (300, 90), "roast", "我要吐槽", "Common/ImageBest/btn_tongyong_anniu5.png"),
        eggart.label_button("Next", (200, -270), (300, 90), "next", "下次再说", "Common/ImageBest/btn_tongyong_anniu5.png")])
    write_json("Dialog/FiveStarAppraise/FiveStarAppraiseDialog.prefab", five)
    age = popup("SuitableAgeDialog", {"class": "SuitableAgeDialog", "mText": "Panel/Text"}, (900, 1000), "适龄提示", [
        node("Text", (0, 30), (780, 700), [text("1.本游戏是一款休闲养成类游戏，适用于年满8周岁及以上的用户。\n"
                                                "2.游戏中有基于文字和图片的养成与战斗玩法，不含有暴力血腥内容。\n"
                                                "3.请合理安排游戏时间，注意劳逸结合。", 32, BROWN, "UpperLeft")]),
        eggart.label_button("Ok", (0, -400), (320, 100), "ok", "知道了")])
    write_json("Dialog/SuitableAge/SuitableAgeDialog.prefab", age)
    for cls, field, title, des in (("UnlockHeroMantisTipDialog", "mUnLockTxt", "英雄螳螂", "英雄螳螂区尚未开放"),
                                   ("UnlockOneByOneDialog", "mUnlockTxt", "集市", "集市单挑尚未开放")):
        notice = popup(cls, {"class": cls, field: "Panel/Unlock"}, (800, 560), title, [
            node("Des", (0, 70), (700, 70), [text(des, 38)]),
            node("Unlock", (0, -20), (700, 70), [text("通关后解锁", 40, "#C0305AFF")]),
            eggart.label_button("Ok", (0, -170), (300, 100), "ok", "确定")])
        write_json("Dialog/%s/%s.prefab" % (cls, cls), notice)


WIND_ATLAS = "SpriteAtlas/dialog_windfalloffortune"
WIND_RES = "Dialog/WindfallOfFortune/Image/"


def write_offer_art():
    """The box pictures of gold and of diamonds."""
    box = {"img_tjhc_peitu": svg(300, 240, '<ellipse cx="150" cy="200" rx="130" ry="30" fill="#00000030"/>'
                                           + "".join('<ellipse cx="%d" cy="%d" rx="44" ry="18" fill="#F0C040" stroke="#A07010" stroke-width="5"/>' % (x, y)
                                                     for x, y in ((100, 190), (200, 190), (150, 160), (110, 130), (190, 130), (150, 100)))),
           "img_tjhc_peitu 1": svg(300, 240, '<ellipse cx="150" cy="200" rx="130" ry="30" fill="#00000030"/>'
                                             + "".join('<path d="M%d %d l30 -30 l30 30 l-30 40 Z" fill="#6AD0FF" stroke="#2A70B0" stroke-width="5"/>' % (x, y)
                                                       for x, y in ((60, 180), (180, 180), (120, 130), (120, 190))))}
    write_named_atlas(WIND_ATLAS, box)


def write_offer_dialogs():
    crazy = popup("CrazyMutationDialog", {"class": "CrazyMutationDialog", "mQualityImg": "Panel/Fire", "mDesTxt": "Panel/Des",
                                          "mDownTimeTxt": "Panel/Time/Value", "mAddDownTimeTxt": "Panel/Ads/Add"}, (900, 820), "疯狂变异", [
        node("Fire", (0, 200), (120, 140), [image(RES + "img_zhujiemian_huo.png")]),
        node("Des", (0, 80), (760, 100), [text("繁育助手生效期间，新产的虫卵孵化时间减半", 34)]),
        node("Time", (0, -20), (600, 60), [], [node("Label", (-110, 0), (240, 60), [text("剩余时间：", 34, BROWN, "MiddleRight")]),
                                               node("Value", (100, 0), (200, 60), [text("00:00:00", 36, "#C0305AFF", "MiddleLeft")])]),
        eggart.label_button("Ads", (0, -180), (360, 120), "Ads", "观看广告", children=[
            node("Add", (0, -90), (300, 50), [text("+0分钟", 34, "#5A8A30FF")])]),
        eggart.label_button("Close", (380, 340), (90, 90), "Close", "X", "Common/ImageBest/btn_tongyong_anniu5.png")])
    write_json("Dialog/CrazyMutationDialog/CrazyMutationDialog.prefab", crazy)
    wind = popup("WindfallOfFortuneDialog", {"class": "WindfallOfFortuneDialog", "mGoodsItem": "UI/Main/GoodsItem.prefab",
                                              "content": "Panel/Rewards", "mAdNum": "Panel/Milestone/Value",
                                              "mGoodsImage": "Panel/Picture"}, (900, 900), "天降横财", [
        node("Picture", (0, 180), (300, 240), [image(WIND_RES + "img_tjhc_peitu.png")]),
        node("Rewards", (0, -20), (600, 200), [{"class": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}]),
        node("Milestone", (0, -150), (700, 50), [], [node("Before", (-170, 0), (140, 50), [text("再领取", 30, "#8A7A60FF", "MiddleRight")]),
                                                     node("Value", (-70, 0), (60, 50), [text("0", 32, "#C0305AFF")]),
                                                     node("After", (90, 0), (260, 50), [text("次可获得螳螂奖励", 30, "#8A7A60FF", "MiddleLeft")])]),
        node("Get", (0, -280), (360, 120), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True), button("", "GetGoodsButtonClick")],
             [node("Caption", (0, 0), (360, 120), [text("观看广告领取", 38, WHITE)])]),
        node("Close", (380, 380), (90, 90), [image("Common/ImageBest/btn_tongyong_anniu5.png", raycast=True), button("", "CloseButtonClick")],
             [node("Caption", (0, 0), (90, 90), [text("X", 38, WHITE)])])])
    write_json("Dialog/WindfallOfFortune/WindfallOfFortuneDialog.prefab", wind)


def write_gm_dialog():
    """The testers' list with its prop and hero cells, time buttons and nine save slots."""
    prop_cell = {"name": "GMPropItem", "rect": {"position": [0, 0], "size": [150, 150]},
                 "components": [{"class": "GMpropItemCtrl", "mGoodsItem": "Cell"}],
                 "children": [{"template": "UI/Main/GoodsItem.prefab", "name": "Cell", "rect": {"position": [0, 0], "size": [150, 150]}},
                              node("Press", (0, 0), (150, 150), [image(color="#00000000", raycast=True), button("", target="", component="GMpropItemCtrl")])]}
    write_json("Dialog/GMTool/GMPropItem.prefab", prop_cell)
    hero_cell = node("GMHeroMantisItem", (0, 0), (200, 70), [{"class": "GMHeroMantisItemCtrl", "mMantisName": "Name"},
                                                              image(color="#E8D8B0FF", raycast=True), button("", target="", component="GMHeroMantisItemCtrl")],
                     [node("Name", (0, 0), (190, 60), [text("", 28)])])
    write_json("Dialog/GMTool/GMHeroMantisItem.prefab", hero_cell)
    slots = []
    for n in range(1, 10):
        y = 60 - (n - 1) * 80
        slots.append(node("Slot%d" % n, (0, y), (900, 70), [], [
            node("Input", (-160, 0), (480, 64), [image(color="#FFF8E8FF", raycast=True),
                                                  {"class": "InputField", "textComponent": "Panel/Slots/Slot%d/Input/Text" % n}],
                 [node("Text", (0, 0), (460, 60), [text("", 28, BROWN, "MiddleLeft")])]),
            node("Save", (180, 0), (150, 64), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True), button(str(n), "AddSaveKey")],
                 [node("Caption", (0, 0), (150, 64), [text("存档%d" % n, 26, WHITE)])]),
            node("Erase", (350, 0), (150, 64), [image("Common/ImageBest/btn_tongyong_anniu5.png", raycast=True), button(str(n), "RemoveSaveKey")],
                 [node("Caption", (0, 0), (150, 64), [text("清除", 26, WHITE)])])]))
    grid = {"class": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [10, 10], "childAlignment": "UpperCenter"}
    times = [node(p, (-330 + i * 220, 0), (200, 70), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True), button(p, "AddGMTime")],
                  [node("Caption", (0, 0), (200, 70), [text(c, 28, WHITE)])])
             for i, (p, c) in enumerate((("addTime1", "+1分钟"), ("addTime10", "+10分钟"), ("addTime60", "+1小时"), ("addTimeDay", "+1天")))]
    fields = {"class": "GMPropsListDialog", "mPropsItem": "Dialog/GMTool/GMPropItem.prefab", "mPropsItemRoot": "Panel/Props",
              "mHeroMantisItem": "Dialog/GMTool/GMHeroMantisItem.prefab", "mHeroMantisItemRoot": "Panel/Heroes",
              "mOffTimeText": "Panel/Time/Value", "mInputFields": ["Panel/Slots/Slot%d/Input" % n for n in range(1, 10)]}
    dialog = popup("GMPropsListDialog", fields, (1000, 1760), "GM工具", [
        node("Props", (0, 560), (960, 480), [grid]),
        node("Heroes", (0, 250), (960, 160), [dict(grid, cellSize=[200, 70])]),
        node("Time", (0, 130), (960, 80), [], [node("Value", (-380, 0), (180, 60), [text("00:00:00", 30)])] + times),
        node("Slots", (0, -300), (960, 720), [], slots),
        eggart.label_button("Close", (430, 810), (90, 90), "close", "X", "Common/ImageBest/btn_tongyong_anniu5.png")])
    write_json("Dialog/GMTool/GMPropsListDialog.prefab", dialog)


def write_test_scene():
    """The testers' scene widget: three buttons over a plain backdrop, drawn below the dialogs."""
    buttons = [eggart.label_button(name, (0, 200 - i * 200), (480, 130), arg, caption)
               for i, (name, arg, caption) in enumerate((("OpenDialog", "openDialog", "添加延迟UI"),
                                                         ("MyMantis", "myMantis", "我的螳螂"),
                                                         ("Close", "close", "返回主场景")))]
    scene = {"name": "TestSceneDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "components": [{"class": "Canvas", "sortingOrder": -10}, {"class": "TestSceneDialog"}],
             "children": [node("Backdrop", (0, 0), (0, 0), [image(color="#3A2A18FF")], rect={"anchorMin": [0, 0], "anchorMax": [1, 1]}),
                          node("Title", (0, 600), (800, 100), [text("GM测试场景", 60, WHITE)])] + buttons}
    write_json("Dialog/GMTool/TestSceneDialog.prefab", scene)


def write_hang_up_dialog():
    fields = {"class": "HangUpDialog", "mRemainTxt": "Panel/Remain", "mDownTimeTxt": "Panel/Time/Value",
              "mGoodItemPrefab": "UI/Main/GoodsItem.prefab", "mRewardParentTran": "Panel/Rewards", "mAdsObject": "Panel/MultGet"}
    layout = {"class": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}
    dialog = popup("HangUpDialog", fields, (900, 900), "挂机奖励", [
        node("Time", (0, 270), (600, 70), [], [node("Label", (-120, 0), (260, 60), [text("已累计：", 36, BROWN, "MiddleRight")]),
                                               node("Value", (110, 0), (220, 60), [text("00:00:00", 38, "#C0305AFF", "MiddleLeft")])]),
        node("Remain", (0, 200), (760, 50), [text("*最多累计离线0小时奖励*", 30, "#8A7A60FF")]),
        node("Rewards", (0, 20), (800, 220), [layout]),
        eggart.label_button("OneGet", (-190, -250), (300, 110), "OneGet", "领取", "Common/ImageBest/btn_tongyong_anniu5.png"),
        eggart.label_button("MultGet", (190, -250), (300, 110), "MultGet", "双倍领取"),
        eggart.label_button("Close", (380, 380), (90, 90), "Close", "X", "Common/ImageBest/btn_tongyong_anniu5.png")])
    write_json("Dialog/HangUpDialog/HangUpDialog.prefab", dialog)


# ---- statue, main quest and hero area -------------------------------------------------------------

EXTRA_ATLAS = "SpriteAtlas/ui_hudextra"
EXTRA = "UI/HudExtra/Res/"
QUEST_HAND = "UI/HudExtra/QuestHand.controller"
# The statue's tap area covers the farm's statue (its size in world units × 80 canvas units).
STATUE_TAP = (192, 272)
QUEST_BAR = (440, 26)


def write_extra_atlas():
    sprites = {"img_renwu_di": svg(640, 110, '<rect x="3" y="3" width="634" height="104" rx="26" fill="#3A2A18C8" stroke="#C89850" stroke-width="5"/>'),
               "img_renwu_tubiao": svg(80, 80, '<rect x="14" y="8" width="52" height="64" rx="6" fill="#F7E6C0" stroke="#8A6A40" stroke-width="5"/>'
                                               '<path d="M24 26 H56 M24 40 H56 M24 54 H46" stroke="#8A6A40" stroke-width="5"/>'),
               "img_renwu_jindu_di": svg(440, 26, '<rect x="1" y="1" width="438" height="24" rx="12" fill="#00000090" stroke="#6A5030" stroke-width="2"/>'),
               "img_renwu_jindu": svg(440, 26, '<rect x="0" y="0" width="440" height="26" rx="13" fill="#8FD45A"/>'
                                               '<rect x="8" y="4" width="424" height="7" rx="3" fill="#FFFFFF70"/>'),
               "img_renwu_wancheng": svg(96, 64, '<rect x="4" y="4" width="88" height="56" rx="12" fill="#F03030" stroke="#FFFFFF" stroke-width="4"/>'
                                                 '<text x="48" y="44" font-size="28" text-anchor="middle" fill="#FFFFFF" font-weight="bold">完成</text>'),
               "btn_yingxiong_fanhui": svg(150, 100, '<rect x="4" y="4" width="142" height="92" rx="24" fill="#6A8AC0" stroke="#2A3A60" stroke-width="6"/>'
                                                     '<path d="M34 50 L66 24 L66 40 H112 V60 H66 V76 Z" fill="#FFFFFF"/>'),
               "btn_yingxiong_liebiao": svg(150, 150, '<circle cx="75" cy="75" r="68" fill="#E0A030" stroke="#6A4010" stroke-width="6"/>'
                                                      '<rect x="40" y="44" width="70" height="12" rx="5" fill="#FFFFFF"/>'
                                                      '<rect x="40" y="70" width="70" height="12" rx="5" fill="#FFFFFF"/>'
                                                      '<rect x="40" y="96" width="70" height="12" rx="5" fill="#FFFFFF"/>'),
               "img_yingxiong_chongjian": svg(300, 70, '<rect x="3" y="3" width="294" height="64" rx="32" fill="#000000A0" stroke="#D9B8F0" stroke-width="4"/>'
                                                       '<ellipse cx="40" cy="35" rx="18" ry="26" fill="#D9B8F0" stroke="#7A5A9A" stroke-width="4"/>')}
    write_named_atlas(EXTRA_ATLAS, sprites)
    # The hint hand taps in a loop: it shrinks a little over each 0.8 s and starts again.
    write_json(QUEST_HAND, {"default": "ClickLoop",
                            "states": [{"name": "ClickLoop", "length": 0.8, "loop": True, "scale": 0.85}]})


def statue_widget():
    """The tap area over the farm's statue (pinned at start) with the handbook's red dot, and the
    picture of a won shard, which flies into its slot."""
    tap = node("Click", (0, 0), STATUE_TAP, [image(color="#00000000", raycast=True),
                                             button("StatusClick", target="Statue", component="StatueCtr")],
               [red_dot("Statue/Click", 5, (80, 120))])
    flying = node("Flying", (0, 200), (90, 90), [image("Common/ImageRes/Props/Icon_Shard_1_1.png")], active=False)
    return node("Statue", (0, 0), (0, 0), [{"class": "StatueCtr", "mStatueClickObj": "Statue/Click", "mStatueImg": "Statue/Flying"}],
                [tap, flying], rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})


def quest_bar(size, value_size):
    """A bar whose fill grows from the left, with its progress text over it."""
    w, h = size
    return node("Bar", (0, 0), size, [image(EXTRA + "img_renwu_jindu_di.png")], [
        node("Fill", (0, 0), size, [image(EXTRA + "img_renwu_jindu.png")],
             rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}),
        node("Value", (0, 0), (w, h + 10), [text("0/1", value_size, WHITE)])])


def main_quest_widget():
    fields = {"class": "MainQuest", "_QuestDes": "MainQuest/Des", "_QuestNum": "MainQuest/Bar/Value",
              "_Progress": "MainQuest/Bar/Fill", "_Complete": "MainQuest/Complete", "mGuideAnimator": "MainQuest/Hand"}
    bar = quest_bar(QUEST_BAR, 22)
    bar["rect"]["position"] = [-10, -24]
    hand = node("Hand", (240, -40), (110, 140), [image("UI/Guide/hand.svg"), {"class": "Animator", "controller": QUEST_HAND}],
                active=False)
    return node("MainQuest", (0, -640), (640, 110), [fields, image(EXTRA + "img_renwu_di.png", raycast=True),
                                                     button("", target="MainQuest", component="MainQuest")], [
        node("Icon", (-270, 0), (80, 80), [image(EXTRA + "img_renwu_tubiao.png")]),
        node("Des", (-10, 20), (440, 44), [text("", 30, WHITE, "MiddleLeft")]),
        bar,
        node("Complete", (262, 0), (96, 64), [image(EXTRA + "img_renwu_wancheng.png")], active=False),
        hand])


def hero_controls():
    """The hero area's way back, its hero list, and the cocoon's label with its red dot."""
    path = "Hero/Controls"
    def hero_button(name, arg, pos, size, sprite, caption):
        return node(name, pos, size, [image(EXTRA + sprite, raycast=True), button(arg, target=path, component="HeroMantisSceneUICtr")],
                    [node("Caption", (0, -size[1] / 2 - 22), (200, 40), [text(caption, 28, WHITE)])])
    cocoon = node("GetMantis", (0, -180), (300, 70), [image(EXTRA + "img_yingxiong_chongjian.png", raycast=True),
                                                     button("GetMantis", target=path, component="HeroMantisSceneUICtr")],
                  [node("Caption", (20, 0), (220, 60), [text("神秘虫茧", 32, WHITE)]),
                   red_dot(path + "/GetMantis", 13, (140, 28))])
    return node("Controls", (0, 0), (0, 0), [{"class": "HeroMantisSceneUICtr", "mCloseHideObj": path + "/Close",
                                             "mLieBiaoHideObj": path + "/LieBiao"}], [
        hero_button("Close", "Close", (-420, 690), (150, 100), "btn_yingxiong_fanhui.png", "返回"),
        hero_button("LieBiao", "HeroMantisDialog", (-420, 500), (150, 150), "btn_yingxiong_liebiao.png", "英雄列表"),
        cocoon], rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})


def write_main_quest_dialog():
    fields = {"class": "MainQuestDialog", "_QuestDes": "Panel/Des", "_QuestProgress": "Panel/Bar/Value",
              "_Progress": "Panel/Bar/Fill", "_ReceiveButton": "Panel/Receive", "_GoButton": "Panel/Go",
              "_PropPrefab": "UI/Main/GoodsItem.prefab", "_PrfabParent": "Panel/Rewards"}
    bar = quest_bar((600, 40), 28)
    bar["rect"]["position"] = [0, -110]
    dialog = popup("MainQuestDialog", fields, (900, 860), "主线任务", [
        node("Des", (0, 250), (780, 80), [text("", 38)]),
        node("RewardTitle", (0, 170), (400, 50), [text("任务奖励", 32, "#8A7A60FF")]),
        node("Rewards", (0, 50), (700, 160), [{"class": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}]),
        bar,
        eggart.label_button("Go", (0, -260), (320, 110), "Go", "前往"),
        eggart.label_button("Receive", (0, -260), (320, 110), "Receive", "领取"),
        eggart.label_button("Close", (380, 360), (90, 90), "close", "X", "Common/ImageBest/btn_tongyong_anniu5.png")])
    write_json("Dialog/MainQuest/MainQuestDialog.prefab", dialog)


if __name__ == "__main__":
    write_gm_dialog()
    write_test_scene()
    write_offer_art()
    write_offer_dialogs()
    write_hang_up_dialog()
    write_setting_atlas()
    write_setting_dialog()
    write_small_dialogs()
    write_atlas()
    write_egg_skeleton()
    write_extra_atlas()
    write_main_quest_dialog()
    write_hud()
