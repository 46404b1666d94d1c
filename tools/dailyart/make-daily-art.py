#!/usr/bin/env python3
"""Writes the daily features' art and templates: the sign-in page with its day cell (the preview
pictures of every prop kind a sign-in day gives, the day labels, the cell, its frame and claimed
mark in the dialog_signin atlas), the seven-day challenge with its tabs, task row and
milestones (dialog_sevenchallenge atlas), the environment upgrades with their row, tabs,
attribute icons and level-up effect (dialog_environmentalup atlas; the tab, ad-mark buttons and the
cost props' upgrade icons join the shared common atlases), the achievements with their row, the shell game with its bowl, bowl skeleton, table,
host and start sprites (added to the dialog_sanyuanguidongdialog atlas), and the hero draw with its help
popup (ad marks, cocoon and panel in the dialog_drawcarddialog atlas). Run from the repository root,
then rebuild the asset index:
    python3 tools/dailyart/make-daily-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import csv
import json
import importlib.util
import os

# The egg screens' script lends its file and template helpers.
_spec = importlib.util.spec_from_file_location("eggart", os.path.join(os.path.dirname(__file__), "../eggart/make-egg-art.py"))
eggart = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(eggart)
ROOT, write, write_json, svg = eggart.ROOT, eggart.write, eggart.write_json, eggart.svg
node, image, text, button, mask, label_button = (eggart.node, eggart.image, eggart.text, eggart.button, eggart.mask,
                                                 eggart.label_button)
BROWN, CREAM = eggart.BROWN, eggart.CREAM
SIGN = "Dialog/SignIn"
SIGN_RES = SIGN + "/Res/"
SIGN_ATLAS = "SpriteAtlas/dialog_signin"
ACHIEVE = "Dialog/Achievement"
SEVEN = "Dialog/SevenChallenge"
SEVEN_RES = SEVEN + "/Res/"
SEVEN_ATLAS = "SpriteAtlas/dialog_sevenchallenge"
ENV = "Dialog/EnvironmentalUP"
ENV_ATLAS = "SpriteAtlas/dialog_environmentalup"
ENV_EFFECT = ENV + "/Spine/UpLevel"
PAGE_STEMS = [("shouyi", "收益"), ("zhandou", "战斗"), ("chongwu", "宠物"), ("qita", "其他")]
# The attribute icon of each upgrade type: a colour and a mark.
ATTRIBUTE_LOOKS = {1: ("#E05A5A", "血"), 2: ("#E0903A", "攻"), 3: ("#5A8AE0", "兵"), 4: ("#E8C03A", "售"),
                   5: ("#8A6AD8", "时"), 6: ("#6AC46A", "育"), 7: ("#8A5A2A", "洞"), 8: ("#C05A3A", "驱"),
                   9: ("#3A6A9A", "仙"), 10: ("#9AA05A", "蜗"), 11: ("#D8A05A", "食"), 12: ("#5AB89A", "恢"),
                   13: ("#F2C14E", "金"), 14: ("#E07AA0", "蛋"), 15: ("#B07AE0", "蝶"), 16: ("#E04A4A", "瓢"),
                   17: ("#6A9A4A", "蝉")}
SHELL = "Dialog/SanYuanGuiDongDialog"
SHELL_RES = SHELL + "/Res/"
SHELL_ATLAS = "SpriteAtlas/dialog_sanyuanguidongdialog"
BOWL = SHELL + "/Spine/Wan"
DRAW = "Dialog/DrawCardDialog"
DRAW_RES = DRAW + "/Res/"
DRAW_ATLAS = "SpriteAtlas/dialog_drawcarddialog"
DAY_NAMES = "七一二三四五六"
# The preview picture of each prop kind: a colour and a short mark.
PROP_LOOKS = {1: ("#F2C14E", "金"), 2: ("#5AB8F0", "钻"), 4: ("#9A6AD8", "魂"), 6: ("#6AC46A", "速"),
              101: ("#E8A83A", "金"), 102: ("#3A98E0", "钻"), 400: ("#D86A6A", "螳")}


def props_by_id():
    with open(os.path.join(ROOT, "Resources/CSV/Prop.csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))[3:]
    return {r[0]: int(r[2]) for r in rows if r}


def sign_in_prop_types():
    with open(os.path.join(ROOT, "Resources/CSV/SignIn.csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))[3:]
    types = props_by_id()
    return sorted({types[r[2]] for r in rows if r and r[1] == "1"})


def prize_svg(colour, mark):
    return svg(260, 260, '<circle cx="130" cy="130" r="120" fill="#FFF3D0" stroke="#C8963C" stroke-width="8"/>'
                         '<rect x="50" y="90" width="160" height="120" rx="16" fill="%s" stroke="#7A5420" stroke-width="6"/>'
                         '<rect x="40" y="70" width="180" height="40" rx="10" fill="%s" stroke="#7A5420" stroke-width="6"/>'
                         '<rect x="118" y="70" width="24" height="140" fill="#FFFFFFB0"/>'
                         '<text x="130" y="190" font-size="56" text-anchor="middle" fill="#5A3A10">%s</text>'
                         % (colour, colour, mark))


def atlas_sprites():
    s = {}
    for kind in sign_in_prop_types():
        colour, mark = PROP_LOOKS.get(kind, ("#C8A070", "奖"))
        s["img_qiandao_%d" % kind] = prize_svg(colour, mark)
    for i, day in enumerate(DAY_NAMES):
        s["txt_qiandao_tian%d" % i] = svg(120, 44, '<rect x="0" y="0" width="120" height="44" rx="22" fill="#8A5A2A"/>'
                                                   '<text x="60" y="32" font-size="28" text-anchor="middle" fill="#FFFFFF">第%s天</text>' % day)
    s["img_qiandao_ge"] = svg(200, 240, '<rect x="4" y="4" width="192" height="232" rx="24" fill="#F7E6C0" stroke="#B98A4A" stroke-width="8"/>'
                                        '<ellipse cx="100" cy="130" rx="70" ry="60" fill="#EAD3A0"/>')
    s["img_qiandao_xuanzhong"] = svg(212, 252, '<rect x="6" y="6" width="200" height="240" rx="26" fill="none" stroke="#FFD23A" stroke-width="12"/>')
    s["img_qiandao_gou"] = svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#3A9A4AD0"/>'
                                         '<path d="M30 62 L52 84 L92 38" stroke="#FFFFFF" stroke-width="14" fill="none" stroke-linecap="round"/>')
    s["img_qiandao_di"] = svg(600, 420, '<ellipse cx="300" cy="360" rx="260" ry="50" fill="#C8A070"/>'
                                        '<circle cx="300" cy="200" r="180" fill="#FFF3D080"/>')
    return s


def draw_sprites():
    ad = '<rect x="4" y="10" width="72" height="52" rx="10" fill="%s"/><path d="M32 22 L54 36 L32 50 Z" fill="#FFFFFF"/>'
    return {
        "img_chouka_guanggao": svg(80, 72, ad % "#4AA8F0"),
        "img_chouka_guanggao2": svg(80, 72, ad % "#8A8A8A"),
        "img_chouka_shenjian": svg(120, 150, '<ellipse cx="60" cy="80" rx="48" ry="64" fill="#E8C060" stroke="#8A5A20" stroke-width="6"/>'
                                             '<path d="M24 60 Q60 80 96 60 M20 92 Q60 112 100 92" stroke="#8A5A20" stroke-width="5" fill="none"/>'
                                             '<ellipse cx="44" cy="48" rx="10" ry="16" fill="#FFF6C0A0"/>'),
        "img_chouka_di": svg(1000, 520, '<rect x="0" y="0" width="1000" height="520" rx="48" fill="#2A1E12D8" stroke="#E8C060" stroke-width="6"/>'),
    }


def seven_sprites():
    s = {}
    for day in range(1, 8):
        for name, colour in (("txt_richang_tianshu%d", "#8A5A2A"), ("txt_richang_tianshuxuan%d", "#FFFFFF")):
            s[name % day] = svg(120, 44, '<text x="60" y="33" font-size="30" text-anchor="middle" fill="%s">第%s天</text>'
                                         % (colour, "一二三四五六七"[day - 1]))
    s["img_richang_qiye1"] = svg(130, 90, '<rect x="4" y="4" width="122" height="82" rx="18" fill="#E8903A" stroke="#8A5020" stroke-width="6"/>')
    s["img_richang_qiye2"] = svg(130, 90, '<rect x="4" y="4" width="122" height="82" rx="18" fill="#F7E6C0" stroke="#B98A4A" stroke-width="6"/>')
    s["img_richang_suo"] = svg(48, 56, '<path d="M12 26 V18 A12 12 0 0 1 36 18 V26" stroke="#6A5A40" stroke-width="6" fill="none"/>'
                                       '<rect x="4" y="24" width="40" height="30" rx="6" fill="#6A5A40"/>')
    s["img_richang_hongdian"] = svg(32, 32, '<circle cx="16" cy="16" r="13" fill="#F04A3A" stroke="#FFFFFF" stroke-width="3"/>')
    s["img_richang_guang"] = svg(170, 170, '<circle cx="85" cy="85" r="80" fill="#FFE27A80"/>')
    s["img_richang_gou"] = svg(80, 80, '<circle cx="40" cy="40" r="36" fill="#3A9A4AD0"/>'
                                       '<path d="M20 42 L34 56 L60 26" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linecap="round"/>')
    return s


def env_sprites():
    s = {}
    for kind, (colour, mark) in ATTRIBUTE_LOOKS.items():
        s["img_shuxing_%d" % kind] = svg(120, 120, '<rect x="6" y="6" width="108" height="108" rx="24" fill="%s" stroke="#5A3A10" stroke-width="6"/>'
                                                   '<text x="60" y="80" font-size="56" text-anchor="middle" fill="#FFFFFF">%s</text>' % (colour, mark))
    for stem, name in PAGE_STEMS:
        s["txt_shengji_%szi" % stem] = svg(120, 50, '<text x="60" y="38" font-size="36" text-anchor="middle" fill="#FFFFFF">%s</text>' % name)
        s["txt_shengji_%szi2" % stem] = svg(120, 50, '<text x="60" y="38" font-size="36" text-anchor="middle" fill="#8A5A2A">%s</text>' % name)
    s["txt_shengji_anniu"] = svg(120, 50, '<text x="60" y="38" font-size="36" text-anchor="middle" fill="#FFFFFF">升级</text>')
    s["img_shengji_suo"] = svg(48, 56, '<path d="M12 26 V18 A12 12 0 0 1 36 18 V26" stroke="#6A5A40" stroke-width="6" fill="none"/>'
                                       '<rect x="4" y="24" width="40" height="30" rx="6" fill="#6A5A40"/>')
    s["img_shengji_hongdian"] = svg(32, 32, '<circle cx="16" cy="16" r="13" fill="#F04A3A" stroke="#FFFFFF" stroke-width="3"/>')
    return s


def button_svg(top, bottom):
    return svg(300, 110, '<rect x="2" y="10" width="296" height="98" rx="40" fill="%s"/>'
                         '<rect x="2" y="2" width="296" height="98" rx="40" fill="%s"/>'
                         '<rect x="20" y="12" width="260" height="30" rx="15" fill="#FFFFFF50"/>' % (bottom, top))


def add_to_atlas(atlas, folder, sprites):
    """Adds sprites to an atlas other screens share, keeping its entries."""
    for name, body in sprites.items():
        write("%s/%s.svg" % (folder, name), body)
    path = os.path.join(ROOT, atlas + ".spriteatlas")
    doc = json.load(open(path, encoding="utf-8"))
    known = {e["name"] for e in doc["sprites"]}
    doc["sprites"] += [{"name": n, "file": "%s/%s.svg" % (folder, n)} for n in sprites if n not in known]
    lines = ['    {"name": "%s", "file": "%s"}' % (e["name"], e["file"]) for e in doc["sprites"]]
    write(atlas + ".spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def write_shared_sprites():
    ad = '<rect x="4" y="4" width="72" height="52" rx="12" fill="%s"/><path d="M30 16 L54 30 L30 44 Z" fill="#FFFFFF"/>'
    add_to_atlas("SpriteAtlas/common_imagebest", "SpriteAtlas/common_imagebest", {
        "btn_tongyong_anniu2": button_svg("#F2A03A", "#B8641E"),
        "btn_tongyong_anniu3": button_svg("#F7E6C0", "#B98A4A"),
        "btn_tongyong_guanggaoniu": svg(80, 60, ad % "#4AA8F0"),
        "btn_tongyong_guanggaoniu2": svg(80, 60, ad % "#8A8A8A")})
    coin = '<circle cx="32" cy="32" r="28" fill="#F2C14E" stroke="#B8862A" stroke-width="5"/><text x="32" y="44" font-size="30" text-anchor="middle" fill="#8A5A10">%s</text>'
    props = {}
    for prop in cost_props():
        props["UpIcon_" + prop] = svg(64, 64, coin % {"Gold": "金", "Diamond": "钻"}.get(prop, "材"))
    add_to_atlas("SpriteAtlas/common_imageres", "SpriteAtlas/common_imageres/Props", props)


def cost_props():
    with open(os.path.join(ROOT, "Resources/CSV/StrengthenLevel.csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))[3:]
    return sorted({p for r in rows if r for p in r[9].split(";") if p})


def write_up_level_effect():
    """Rising sparkles over an upgraded row: 0.6 s, "animation"."""
    write("%s/Sprites/xing.svg" % ENV_EFFECT, svg(60, 60, '<path d="M30 2 L37 23 L58 30 L37 37 L30 58 L23 37 L2 30 L23 23 Z" fill="#FFE27A"/>'))
    write("%s/Sprites/quan.svg" % ENV_EFFECT, svg(200, 200, '<circle cx="100" cy="100" r="90" fill="none" stroke="#FFE27A" stroke-width="12" opacity="0.8"/>'))
    bones = [{"name": "root"}, {"name": "quan", "parent": "root", "x": 0.0, "y": 0.0},
             {"name": "xing", "parent": "root", "x": 0.0, "y": 0.0}]
    slots = [{"name": "quan", "bone": "quan", "attachment": "quan", "attachments": ["quan"]},
             {"name": "xing", "bone": "xing", "attachment": "xing", "attachments": ["xing"]}]
    regions = {"quan": eggart.region(ENV_EFFECT, "quan", 200.0, 200.0), "xing": eggart.region(ENV_EFFECT, "xing", 60.0, 60.0)}
    animation = {"name": "animation", "duration": 0.6, "bones": {
        "quan": {"scale": eggart.keys([(0.0, 0.2), (0.4, 1.2), (0.6, 0.0)], "scale")},
        "xing": {"translate": eggart.keys([(0.0, (0, 0)), (0.6, (0, 80))], "translate"),
                 "scale": eggart.keys([(0.0, 1.0), (0.5, 1.4), (0.6, 0.0)], "scale")}}}
    write_json(ENV_EFFECT + "/UpLevel.json", {"bones": bones, "slots": slots, "regions": regions, "animations": [animation]})
    write_json(ENV + "/UpLevelEffect.prefab", {"rect": {"size": [200, 200]}, "components": [
        {"class": "SkeletonAnimation", "skeleton": ENV_EFFECT + "/UpLevel.json"},
        {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}]})


def write_one_atlas(atlas, sprites):
    for name, body in sprites.items():
        write("%s/%s.svg" % (atlas, name), body)
    lines = ['    {"name": "%s", "file": "%s/%s.svg"}' % (n, atlas, n) for n in sprites]
    write(atlas + ".spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def write_atlas():
    write_one_atlas(SIGN_ATLAS, atlas_sprites())
    write_one_atlas(DRAW_ATLAS, draw_sprites())
    write_one_atlas(SEVEN_ATLAS, seven_sprites())
    write_one_atlas(ENV_ATLAS, env_sprites())
    write_shared_sprites()
    add_to_atlas(SHELL_ATLAS, SHELL_ATLAS, shell_sprites())


def close_button(pos, handler="ButtonClick"):
    return node("CloseBtn", pos, (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close", handler)],
                [node("X", (0, 0), (80, 80), [text("×", 48, "#FFFFFFFF")])])


def scroll_list(pos, size, spacing):
    """A vertical list "Panel/Scroll/Content" whose rows are laid out top down."""
    return node("Scroll", pos, size, [{"class": "Mask"},
                                      {"class": "ScrollRect", "content": "Panel/Scroll/Content", "horizontal": False,
                                       "vertical": True, "movementType": 2},
                                      image(color="#00000001", raycast=True)], [
        node("Content", (0, 0), (size[0], 0), [{"class": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter"}],
             rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]})])


def write_sign_in_templates():
    cell = {"rect": {"size": [200, 240]},
            "components": [{"class": "SignInItem", "_ItemBG": "BG", "_ItemChoose": "Choose", "_ItemIcon": "Icon",
                            "_ItemIndexIcon": "Day", "_ItemCount": "Count", "_LightFrame": "Frame", "spineRoot": "Portrait"},
                           image(color="#00000000", raycast=True), button("Cell", component="SignInItem")],
            "children": [node("BG", (0, 0), (200, 240), [image(SIGN_RES + "img_qiandao_ge.png")]),
                         node("Day", (0, 94), (120, 44), [image(SIGN_RES + "txt_qiandao_tian1.png")]),
                         node("Icon", (0, 10), (120, 120), [image("Common/ImageRes/Props/Icon_Gold.png")]),
                         {"template": "UI/Mantis/MantisUIRoot.prefab", "name": "Portrait", "active": False,
                          "rect": {"position": [0, 10], "size": [560, 360]}, "transform": {"scale": [0.3, 0.3, 1]}},
                         node("Count", (0, -84), (180, 44), [text("0", 30, BROWN)]),
                         node("Choose", (0, 0), (120, 120), [image(SIGN_RES + "img_qiandao_gou.png")], active=False),
                         node("Frame", (0, 0), (212, 252), [image(SIGN_RES + "img_qiandao_xuanzhong.png")], active=False)]}
    write_json(SIGN + "/SignInItem.prefab", cell)
    spots = [(-330, 60), (-110, 60), (110, 60), (330, 60), (-220, -200), (0, -200), (220, -200)]
    cells = [{"template": SIGN + "/SignInItem.prefab", "name": "Day%d" % (i + 1),
              "rect": {"position": list(p), "size": [200, 240]}} for i, p in enumerate(spots)]
    preview = node("Preview", (0, 330), (900, 440), [], [
        node("Stand", (0, 0), (600, 420), [image(SIGN_RES + "img_qiandao_di.png")]),
        node("RewardIcon", (0, 10), (260, 260), [image(SIGN_RES + "img_qiandao_400.png")]),
        {"template": "UI/Mantis/MantisSpineRoot.prefab", "name": "Spine", "active": False,
         "rect": {"position": [0, 40], "size": [320, 260]}},
        node("NameGroup", (0, 200), (600, 60), [], [
            node("Name", (0, 0), (360, 60), [text("", 40, BROWN)]),
            node("Quality", (-240, 0), (120, 50), [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")]),
            node("Kind", (240, 0), (60, 60), [image("Common/ImageRes/MantisQuality/img_liebiao_1.png")])], active=False),
        node("MantisTip", (0, -190), (800, 50), [text("连续签到14天，领取稀有螳螂", 32, "#C0305AFF")], active=False),
        node("PropTip", (0, -190), (800, 50), [text("连续签到7天，领取丰厚奖励", 32, "#C0305AFF")], active=False),
    ])
    fields = {"class": "SignInDialog", "_SignInItems": ["Panel/Cells/Day%d" % (i + 1) for i in range(7)],
              "_SignInMantiName": "Panel/Preview/NameGroup/Name", "_MantiQulity": "Panel/Preview/NameGroup/Quality",
              "_MantiKind": "Panel/Preview/NameGroup/Kind", "_RewardIcon": "Panel/Preview/RewardIcon",
              "_RewardSpineRoot": "Panel/Preview/Spine", "_MantisTip": "Panel/Preview/MantisTip",
              "_PropTip": "Panel/Preview/PropTip"}
    panel = node("Panel", (0, 0), (1000, 1400), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 640), (600, 80), [text("每日签到", 50)]),
        preview,
        node("Cells", (0, -100), (1000, 1), [], cells),
        node("Hint", (0, -600), (800, 50), [text("每天登录都可签到领取奖励", 30, "#6A5A40FF")]),
        close_button((440, 640)),
    ])
    root = {"name": "SignInDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields], "children": [mask(), panel]}
    write_json(SIGN + "/SignInDialog.prefab", root)


def write_achievement_templates():
    row = {"rect": {"size": [900, 180]},
           "components": [{"class": "AchievementItem", "mTaskDes": "Des", "mGoodsItem": "Reward", "mFillAmountRT": "Bar/Fill",
                           "PassNum": "Bar/Num", "mToFinishButton": "ToFinish", "mGetRewardButton": "GetReward",
                           "mFinishObject": "Finish"}],
           "children": [node("BG", (0, 0), (900, 180), [image(color="#F7E6C0FF")]),
                        {"template": "UI/Main/GoodsItem.prefab", "name": "Reward", "rect": {"position": [-370, 0], "size": [120, 120]}},
                        node("Des", (-60, 40), (460, 50), [text("", 32, BROWN, "MiddleLeft")]),
                        node("Bar", (-60, -30), (460, 36), [image(color="#5A4526FF")], [
                            node("Fill", (2, 0), (456, 28), [image(color="#8FD45AFF")],
                                 rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}),
                            node("Num", (0, 0), (300, 36), [text("0/0", 26, "#FFFFFFFF")])]),
                        node("ToFinish", (330, 0), (200, 90), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                               button("toFinish", component="AchievementItem")],
                             [node("Caption", (0, 0), (200, 90), [text("前往", 36, "#FFFFFFFF")])], active=False),
                        node("GetReward", (330, 0), (200, 90), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                                button("getReward", component="AchievementItem")],
                             [node("Caption", (0, 0), (200, 90), [text("领取", 36, "#FFFFFFFF")])], active=False),
                        node("Finish", (330, 0), (200, 90), [text("已完成", 36, "#5A8A30FF")], active=False)]}
    write_json(ACHIEVE + "/AchievementItem.prefab", row)
    fields = {"class": "AchievementDialog", "mAchievementItem": ACHIEVE + "/AchievementItem.prefab",
              "mConteneTransform": "Panel/Scroll/Content"}
    scroll = scroll_list((0, -40), (940, 1180), 16)
    panel = node("Panel", (0, 0), (1000, 1400), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 640), (600, 80), [text("成就", 50)]),
        scroll,
        close_button((440, 640), "CloseButtonClick"),
    ])
    root = {"name": "AchievementDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields], "children": [mask(), panel]}
    write_json(ACHIEVE + "/AchievementDialog.prefab", root)


def write_seven_templates():
    cells = [{"template": "UI/Main/GoodsItem.prefab", "name": "Reward%d" % i,
              "rect": {"position": [-10 + 110 * i, 0], "size": [120, 120]}, "transform": {"scale": [0.8, 0.8, 1]}}
             for i in range(3)]
    row = {"rect": {"size": [900, 150]},
           "components": [{"class": "SevenDayTaskItem", "mDesTxt": "Des", "mCountTxt": "Bar/Num", "mFillRectTran": "Bar/Fill",
                           "mMaxFillWidth": 228, "mGoodItems": ["Rewards/Reward%d" % i for i in range(3)],
                           "mToFinishObj": "ToFinished", "mGetRewardObj": "GetReward", "mFinishedObj": "Finished"}],
           "children": [node("BG", (0, 0), (900, 150), [image(color="#F7E6C0FF")]),
                        node("Des", (-250, 35), (380, 50), [text("", 30, BROWN, "MiddleLeft")]),
                        node("Bar", (-320, -30), (232, 30), [image(color="#5A4526FF")], [
                            node("Fill", (2, 0), (228, 24), [image(color="#8FD45AFF")],
                                 rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}),
                            node("Num", (0, 0), (228, 30), [text("0/0", 24, "#FFFFFFFF")])]),
                        node("Rewards", (0, 0), (1, 1), [], cells),
                        node("ToFinished", (350, 0), (170, 80), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                                  button("ToFinished", component="SevenDayTaskItem")],
                             [node("Caption", (0, 0), (170, 80), [text("前往", 34, "#FFFFFFFF")])], active=False),
                        node("GetReward", (350, 0), (170, 80), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                                 button("GetReward", component="SevenDayTaskItem")],
                             [node("Caption", (0, 0), (170, 80), [text("领取", 34, "#FFFFFFFF")])], active=False),
                        node("Finished", (350, 0), (170, 80), [text("已领取", 34, "#5A8A30FF")], active=False)]}
    write_json(SEVEN + "/SevenDayTaskItem.prefab", row)
    tabs = []
    for day in range(1, 8):
        tab = "Panel/Tabs/Day%d" % day
        tabs.append(node("Day%d" % day, (-390 + 130 * (day - 1), 0), (130, 90),
                         [{"class": "DayTabItem", "mDayId": day, "mDayIconImg": tab + "/Label", "mBgImg": tab,
                           "mLockObj": tab + "/Lock", "mRedObj": tab + "/Red"},
                          image(SEVEN_RES + "img_richang_qiye2.png", raycast=True),
                          button("Tab", target=tab, component="DayTabItem")], [
            node("Label", (0, 0), (120, 44), [image(SEVEN_RES + "txt_richang_tianshu%d.png" % day)]),
            node("Lock", (52, 30), (36, 42), [image(SEVEN_RES + "img_richang_suo.png")], active=False),
            node("Red", (52, 34), (32, 32), [image(SEVEN_RES + "img_richang_hongdian.png")], active=False)]))
    milestones = []
    for i in range(4):
        path = "Panel/Points/Reward%d" % i
        milestones.append(node("Reward%d" % i, (-300 + 200 * i, 40), (170, 200),
                               [{"class": "SevenRewardItem", "mGoodItem": path + "/Goods", "mProcessTxt": path + "/Need",
                                 "mGetSignObj": path + "/Got", "mMaskObj": path + "/Mask", "mRedObj": path + "/Red",
                                 "mLight2Obj": path + "/Light"},
                                image(color="#00000000", raycast=True), button("Reward", target=path, component="SevenRewardItem")], [
            node("Light", (0, 20), (170, 170), [image(SEVEN_RES + "img_richang_guang.png")], active=False),
            {"template": "UI/Main/GoodsItem.prefab", "name": "Goods", "rect": {"position": [0, 20], "size": [120, 120]}},
            node("Mask", (0, 20), (120, 120), [image(color="#00000080")], active=False),
            node("Got", (0, 20), (80, 80), [image(SEVEN_RES + "img_richang_gou.png")], active=False),
            node("Red", (55, 75), (32, 32), [image(SEVEN_RES + "img_richang_hongdian.png")], active=False),
            node("Need", (0, -70), (170, 40), [text("0", 28, BROWN)])]))
    fields = {"class": "SevenDayTaskDialog", "mDayTabItems": ["Panel/Tabs/Day%d" % d for d in range(1, 8)],
              "mFillRectTran": "Panel/Points/Bar/Fill", "mMaxFillWidth": 399, "mCurProcessTxt": "Panel/Points/Value",
              "mSevenRewardItems": ["Panel/Points/Reward%d" % i for i in range(4)],
              "mTaskItemPrefabObj": SEVEN + "/SevenDayTaskItem.prefab", "mContentTran": "Panel/Scroll/Content",
              "mGenerateCount": 6}
    points = node("Points", (0, 400), (960, 320), [], [
        node("Label", (-300, -110), (200, 40), [text("当前积分", 30, BROWN)]),
        node("Value", (-160, -110), (100, 40), [text("0", 32, "#C0305AFF")]),
        node("Bar", (120, -110), (403, 30), [image(color="#5A4526FF")], [
            node("Fill", (2, 0), (399, 24), [image(color="#F2C14EFF")],
                 rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]})])] + milestones)
    scroll = scroll_list((0, -300), (940, 860), 12)
    panel = node("Panel", (0, 0), (1000, 1640), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 760), (600, 80), [text("七日挑战", 50)]),
        points,
        node("Tabs", (0, 180), (960, 90), [], tabs),
        scroll,
        close_button((440, 760)),
    ])
    root = {"name": "SevenDayTaskDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields], "children": [mask(), panel]}
    write_json(SEVEN + "/SevenDayTaskDialog.prefab", root)


def write_env_templates():
    res, img = ENV + "/Res/", ENV + "/Image/"
    costs = [node("Cost%d" % i, (-40 + 130 * i, -50), (120, 44), [], [
        node("Icon", (-36, 0), (44, 44), [image("Common/ImageRes/Props/UpIcon_Gold.png")]),
        node("Amount", (40, 0), (90, 44), [text("0", 28, CREAM, "MiddleLeft")])]) for i in range(3)]
    row = {"rect": {"size": [900, 170]},
           "components": [{"class": "EnvironmentalUPItem", "mAdObj": "Button/Ad", "mRedObj": "Button/Red",
                           "_UPAttributeImage": "Icon", "_UPDes": "Name", "_UPLevel": "Level",
                           "_AdditionAttributeDes": "Describe", "_AdditionAttribute": "Effect",
                           "_UPConsumeObj": ["Costs/Cost%d" % i for i in range(3)],
                           "_ConsumeImage": ["Costs/Cost%d/Icon" % i for i in range(3)],
                           "_UPConsume": ["Costs/Cost%d/Amount" % i for i in range(3)],
                           "_UpLevelMax": "Max", "_UPButtonObj": "Button", "_UPButton": "Button",
                           "_UPButton_Text": "Button/Label", "_ConditionText": "Locked/Text", "_ConditionText1": "Condition",
                           "mAnimatorTransform": "Icon"}],
           "children": [node("BG", (0, 0), (900, 170), [image(color="#4A3A2AE6")]),
                        node("Icon", (-370, 0), (120, 120), [image(res + "img_shuxing_1.png")]),
                        node("Name", (-180, 50), (220, 50), [text("", 34, "#F7E6C0FF", "MiddleLeft")]),
                        node("Level", (-20, 50), (120, 50), [text("lv.0", 30, "#FFD23AFF", "MiddleLeft")]),
                        node("Describe", (-150, 5), (280, 40), [text("", 26, CREAM, "MiddleLeft")]),
                        node("Effect", (60, 5), (160, 40), [text("", 30, "#8FD45AFF", "MiddleLeft")]),
                        node("Costs", (-150, 0), (1, 1), [], costs),
                        node("Condition", (-60, -50), (360, 40), [text("", 26, "#FD7469FF", "MiddleLeft")], active=False),
                        node("Locked", (-60, -50), (360, 40), [image(color="#00000060")],
                             [node("Text", (0, 0), (360, 40), [text("", 26, "#FD7469FF")])], active=False),
                        node("Max", (320, 0), (200, 80), [text("已满级", 36, "#FFD23AFF")], active=False),
                        node("Button", (320, 0), (200, 90), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                             button("Up", component="EnvironmentalUPItem")], [
                            node("Label", (0, 0), (120, 50), [image(img + "txt_shengji_anniu.png")]),
                            node("Ad", (-80, 36), (80, 60), [image("Common/ImageBest/btn_tongyong_guanggaoniu.png")], active=False),
                            node("Red", (90, 38), (32, 32), [image(img + "img_shengji_hongdian.png")], active=False)])]}
    write_json(ENV + "/EnvironmentalUPItem.prefab", row)
    tabs = []
    for page, (stem, _) in enumerate(PAGE_STEMS, 1):
        arg = ["payBack", "fight", "mantis", "other"][page - 1]
        tabs.append(node("Tab%d" % page, (-330 + 220 * (page - 1), 0), (200, 90),
                         [image("Common/ImageBest/btn_tongyong_anniu3.png", raycast=True), button(arg)], [
            node("Label", (0, 0), (120, 50), [image(img + "txt_shengji_%szi2.png" % stem)]),
            node("Lock", (0, 0), (200, 90), [image(color="#00000080")],
                 [node("Icon", (0, 0), (48, 56), [image(img + "img_shengji_suo.png")])], active=False),
            node("Red", (88, 38), (32, 32), [image(img + "img_shengji_hongdian.png")], active=False)]))
    fields = {"class": "EnvironmentalUPDialog", "mBgTran": "Panel", "mBgOrigonTran": "Origin",
              "_EnvironmentaPrefab": ENV + "/EnvironmentalUPItem.prefab", "_PrefabTransform": "Panel/Scroll/Content",
              "mSkeletonGraphic": ENV + "/UpLevelEffect.prefab",
              "mButtonImageList": ["Panel/Tabs/Tab%d" % p for p in range(1, 5)],
              "mButtonTextImageList": ["Panel/Tabs/Tab%d/Label" % p for p in range(1, 5)],
              "mUnlockObjs": ["Panel/Tabs/Tab%d/Lock" % p for p in range(1, 5)],
              "mRedObjs": ["Panel/Tabs/Tab%d/Red" % p for p in range(1, 5)]}
    panel = node("Panel", (0, -100), (1000, 1500), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 690), (600, 80), [text("环境升级", 50)]),
        node("Tabs", (0, 580), (1000, 90), [], tabs),
        scroll_list((0, -60), (940, 1140), 12),
        close_button((440, 690), "CloseButtonClick"),
    ])
    root = {"name": "EnvironmentalUPDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields], "children": [mask(), node("Origin", (0, -2100), (10, 10)), panel]}
    write_json(ENV + "/EnvironmentalUPDialog.prefab", root)


def shell_sprites():
    return {
        "img_sxgd_zhuobu": svg(1000, 560, '<rect x="0" y="0" width="1000" height="560" rx="40" fill="#2E7A4A" stroke="#1E5A34" stroke-width="10"/>'
                                          '<rect x="30" y="30" width="940" height="500" rx="30" fill="none" stroke="#E8D28A" stroke-width="4" stroke-dasharray="18 12"/>'),
        "img_sxgd_qipao": svg(700, 130, '<rect x="4" y="4" width="692" height="104" rx="40" fill="#FFFFFF" stroke="#8A6A40" stroke-width="6"/>'
                                        '<path d="M90 104 L70 128 L130 104 Z" fill="#FFFFFF" stroke="#8A6A40" stroke-width="6"/>'),
        "img_sxgd_zhuchi": svg(160, 200, '<ellipse cx="80" cy="150" rx="60" ry="46" fill="#6AC46A"/><circle cx="80" cy="70" r="50" fill="#8AD46A"/>'
                                         '<circle cx="62" cy="62" r="10" fill="#222"/><circle cx="98" cy="62" r="10" fill="#222"/>'
                                         '<path d="M60 92 Q80 108 100 92" stroke="#222" stroke-width="6" fill="none"/>'
                                         '<path d="M40 30 L80 0 L120 30 Z" fill="#C0305A"/>'),
        "img_sxgd_kaishi": button_svg("#F2A03A", "#B8641E"),
        "img_sxgd_kaishi2": button_svg("#A8A8A8", "#6E6E6E"),
        "txt_sxgd_mianfei": svg(200, 50, '<text x="100" y="38" font-size="36" text-anchor="middle" fill="#FFFFFF">免费开始</text>'),
        "txt_sxgd_guanggao": svg(240, 50, '<text x="120" y="38" font-size="36" text-anchor="middle" fill="#FFFFFF">看广告再玩</text>'),
    }


def write_bowl_skeleton():
    """The bowl: "guan" resting down, "kai" lifted, "kouwan" turned down, "xuanzhong" lifted with a
    glow, "meizhong" lifted and shaking; 0.4 to 0.6 s each."""
    write("%s/Sprites/wan.svg" % BOWL, svg(220, 180, '<path d="M10 170 Q10 20 110 14 Q210 20 210 170 Z" fill="#C8763A" stroke="#6A3A14" stroke-width="8"/>'
                                                     '<rect x="0" y="160" width="220" height="20" rx="8" fill="#8A4A1E"/>'
                                                     '<path d="M50 60 Q110 30 170 60" stroke="#E8A86A" stroke-width="10" fill="none"/>'))
    write("%s/Sprites/guang.svg" % BOWL, svg(260, 260, '<circle cx="130" cy="130" r="110" fill="none" stroke="#FFE27A" stroke-width="16" opacity="0.8"/>'))
    bones = [{"name": "root"}, {"name": "guang", "parent": "root", "x": 0.0, "y": 0.0},
             {"name": "wan", "parent": "root", "x": 0.0, "y": 0.0}]
    slots = [{"name": "guang", "bone": "guang", "attachment": "guang", "attachments": ["guang"]},
             {"name": "wan", "bone": "wan", "attachment": "wan", "attachments": ["wan"]}]
    regions = {"wan": eggart.region(BOWL, "wan", 220.0, 180.0, 0.0, 60.0), "guang": eggart.region(BOWL, "guang", 260.0, 260.0, 0.0, 40.0)}
    up, keys = 150, eggart.keys
    hidden = {"scale": keys([(0.0, 0.0)], "scale")}
    animations = [
        {"name": "guan", "duration": 0.3, "bones": {"wan": {"translate": keys([(0.0, (0, 0)), (0.3, (0, 0))], "translate")}, "guang": hidden}},
        {"name": "kai", "duration": 0.4, "bones": {"wan": {"translate": keys([(0.0, (0, 0)), (0.4, (0, up))], "translate")}, "guang": hidden}},
        {"name": "kouwan", "duration": 0.4, "bones": {"wan": {"translate": keys([(0.0, (0, up)), (0.4, (0, 0))], "translate")}, "guang": hidden}},
        {"name": "xuanzhong", "duration": 0.6, "bones": {"wan": {"translate": keys([(0.0, (0, 0)), (0.4, (0, up)), (0.6, (0, up))], "translate")},
                                                        "guang": {"scale": keys([(0.0, 0.0), (0.4, 1.0), (0.6, 1.2)], "scale")}}},
        {"name": "meizhong", "duration": 0.6, "bones": {"wan": {"translate": keys([(0.0, (0, 0)), (0.4, (0, up)), (0.6, (0, up))], "translate"),
                                                               "rotate": keys([(0.4, 0.0), (0.45, 8.0), (0.5, -8.0), (0.6, 0.0)], "rotate")},
                                                       "guang": hidden}},
    ]
    write_json(BOWL + "/Wan.json", {"bones": bones, "slots": slots, "regions": regions, "animations": animations})


def write_shell_templates():
    bowl = {"rect": {"size": [240, 300]},
            "components": [{"class": "WanItem", "mGoodItemBtn": "GoodBtn", "mWanBtn": "WanBtn", "mAdObj": "Ad",
                            "mGoodsReward": "After/Reward", "mIndexTxt": "Index", "mSkeletonG": "Skeleton",
                            "mOpenBeforeGoodItemTran": "Before", "mOpenAfterGoodItemTran": "After"}],
            "children": [node("Before", (0, -40), (1, 1), [], active=False),
                         node("After", (0, -40), (1, 1), [], [
                             {"template": "UI/Main/GoodsReward.prefab", "name": "Reward", "rect": {"position": [0, 0], "size": [120, 120]}}]),
                         node("Skeleton", (0, -100), (240, 300), [{"class": "SkeletonAnimation", "skeleton": BOWL + "/Wan.json", "animationName": "guan"},
                                                                  {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}]),
                         node("Index", (0, -130), (60, 30), [text("0", 22, "#FFFFFF80")]),
                         node("Ad", (80, 80), (80, 60), [image("Common/ImageBest/btn_tongyong_guanggaoniu.png")], active=False),
                         node("WanBtn", (0, 0), (240, 300), [image(color="#00000001", raycast=True), button("Wan", component="WanItem")]),
                         node("GoodBtn", (0, -40), (120, 120), [image(color="#00000001", raycast=True),
                                                                button("Click", target="After/Reward", component="GoodsReward")])]}
    write_json(SHELL + "/WanItem.prefab", bowl)
    bowls = [{"template": SHELL + "/WanItem.prefab", "name": "Wan%d" % i, "rect": {"position": [-300 + 300 * i, -40], "size": [240, 300]}}
             for i in range(3)]
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    layers = [node("Layer%d" % i, (0, 0), (0, 0), [], rect=full) for i in range(3)]
    table = node("Table", (0, 0), (1000, 560), [image(SHELL_RES + "img_sxgd_zhuobu.png")],
                 [node("Bowls", (0, 0), (0, 0), [], bowls, rect=full)] + layers)
    start = node("NoStart", (0, -480), (600, 260), [], [
        node("Start", (0, 0), (360, 120), [image(SHELL_RES + "img_sxgd_kaishi.png", raycast=True), button("StartOnce")], [
            node("Label", (0, 0), (200, 50), [image(SHELL_RES + "txt_sxgd_mianfei.png")]),
            node("AdSign", (-160, 40), (80, 60), [image("Common/ImageBest/btn_tongyong_guanggaoniu.png")], active=False)]),
        node("Count", (0, -100), (300, 50), [text("0/0", 32, "#F7E6C0FF")])])
    ready = node("ZunBei", (0, -480), (600, 200), [], [label_button("Go", (0, 0), (360, 120), "StartGame", "开始")], active=False)
    fields = {"class": "SanYuanGuiDongDialog", "mWanTrans": ["Panel/Table/Bowls/Wan%d" % i for i in range(3)],
              "mWanItems": ["Panel/Table/Bowls/Wan%d" % i for i in range(3)], "mDefaultTran": "Panel/Table/Bowls",
              "mOtherTrans": ["Panel/Table/Layer%d" % i for i in range(3)], "mNoStartObj": "Panel/NoStart",
              "mZunBeiStartObj": "Panel/ZunBei", "mCanOpenObj": "Panel/CanOpen", "mPassObj": "Panel/Pass",
              "mAdSignObj": "Panel/NoStart/Start/AdSign", "mRemainTxt": "Panel/Host/Bubble/Text",
              "mRePlayCountTxt": "Panel/NoStart/Count", "mBtStartImg": "Panel/NoStart/Start",
              "mBtSprites": [SHELL_RES + "img_sxgd_kaishi.png", SHELL_RES + "img_sxgd_kaishi2.png"],
              "mStartImg": "Panel/NoStart/Start/Label",
              "mStartlabelSprites": [SHELL_RES + "txt_sxgd_mianfei.png", SHELL_RES + "txt_sxgd_guanggao.png"],
              "mControlTwoOffsetY1": 110, "mControlTwoOffsetY2": 110, "mControlThreeOffsetY1": 180, "mControlThreeOffsetY2": 180}
    panel = node("Panel", (0, 0), (1000, 1500), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 680), (600, 80), [text("三仙归洞", 50)]),
        node("Host", (0, 440), (900, 300), [], [
            node("Figure", (-360, 0), (160, 200), [image(SHELL_RES + "img_sxgd_zhuchi.png")]),
            node("Bubble", (90, 40), (700, 130), [image(SHELL_RES + "img_sxgd_qipao.png")],
                 [node("Text", (0, 6), (640, 100), [text("", 32, BROWN)])])]),
        table,
        start, ready,
        node("CanOpen", (0, -480), (600, 80), [text("选择一个碗", 36, BROWN)], active=False),
        label_button("Pass", (0, -480), (300, 110), "PassOnce", "放弃", "Common/ImageBest/btn_tongyong_anniu5.png"),
        close_button((440, 680)),
    ])
    panel["children"][-2]["active"] = False
    # Click areas over the two buttons that hide their own panel: the guide listens on the area and
    # passes the tap on to the button, so the step ends before the button's panel goes.
    panel["children"] += [node(name, (0, -480), (360, 120), [image(color="#FFFFFF00", raycast=True)], active=False)
                          for name in ("GuideStart", "GuideGo")]
    # The shell game's tutorial: the free play as the guide play, the cover, then the middle bowl once
    # the shuffle has ended.
    guide = {"class": "GuideCtrl", "mGuideList": [
        {"mGuideID": "G107_1", "mGuideGroupID": 107, "mGuideInx": 1, "mGuideType": 0, "mGuideShape": 1,
         "mClickImage": "Panel/GuideStart", "mIsTempArea": True, "mEnablePass": True, "mDelayTime": 0.4,
         "mGuideTipsPosition": 0,
         "mOnGuideStart": [{"target": "", "component": "SanYuanGuiDongDialog", "method": "StartGuideEvent",
                            "arg": "guide1860"}]},
        {"mGuideID": "G107_2", "mGuideGroupID": 107, "mGuideInx": 2, "mGuideType": 0, "mGuideShape": 1,
         "mClickImage": "Panel/GuideGo", "mIsTempArea": True, "mEnablePass": True, "mDelayTime": 0.5,
         "mGuideTipsPosition": 0},
        {"mGuideID": "G107_3", "mGuideGroupID": 107, "mGuideInx": 3, "mGuideType": 0, "mGuideShape": 1,
         "mClickImage": "Panel/Table/Bowls/Wan1/WanBtn", "mDelayTime": 4.0, "mGuideTipsPosition": 0}]}
    root = {"name": "SanYuanGuiDongDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields, guide], "children": [mask(), panel]}
    write_json(SHELL + "/SanYuanGuiDongDialog.prefab", root)


def write_draw_templates():
    normal = node("Normal", (-220, -60), (380, 150), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                     button("OpenDivineCocoon")], [
        node("Caption", (0, 28), (300, 56), [text("开启神茧", 38, "#FFFFFFFF")]),
        node("Icon", (-70, -30), (50, 50), [image("Common/ImageRes/Props/Icon_Diamond.png")]),
        node("Price", (40, -30), (140, 44), [text("0", 32, CREAM, "MiddleLeft")])])
    ad = node("Ad", (220, -60), (380, 150), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                             button("AdOpenDivineCocoon")], [
        node("Icon", (-120, 20), (80, 72), [image(DRAW_RES + "img_chouka_guanggao.png")]),
        node("Caption", (30, 28), (240, 56), [text("免费开启", 38, "#FFFFFFFF")]),
        node("Count", (30, -30), (200, 44), [text("0/0", 32, CREAM)])])
    countdown = node("DownTime", (220, -170), (380, 50), [], [node("Text", (0, 0), (380, 50), [text("", 30, CREAM)])])
    fields = {"class": "DrawCardDialog", "mCanvasGroup": "", "mBgBtnImg": "Panel/Normal", "mAdBtnImg": "Panel/Ad",
              "mBgBtnSprites": ["Common/ImageBest/btn_tongyong_anniu.png", "Common/ImageBest/btn_tongyong_anniu5.png"],
              "mAdIconImg": "Panel/Ad/Icon", "mAdIconSprites": [DRAW_RES + "img_chouka_guanggao.png", DRAW_RES + "img_chouka_guanggao2.png"],
              "mConsumeTxt": "Panel/Normal/Price", "mAdCountTxt": "Panel/Ad/Count", "mDownTimeTxt": "Panel/DownTime/Text",
              "mRemainRewardTxt": "Panel/Pity/Count", "mNormalOpenObjs": ["Panel/Normal"], "mAdOpenObjs": ["Panel/Ad"]}
    panel = node("Panel", (0, -680), (1000, 520), [image(DRAW_RES + "img_chouka_di.png", raycast=True)], [
        node("Cocoon", (-400, 170), (120, 150), [image(DRAW_RES + "img_chouka_shenjian.png")]),
        node("Title", (0, 200), (500, 70), [text("神茧召唤", 48, "#F7E6C0FF")]),
        node("Pity", (0, 110), (800, 50), [], [
            node("Before", (-150, 0), (200, 50), [text("再开启", 32, CREAM, "MiddleRight")]),
            node("Count", (-20, 0), (60, 50), [text("1", 36, "#FFD23AFF")]),
            node("After", (150, 0), (260, 50), [text("次必得稀有英雄", 32, CREAM, "MiddleLeft")])]),
        normal, ad, countdown,
        node("MsgBtn", (320, 200), (70, 70), [image(color="#B98A4AFF", raycast=True), button("MsgBtn")],
             [node("Q", (0, 0), (70, 70), [text("?", 44, "#FFFFFFFF")])]),
        close_button((430, 200)),
    ])
    root = {"name": "DrawCardDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields, {"class": "CanvasGroup", "alpha": 1}], "children": [panel]}
    write_json(DRAW + "/DrawCardDialog.prefab", root)
    help_panel = node("Panel", (0, 0), (900, 700), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 290), (600, 70), [text("神茧说明", 46)]),
        node("Text", (0, 0), (780, 440), [text("1. 开启神茧有概率获得英雄螳螂，未获得英雄时获得丰厚道具。\n"
                                               "2. 连续开启一定次数必定获得稀有英雄。\n"
                                               "3. 观看广告可免费开启，次数用完后随时间恢复。", 32, BROWN, "UpperLeft")]),
        close_button((400, 310)),
    ])
    write_json(DRAW + "/DrawCardMsgDialog.prefab",
               {"name": "DrawCardMsgDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"class": "DrawCardMsgDialog"}], "children": [mask(), help_panel]})


if __name__ == "__main__":
    write_atlas()
    write_sign_in_templates()
    write_achievement_templates()
    write_draw_templates()
    write_seven_templates()
    write_up_level_effect()
    write_env_templates()
    write_bowl_skeleton()
    write_shell_templates()
