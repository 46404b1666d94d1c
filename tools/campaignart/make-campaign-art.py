#!/usr/bin/env python3
"""Writes the campaign screens' templates, skeletons and art: the battle result dialog with its
label and ribbon skeletons (animations "shengli", "shengli2", "shibai", "shibai2"; the words are
text nodes of the dialog), the in-battle unit panel, the damage list with its line, the hero quality
text of the unit panel, and the sound keys of the result. Run from the repository root, then
rebuild the asset index:
    python3 tools/campaignart/make-campaign-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import json
import os
import runpy
from types import SimpleNamespace


def _load(path):
    """Runs a sibling art script (its main guard stays shut) and hands back its names."""
    return SimpleNamespace(**runpy.run_path(os.path.join(os.path.dirname(__file__), path)))


# The egg screens' script lends its template helpers (and, through it, the farm's file helpers).
eggart = _load("../eggart/make-egg-art.py")
ROOT, write, write_json, svg = eggart.ROOT, eggart.write, eggart.write_json, eggart.svg
node, image, text, button, mask, keys = eggart.node, eggart.image, eggart.text, eggart.button, eggart.mask, eggart.keys
BROWN, CREAM = eggart.BROWN, eggart.CREAM
BUTTON = "Common/ImageBest/btn_tongyong_anniu.png"
GREY_BUTTON = "Common/ImageBest/btn_tongyong_anniu5.png"
END = "Dialog/ChapterEndDialog"
LABEL = END + "/Spine/Label"
RIBBON = END + "/Spine/CaiDai"
WHITE = "#FFFFFFFF"


def full_rect():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def caption_button(name, pos, size, caption, arg, handler="ButtonClick", sprite=BUTTON, children=None, target=""):
    return node(name, pos, size, [image(sprite, raycast=True), button(arg, handler, target, "OccupyDialog" if target else None)],
                [node("Caption", (0, 0), size, [text(caption, 38, WHITE)])] + (children or []))


def region(folder, sprite, w, h):
    return {"sprite": "%s/Sprites/%s.svg" % (folder, sprite), "x": 0.0, "y": 0.0, "rotation": 0.0,
            "width": float(w), "height": float(h)}


def skeleton(folder, name, sprites, size, animations):
    for sprite, body in sprites.items():
        write("%s/Sprites/%s.svg" % (folder, sprite), svg(size[0], size[1], body))
    names = list(sprites)
    write_json("%s/%s.json" % (folder, name), {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0.0, "y": 0.0}],
        "slots": [{"name": "body", "bone": "body", "attachment": names[0], "attachments": names}],
        "regions": {n: region(folder, n, size[0], size[1]) for n in names},
        "animations": animations})


def animation(name, duration, attachment, scale=None, translate=None, rotate=None):
    tracks = {}
    if scale:
        tracks["scale"] = keys(scale, "scale")
    if translate:
        tracks["translate"] = keys(translate, "translate")
    if rotate:
        tracks["rotate"] = keys(rotate, "rotate")
    return {"name": name, "duration": duration, "bones": {"body": tracks},
            "attachments": {"body": [{"time": 0.0, "name": attachment}]}}


def banner(fill, edge):
    return ('<path d="M20 40 L60 10 H460 L500 40 L460 150 H60 Z" fill="%s" stroke="%s" stroke-width="8"/>'
            '<path d="M0 70 L60 60 L60 140 L0 150 L30 110 Z" fill="%s"/><path d="M520 70 L460 60 L460 140 L520 150 '
            'L490 110 Z" fill="%s"/><rect x="80" y="26" width="360" height="14" rx="7" fill="#FFFFFF60"/>'
            % (fill, edge, edge, edge))


def streamers(colours):
    body = ""
    for i, c in enumerate(colours):
        x = 40 + i * 80
        body += ('<path d="M%d 0 Q%d 60 %d 120 T%d 240" stroke="%s" stroke-width="14" fill="none" '
                 'stroke-linecap="round"/>' % (x, x + 40, x, x + 30, c))
        body += '<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (x + 20, 200 - i * 23 % 90, colours[-1 - i])
    return body


def write_result_skeletons():
    skeleton(LABEL, "Label", {"plate_win": banner("#F2B233", "#B9701E"), "plate_lose": banner("#7F8FA6", "#4E5B6E")},
             (520, 160), [
                 animation("shengli", 0.5, "plate_win", scale=[(0.0, 0.0), (0.3, 1.2), (0.5, 1.0)]),
                 animation("shengli2", 1.2, "plate_win", scale=[(0.0, 1.0), (0.6, 1.06), (1.2, 1.0)]),
                 animation("shibai", 0.5, "plate_lose", translate=[(0.0, (0, 90)), (0.35, (0, -8)), (0.5, (0, 0))]),
                 animation("shibai2", 2.0, "plate_lose", rotate=[(0.0, 0.0), (1.0, 2.0), (2.0, 0.0)])])
    skeleton(RIBBON, "CaiDai",
             {"ribbon_win": streamers(["#F25C5C", "#F2C14E", "#5CC8F2", "#8FD45A", "#C77DF2", "#F2884E", "#5CF2B0"]),
              "ribbon_lose": streamers(["#9AA5B4", "#7F8FA6", "#B4BDC8", "#6E7B8F", "#9AA5B4", "#7F8FA6", "#B4BDC8"])},
             (600, 240), [
                 animation("shengli", 0.8, "ribbon_win", scale=[(0.0, 0.2), (0.5, 1.1), (0.8, 1.0)],
                           translate=[(0.0, (0, 60)), (0.8, (0, 0))]),
                 animation("shengli2", 0.8, "ribbon_win"),
                 animation("shibai", 0.8, "ribbon_lose", translate=[(0.0, (0, 40)), (0.8, (0, 0))]),
                 animation("shibai2", 0.8, "ribbon_lose")])


def skeleton_node(name, pos, size, path):
    return node(name, pos, size, [{"class": "SkeletonAnimation", "skeleton": path},
                                  {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}])


def write_result_template():
    panel = "Panel/"
    cells = [{"template": "UI/Main/GoodsItem.prefab", "name": "Cell%d" % i,
              "rect": {"position": [-255 + 170 * i, 0], "size": [120, 120]}} for i in range(4)]
    fields = {"class": "ChapterEndDialog", "mToEnvironmentalObj": panel + "Lose/EnvironmentalUp",
              "mMantisUiRoot": panel + "Mantis", "mMantisHeroUIRoot": panel + "Hero", "mNameTxt": panel + "Name",
              "mLabelSkeletonG": panel + "Label", "mCaiDaiSkeletonG": panel + "CaiDai", "mWinObj": panel + "Win",
              "mRewardItems": [panel + "Win/Rewards/Cell%d" % i for i in range(4)], "mLoseObj": panel + "Lose",
              "mAdsObj": panel + "Win/GetRewardAd"}
    ad_mark = node("Ad", (150, 45), (60, 40), [image(color="#4AA8F0FF")], [node("T", (0, 0), (60, 40), [text("AD", 24, WHITE)])])
    win = node("Win", (0, 0), (900, 1200), [], [
        node("Title", (0, 420), (400, 110), [text("胜利", 72, WHITE)]),
        node("RewardTitle", (0, -150), (600, 60), [text("获得奖励", 40, BROWN)]),
        node("Rewards", (0, -260), (900, 140), [], cells),
        caption_button("GetReward", (-200, -460), (320, 110), "领取", "1", "GetRewardButtonClick"),
        caption_button("GetRewardAd", (200, -460), (320, 110), "三倍领取", "3", "GetRewardButtonClick", children=[ad_mark]),
    ])
    lose = node("Lose", (0, 0), (900, 1200), [], [
        node("Title", (0, 420), (400, 110), [text("失败", 72, WHITE)]),
        node("Tip", (0, -170), (760, 120), [text("战斗失败，提升螳螂实力后再来挑战吧", 36, BROWN)]),
        caption_button("GetReward", (0, -320), (320, 110), "确定", "1", "GetRewardButtonClick"),
        caption_button("CocoonBreak", (-200, -470), (300, 100), "返回", "CocoonBreak", sprite=GREY_BUTTON),
        caption_button("EnvironmentalUp", (200, -470), (300, 100), "去升级", "EnvironmentalUp"),
    ])
    body = node("Panel", (0, 0), (900, 1200), [], [
        node("BG", (0, -40), (900, 1120), [image("UI/Common/pop_bg.svg", raycast=True)]),
        skeleton_node("CaiDai", (0, 470), (600, 240), RIBBON + "/CaiDai.json"),
        skeleton_node("Label", (0, 420), (520, 160), LABEL + "/Label.json"),
        {"template": "UI/Mantis/MantisUIRoot.prefab", "name": "Mantis", "rect": {"position": [0, 130], "size": [560, 360]}},
        {"template": "UI/Collection/MantisHeroUIRoot.prefab", "name": "Hero", "rect": {"position": [0, 130], "size": [300, 300]}},
        node("Name", (0, -70), (600, 60), [text("", 44, BROWN)]),
        win, lose,
    ])
    # Scales in and out; its buttons stay pressable while it closes, so the dialog ignores them then.
    action = {"class": "DialogActionComponent", "mMaskImage": "Mask", "mActionNode": "Panel"}
    write_json(END + "/ChapterEndDialog.prefab", {"name": "ChapterEndDialog", "rect": full_rect(),
                                                  "components": [fields, {"class": "CanvasGroup"}, action],
                                                  "children": [mask(), body]})


def write_unit_panel_template():
    c = "Content/"
    attrs = [("生命", "Hp"), ("攻速", "AttackSpeed"), ("攻击", "Attack"), ("移速", "MoveSpeed")]
    skills = [{"template": "UI/Mantis/SkillItemUI.prefab", "name": "Skill%d" % i,
               "rect": {"position": [-270 + 180 * i, 0], "size": [130, 160]}} for i in range(4)]
    fields = {"class": "BattleMantisMsgDialog", "mContentTran": "Content", "mNameBgImg": c + "NameBg",
              "mAreaSlotImage": c + "Area", "mMantisUIRootCtr": c + "Mantis", "mMantisHeroUiRootCtr": c + "Hero",
              "mShenOrYiOrNormalImg": c + "Kind", "mNameTxt": c + "NameBg/Name", "mQualityImg": c + "Quality",
              "mCarrerTypeImg": c + "Career", "mAttrsTxt": [c + "Attrs/%s/Value" % key for _, key in attrs],
              "mSkillItemUis": [c + "Skills/Skill%d" % i for i in range(4)], "mNoSkillObj": c + "NoSkill",
              "mStarQuality": c + "Star/Value"}
    rows = [node(key, (0, 90 - 60 * i), (380, 56), [], [
        node("Label", (-110, 0), (140, 56), [text(label, 32, BROWN, "MiddleLeft")]),
        node("Value", (80, 0), (200, 56), [text("0", 34, "#C0305AFF", "MiddleLeft")])]) for i, (label, key) in enumerate(attrs)]
    content = node("Content", (0, 560), (900, 640), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("NameBg", (0, 260), (360, 70), [image("Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg0.png")],
             [node("Name", (0, 0), (340, 60), [text("", 38, WHITE)])]),
        node("Area", (-230, 20), (220, 76), [image("Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png")],
             transform={"scale": [1.3, 1.3, 1]}),
        {"template": "UI/Mantis/MantisUIRoot.prefab", "name": "Mantis",
         "rect": {"position": [-230, 110], "size": [560, 360]}, "transform": {"scale": [0.5, 0.5, 1]}},
        {"template": "UI/Collection/MantisHeroUIRoot.prefab", "name": "Hero",
         "rect": {"position": [-230, 100], "size": [300, 300]}, "transform": {"scale": [0.7, 0.7, 1]}},
        node("Kind", (-380, 200), (80, 80), [image("Common/ImageRes/MantisQuality/img_liebiao_1.png")]),
        node("Quality", (240, 260), (120, 50), [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")]),
        node("Career", (330, 260), (60, 60), [image("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png")]),
        node("Star", (-80, 200), (80, 50), [image(color="#C0305AFF")], [node("Value", (0, 0), (80, 50), [text("1", 30, WHITE)])]),
        node("Attrs", (200, 60), (380, 260), [], rows),
        node("Skills", (0, -190), (900, 170), [], skills),
        node("NoSkill", (0, -190), (400, 60), [text("暂无天赋", 32, "#8A7A60FF")]),
        node("CloseBtn", (420, 300), (70, 70), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close")],
             [node("X", (0, 0), (80, 80), [text("×", 48, WHITE)])]),
    ])
    write_json("Dialog/BattleMantisMsgDialog/BattleMantisMsgDialog.prefab", {
        "name": "BattleMantisMsgDialog", "rect": full_rect(), "components": [fields], "children": [content]})


def write_list_templates():
    folder = "Dialog/NewListDialog/"
    write_json(folder + "BattleTextItem.prefab", {
        "rect": {"size": [700, 64]},
        "components": [{"class": "BattleTextItem", "mText": "Text"}, image(color="#00000000", raycast=True),
                       button("Line")],
        "children": [node("Text", (0, 0), (680, 60), [text("", 34, BROWN, "MiddleLeft")])]})
    layout = {"class": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter"}
    panel = node("Panel", (0, 0), (800, 1100), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 490), (600, 80), [text("伤害统计", 48)]),
        node("Lines", (0, -40), (720, 900), [layout], rect={"pivot": [0.5, 1]}, ),
        node("CloseBtn", (350, 500), (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close")],
             [node("X", (0, 0), (80, 80), [text("×", 48, WHITE)])]),
    ])
    panel["children"][1]["rect"]["position"] = [0, 420]
    write_json(folder + "NewListDialog.prefab", {
        "name": "NewListDialog", "rect": full_rect(),
        "components": [{"class": "NewListDialog", "mProfab": folder + "BattleTextItem.prefab", "mProfabParent": "Panel/Lines"}],
        "children": [mask(), panel]})


def write_common_sprites():
    folder = "SpriteAtlas/common_imageres/"
    sprites = {
        "txt_tongyong_pinzhi8": ("MantisQuality/txt_tongyong_pinzhi8.svg", svg(40, 30,
            '<rect x="1" y="1" width="38" height="28" rx="6" fill="#D4A017" stroke="#ffffff" stroke-width="2"/>'
            '<path d="M20 6 L23 13 L31 13 L25 18 L27 25 L20 21 L13 25 L15 18 L9 13 L17 13 Z" fill="#ffffff"/>')),
    }
    atlas = os.path.join(ROOT, "SpriteAtlas/common_imageres.spriteatlas")
    doc = json.load(open(atlas, encoding="utf-8"))
    known = {e["name"] for e in doc["sprites"]}
    for name, (file, body) in sprites.items():
        write(folder + file, body)
        if name not in known:
            doc["sprites"].append({"name": name, "file": folder + file})
    lines = ['    {"name": "%s", "file": "%s"}' % (e["name"], e["file"]) for e in doc["sprites"]]
    write("SpriteAtlas/common_imageres.spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


# ---- chapter map and route panel ----------------------------------------------------------------

MAP = "Dialog/ChapterMapDialog"
MSG = "Dialog/ChapterMsgDialog"
MAP_RES = MAP + "/Res/"
MSG_RES = MSG + "/Res/"
# Map seats (ChapterMapDialog::kMapSeats), kept within a screen's half width of the centre so the
# two-screen background always covers the view.
SEATS = [(-400, -330), (-200, 180), (0, -160), (220, 320), (420, -260)]
# Route slots (LineCtr::kPointSlots): layout 0 rises, layout 1 falls.
LINES = [[(-300, -110), (0, 0), (300, 110)], [(-300, 110), (0, 0), (300, -110)]]
ICON_COLOURS = ["#7CC65A", "#5AB0E0", "#C08A5A", "#E0A040", "#9A9A9A", "#E070A0", "#5AC08A", "#4A8A4A", "#E05A3A", "#C0A0E0"]
PAGE_SCENES = [
    ("#BFE8A0", '<path d="M0 260 Q225 150 450 210 T900 170 V360 H0 Z" fill="#7CC65A"/><circle cx="760" cy="70" r="40" fill="#FFE070"/>'),
    ("#BFE3F2", '<path d="M0 300 Q200 240 420 290 T900 260 V360 H0 Z" fill="#8ACB6A"/><path d="M0 330 Q300 250 600 320 T900 300" stroke="#5AB0E0" stroke-width="26" fill="none"/>'),
    ("#D8E8C0", '<rect x="0" y="250" width="900" height="110" fill="#6A9A4A"/>' + "".join(
        '<rect x="%d" y="%d" width="16" height="60" fill="#F4E8D0"/><ellipse cx="%d" cy="%d" rx="46" ry="30" fill="%s"/>'
        % (x + 15, 220, x + 23, 220, c) for x, c in ((120, "#E05A3A"), (380, "#C08A5A"), (650, "#E05A3A")))),
    ("#F2D8A8", '<path d="M0 200 L300 320 L450 260 L600 320 L900 200 V360 H0 Z" fill="#C08A3A"/>' + "".join(
        '<ellipse cx="%d" cy="%d" rx="18" ry="10" fill="#E07A2A" transform="rotate(30 %d %d)"/>' % (x, y, x, y)
        for x, y in ((140, 90), (320, 150), (520, 80), (700, 140)))),
    ("#D0D8E0", '<path d="M0 300 L200 120 L380 280 L560 90 L760 260 L900 180 V360 H0 Z" fill="#8A8A8A"/>'),
    ("#C8E8E0", '<rect x="0" y="230" width="900" height="130" fill="#5AA8B0"/>' + "".join(
        '<ellipse cx="%d" cy="%d" rx="60" ry="18" fill="#4A9A4A"/><circle cx="%d" cy="%d" r="18" fill="#F08AB0"/>'
        % (x, 280, x + 10, 262) for x in (150, 420, 700))),
    ("#D8F0C8", "".join('<rect x="%d" y="20" width="26" height="340" fill="#5AA04A"/><rect x="%d" y="120" width="26" height="6" fill="#3A7A2A"/>'
                        % (x, x) for x in range(60, 900, 110))),
    ("#B8D0A8", "".join('<rect x="%d" y="180" width="40" height="180" fill="#6A4A2A"/><circle cx="%d" cy="160" r="90" fill="#3A6A3A"/>'
                        % (x, x + 20) for x in (120, 420, 720))),
    ("#F0C0A0", '<path d="M200 360 L380 120 L520 120 L700 360 Z" fill="#6A3A2A"/><ellipse cx="450" cy="120" rx="70" ry="20" fill="#F05A2A"/>'
                '<path d="M430 100 Q400 40 450 10 Q500 40 470 100" fill="#F0A030"/>'),
    ("#E8E0F0", '<rect x="300" y="160" width="300" height="200" fill="#C0A060"/><path d="M260 170 L450 60 L640 170 Z" fill="#A04030"/>'
                '<rect x="420" y="260" width="60" height="100" fill="#6A3A20"/>'),
]


def write_atlas(atlas, sprites):
    for name, body in sprites.items():
        write("%s/%s.svg" % (atlas, name), body)
    lines = ['    {"name": "%s", "file": "%s/%s.svg"}' % (n, atlas, n) for n in sprites]
    write(atlas + ".spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def paragraph_icon(colour, locked):
    fill = "#8C8C8C" if locked else colour
    ring = "#5E5E5E" if locked else "#FFF4C0"
    return svg(200, 200, '<circle cx="100" cy="100" r="88" fill="%s" stroke="%s" stroke-width="10"/>'
                         '<path d="M40 130 Q100 40 160 130 Z" fill="#FFFFFF70"/><circle cx="100" cy="80" r="18" fill="#FFFFFF90"/>'
                         % (fill, ring))


def map_sprites():
    s = {}
    for i, colour in enumerate(ICON_COLOURS, 1):
        s["map_zhangjie_%d_2" % i] = paragraph_icon(colour, False)
        if i != 4:
            s["map_zhangjie_%d_1" % i] = paragraph_icon(colour, True)
    hills = "".join('<path d="M%d 1400 Q%d %d %d 1400 Z" fill="#%s"/>' % (x, x + 240, 900 - (x // 7) % 300, x + 480, c)
                    for x, c in ((-100, "8ACB6A"), (400, "7CC65A"), (900, "6AB04A"), (1400, "8ACB6A"), (1800, "7CC65A")))
    river = '<path d="M0 900 C500 700 800 1200 1200 900 S1800 700 2160 950" stroke="#6AB8E8" stroke-width="60" fill="none"/>'
    trees = "".join('<circle cx="%d" cy="%d" r="50" fill="#3A8A3A"/><rect x="%d" y="%d" width="16" height="50" fill="#6A4A2A"/>'
                    % (x, y, x - 8, y + 40) for x, y in ((150, 300), (520, 1150), (900, 250), (1350, 1200), (1700, 350), (2050, 1100)))
    s["map_bg"] = svg(2160, 1400, '<rect width="2160" height="1400" fill="#CFEFB0"/>' + hills + river + trees)
    s["img_tab_zhuxian0"] = svg(300, 110, '<rect x="4" y="4" width="292" height="102" rx="30" fill="#B0A080" stroke="#6A5A3A" stroke-width="6"/>')
    s["img_tab_zhuxian1"] = svg(300, 110, '<rect x="4" y="4" width="292" height="102" rx="30" fill="#F2B233" stroke="#B9701E" stroke-width="6"/>')
    s["img_tab_land0"] = svg(300, 110, '<rect x="4" y="4" width="292" height="102" rx="30" fill="#B0A080" stroke="#6A5A3A" stroke-width="6"/>')
    s["img_tab_land1"] = svg(300, 110, '<rect x="4" y="4" width="292" height="102" rx="30" fill="#5AB0E0" stroke="#2A6A9A" stroke-width="6"/>')
    s["img_role"] = svg(90, 120, '<path d="M45 116 L10 50 A40 40 0 1 1 80 50 Z" fill="#E0503A" stroke="#FFFFFF" stroke-width="6"/>'
                                 '<circle cx="45" cy="42" r="16" fill="#FFFFFF"/>')
    s["img_guoguan"] = svg(600, 600, "".join('<path d="M300 300 L%d %d L%d %d Z" fill="#FFD84A" opacity="0.8"/>'
                                             % (300 + 290 * __import__("math").cos(a), 300 + 290 * __import__("math").sin(a),
                                                300 + 290 * __import__("math").cos(a + 0.2), 300 + 290 * __import__("math").sin(a + 0.2))
                                             for a in [i * 0.5236 for i in range(12)]) + '<circle cx="300" cy="300" r="120" fill="#FFF4C0"/>')
    s["img_lock"] = svg(60, 72, '<path d="M15 33 V22 A15 15 0 0 1 45 22 V33" stroke="#E0C070" stroke-width="8" fill="none"/>'
                                '<rect x="6" y="32" width="48" height="36" rx="8" fill="#E0C070"/>')
    return s


def msg_sprites():
    s = {"img_guanqia_guanqiadian": svg(120, 120, '<circle cx="60" cy="60" r="50" fill="#F2B233" stroke="#FFF4C0" stroke-width="10"/>'),
         "img_guanqia_guanqiadian2": svg(120, 120, '<circle cx="60" cy="60" r="50" fill="#9A9A9A" stroke="#D0D0D0" stroke-width="10"/>'),
         "img_guanqia_reward_bg": svg(90, 90, '<circle cx="45" cy="45" r="40" fill="#FFFFFF" stroke="#F2B233" stroke-width="6"/>'),
         "img_guanqia_road0": svg(900, 500, '<path d="M150 360 Q300 250 450 250 T750 140" stroke="#C8A870" stroke-width="30" fill="none" stroke-dasharray="40 20"/>'),
         "img_guanqia_road1": svg(900, 500, '<path d="M150 140 Q300 250 450 250 T750 360" stroke="#C8A870" stroke-width="30" fill="none" stroke-dasharray="40 20"/>')}
    for i, (sky, scene) in enumerate(PAGE_SCENES, 1):
        s["img_guanqia_peitu%d" % i] = svg(900, 360, '<rect width="900" height="360" rx="24" fill="%s"/>%s' % (sky, scene))
    for i, colour in enumerate(("#6A8A3A", "#8A5A3A", "#6A3A6A"), 1):
        s["img_guanqia_boss%d" % i] = svg(180, 180, '<circle cx="90" cy="90" r="84" fill="#3A2A2A" stroke="#E05A3A" stroke-width="8"/>'
                                                    '<ellipse cx="90" cy="100" rx="50" ry="44" fill="%s"/><circle cx="70" cy="86" r="10" fill="#FFE040"/>'
                                                    '<circle cx="110" cy="86" r="10" fill="#FFE040"/><path d="M60 120 Q90 140 120 120" stroke="#FFFFFF" '
                                                    'stroke-width="6" fill="none"/><path d="M50 50 L70 70 M130 50 L110 70" stroke="%s" stroke-width="10"/>'
                                                    % (colour, colour))
    return s


def write_route_templates():
    point = {"rect": {"size": [140, 140]},
             "components": [{"class": "Point", "mBossIconImg": "Boss", "mPointIconImg": "Icon", "mPointTxt": "Num",
                             "mRewardImg": "RewardFrame/Reward"}],
             "children": [node("Icon", (0, 0), (120, 120), [image(MSG_RES + "img_guanqia_guanqiadian.png")]),
                          node("Boss", (0, 10), (180, 180), [image(MSG_RES + "img_guanqia_boss1.png")], active=False),
                          node("Num", (0, 0), (120, 60), [text("1", 40, WHITE)]),
                          node("RewardFrame", (0, 110), (90, 90), [image(MSG_RES + "img_guanqia_reward_bg.png")],
                               [node("Reward", (0, 0), (80, 80), [image("Common/ImageRes/Props/Icon_Gold.png")])])]}
    write_json(MSG + "/PointItem.prefab", point)
    lines = []
    for index, slots in enumerate(LINES):
        lines.append(node("Line%d" % index, (0, 0), (900, 500),
                          [{"class": "LineCtr", "mPointPrefab": MSG + "/PointItem.prefab",
                            "mPointParents": ["Line%d/Slot%d" % (index, k) for k in range(len(slots))]}],
                          [node("Road", (0, 0), (900, 500), [image(MSG_RES + "img_guanqia_road%d.png" % index)])] +
                          [node("Slot%d" % k, xy, (10, 10), []) for k, xy in enumerate(slots)], active=False))
    write_json(MSG + "/RoadItem.prefab", {"rect": {"size": [900, 500]},
                                          "components": [{"class": "RoadCtr", "mLineCtrs": ["Line0", "Line1"]}],
                                          "children": lines})
    fields = {"class": "ChapterMsgDialog", "mDownObjCtr": "Panel/Down", "mPeiTuImg": "Panel/PeiTu",
              "mTitleTxt": "Panel/Title", "mUnlockTxt": "Panel/Unlock/Text", "mScrollRoot": "Panel/Pages/Scroll",
              "mRoadPrefabObj": MSG + "/RoadItem.prefab", "mMinSlideDiastance": 50}
    panel = node("Panel", (0, 40), (1000, 1500), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 680), (600, 80), [text("", 52)]),
        node("PeiTu", (0, 430), (900, 360), [image(MSG_RES + "img_guanqia_peitu1.png")]),
        node("Pages", (0, 0), (900, 500), [image(color="#00000000", raycast=True), {"class": "Mask"},
                                           {"class": "ChapterPageDrag", "mDialog": "", "mContainer": "Panel/Pages/Scroll"}],
             [node("Scroll", (0, 0), (900, 500), [])]),
        node("Unlock", (0, -300), (860, 70), [image(color="#00000030")], [node("Text", (0, 0), (840, 60), [text("", 32, BROWN)])]),
        node("Down", (0, -520), (1000, 260), [], [
            caption_button("StartChapter", (0, 40), (360, 120), "开始挑战", "StartChapter", children=[
                node("GuideStartChapter", (0, 0), (360, 120), [image(color="#FFFFFF00", raycast=True)], active=False)]),
            caption_button("Close", (-330, 40), (220, 100), "地图", "Close", sprite=GREY_BUTTON),
            caption_button("OpenBigMap", (330, 40), (220, 100), "大地图", "OpenBigMap", sprite=GREY_BUTTON, children=None),
        ]),
        node("Close2", (450, 700), (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close2")],
             [node("X", (0, 0), (80, 80), [text("×", 48, WHITE)])]),
    ])
    # Only a panel opened as a dialog of its own offers the big map.
    panel["children"][4]["children"][2]["active"] = False
    # The first battle's tutorial step: the fight button of the route panel. The button's handler
    # closes the map with the panel, so the guide listens on a click area over it and passes the tap
    # on: the step ends before the panel goes.
    guide = {"class": "GuideCtrl", "mGuideList": [
        {"mGuideID": "G13_2", "mGuideGroupID": 13, "mGuideInx": 2, "mGuideType": 0, "mGuideShape": 1,
         "mClickImage": "Panel/Down/StartChapter/GuideStartChapter", "mIsTempArea": True, "mEnablePass": True,
         "mDelayTime": 0.5, "mGuideTipsPosition": 0}]}
    write_json(MSG + "/ChapterMsgDialog.prefab", {"name": "ChapterMsgDialog", "rect": full_rect(),
                                                  "components": [fields, guide], "children": [panel]})


def land_cell(name, y):
    amounts = [("Gold", "Common/ImageRes/Props/Icon_Gold.png"), ("Diamond", "Common/ImageRes/Props/Icon_Diamond.png"),
               ("DiamondGod", "Common/ImageRes/Props/Icon_Diamond_God.png"), ("SkipTime", "Common/ImageRes/Props/Icon_SkipTime.png")]
    rows = [node(key, (-20 + 170 * (i % 2), 10 - 50 * (i // 2)), (170, 44), [], [
        node("Icon", (-60, 0), (40, 40), [image(icon)]),
        node("Value", (25, 0), (130, 40), [text("", 24, BROWN, "MiddleLeft")])]) for i, (key, icon) in enumerate(amounts)]
    cell = "%s/" % name
    return node(name, (0, y), (900, 230), [{"class": "OccupyItem", "mChapterIcon": cell + "Icon", "mNameTxt": cell + "Name",
                                            "mGoldEffectTxt": cell + "Unlock/Output/Gold/Value",
                                            "mDiamondTxt": cell + "Unlock/Output/Diamond/Value",
                                            "mDiamonGodText": cell + "Unlock/Output/DiamondGod/Value",
                                            "mSkipTimePropTxt": cell + "Unlock/Output/SkipTime/Value",
                                            "mGetSignObj": cell + "Taken", "mLightObj": cell + "Light",
                                            "mUnlockObj": cell + "Unlock", "mLockObj": cell + "Lock",
                                            "mUnLockTxt": cell + "Lock/Text", "mRed": cell + "Red"}], [
        node("Light", (0, 0), (620, 230), [image(color="#FFE07080")], active=False),
        node("Icon", (-220, 0), (200, 200), [image(MAP_RES + "map_zhangjie_1_2.png")]),
        node("Name", (120, 70), (400, 56), [text("", 38, BROWN, "MiddleLeft")]),
        node("Unlock", (120, -30), (400, 140), [], [node("Output", (0, 0), (400, 140), [], rows)]),
        node("Lock", (120, -30), (400, 140), [], [node("Text", (0, 0), (400, 60), [text("", 30, "#C0305AFF", "MiddleLeft")])],
             active=False),
        node("Taken", (-220, -70), (160, 56), [image(color="#5A8A30FF")], [node("T", (0, 0), (160, 56), [text("已占领", 30, WHITE)])],
             active=False),
        node("Red", (-140, 80), (30, 30), [image(color="#F04040FF")], active=False),
    ], rect={"pivot": [0.5, 0.5]})


def write_occupy_templates():
    row = {"rect": {"size": [1000, 250]},
           "components": [{"class": "OccupyMultItem", "mUpOccupyItem": "Up", "mDownOccupyItem": "Down"}],
           "children": [dict(land_cell("Up", 0), rect={"position": [-140, 0], "size": [620, 230]}),
                        dict(land_cell("Down", 0), rect={"position": [140, 0], "size": [620, 230]})]}
    write_json(MAP + "/OccupyMultItem.prefab", row)
    fields = {"class": "OccupyDialog", "mItemGrap": [0, 10], "mStartChallengeBgImg": "Land/Attack",
              "mBgBtnSprites": [GREY_BUTTON, BUTTON], "mGMBtn": "Land/GM", "mPrefabObj": MAP + "/OccupyMultItem.prefab",
              "mContentTran": "Land/List/Content", "mGoldEffectTxt": "Land/Total/Gold/Value",
              "mDiamondEffectTxt": "Land/Total/Diamond/Value", "mDiamondGodEffectTxt": "Land/Total/DiamondGod/Value",
              "mSkipTimePropTxt": "Land/Total/SkipTime/Value", "mReuseScrollRectCtr": "Land/List"}
    totals = [node(key, (-390 + 260 * i, 0), (250, 60), [], [
        node("Label", (-70, 0), (100, 50), [text(label, 28, WHITE)]),
        node("Value", (50, 0), (150, 50), [text("", 26, CREAM, "MiddleLeft")])])
        for i, (key, label) in enumerate((("Gold", "金币"), ("Diamond", "钻石"), ("DiamondGod", "神钻"), ("SkipTime", "加速")))]
    return node("Land", (0, 0), (0, 0), [image(color="#E8D8B0FF"), fields], [
        node("Title", (0, 850), (600, 90), [text("占领领地", 48)]),
        node("Total", (0, 730), (1060, 90), [image(color="#4A3A20C0")], totals),
        node("List", (0, 20), (1040, 1300), [image(color="#D8C8A0FF", raycast=True), {"class": "Mask"},
                                             {"class": "ScrollRect", "content": "Land/List/Content", "horizontal": False,
                                              "vertical": True, "movementType": 2},
                                             {"class": "ReuseScrollRectCtrl"}],
             [node("Content", (0, 0), (0, 0), [], rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1]})]),
        caption_button("Attack", (0, -700), (360, 120), "进攻", "entryGame", target="Land"),
        caption_button("GM", (380, -700), (180, 90), "GM占领", "GM_ZHANLING", sprite=GREY_BUTTON, target="Land"),
    ], rect={"anchorMin": [0, 0], "anchorMax": [1, 1]}, active=False)


def write_map_templates():
    item = {"rect": {"size": [220, 300]},
            "components": [{"class": "MapItem", "mUnlockTxt": "Desc/Text", "mSignObj": "Sign", "mMapIcon": "Icon",
                            "mNameTxt": "Name"}, image(color="#00000000", raycast=True), button("OpenChapterMsgDialog")],
            "children": [node("Icon", (0, 20), (200, 200), [image(MAP_RES + "map_zhangjie_1_2.png")]),
                         node("Name", (0, -100), (260, 50), [text("", 36, BROWN)]),
                         node("Desc", (0, -150), (300, 44), [image(color="#FFFFFFA0")],
                              [node("Text", (0, 0), (290, 40), [text("", 22, BROWN)])]),
                         node("Sign", (0, 170), (10, 10), [])]}
    write_json(MAP + "/MapItem.prefab", item)
    seats = [node("Seat%d" % i, xy, (10, 10), []) for i, xy in enumerate(SEATS)]
    fields = {"class": "ChapterMapDialog", "mMainChapterAllObj": "Main", "mLandChapterObj": "Land",
              "mZhuXianImg": "Tabs/ZhuXian", "mToLandImg": "Tabs/Land",
              "mZhuXianSprites": [MAP_RES + "img_tab_zhuxian0.png", MAP_RES + "img_tab_zhuxian1.png"],
              "mToLandSprites": [MAP_RES + "img_tab_land0.png", MAP_RES + "img_tab_land1.png"],
              "mGuoGuanZhanJiangObj": "Main/PassEffect", "mRoleObj": "Main/Map/Content/Role",
              "mChapterPointObj": MAP + "/MapItem.prefab", "mMapPointRoot": "Main/Map/Content/Points",
              "mCurContentRect": "Main/Map/Content", "mOccupyLandLockFlag": "Tabs/Land/Lock",
              "mChapterMsgDialog": "Main/ChapterMsg", "mOccupyDialog": "Land"}
    main = node("Main", (0, 0), (0, 0), [], [
        node("Map", (0, 60), (1080, 1400), [{"class": "Mask"}], [
            node("Content", (0, 0), (2160, 1400), [image(MAP_RES + "map_bg.png")], [
                node("Points", (0, 0), (10, 10), [], seats),
                node("Role", (0, 0), (90, 120), [image(MAP_RES + "img_role.png")]),
            ])]),
        node("Title", (0, 850), (600, 90), [image(color="#00000060")], [node("T", (0, 0), (600, 90), [text("主线关卡", 48, WHITE)])]),
        node("PassEffect", (0, 200), (600, 600), [image(MAP_RES + "img_guoguan.png")],
             [node("Text", (0, 0), (500, 100), [text("过关斩将", 64, "#B9701EFF")])], active=False),
        {"template": MSG + "/ChapterMsgDialog.prefab", "name": "ChapterMsg", "rect": full_rect(), "active": False},
    ], rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})
    land = write_occupy_templates()
    tabs = node("Tabs", (0, -860), (1080, 140), [image(color="#4A3A20C0")], [
        node("ZhuXian", (-180, 0), (300, 110), [image(MAP_RES + "img_tab_zhuxian1.png", raycast=True),
                                                button("0", "MainChapterOrLandClick")],
             [node("Caption", (0, 0), (300, 110), [text("主线", 40, WHITE)])]),
        node("Land", (180, 0), (300, 110), [image(MAP_RES + "img_tab_land0.png", raycast=True),
                                            button("1", "MainChapterOrLandClick")],
             [node("Caption", (0, 0), (300, 110), [text("占领", 40, WHITE)]),
              node("Lock", (120, 30), (60, 72), [image(MAP_RES + "img_lock.png")], active=False)]),
    ])
    close = node("CloseBtn", (470, 850), (90, 90), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close")],
                 [node("X", (0, 0), (90, 90), [text("×", 52, WHITE)])])
    write_json(MAP + "/ChapterMapDialog.prefab", {"name": "ChapterMapDialog", "rect": full_rect(), "components": [fields],
                                                  "children": [mask("#2A3A20FF"), main, land, tabs, close]})


LINEUP = "Dialog/ChapterMantisDialog"


def lineup_cell(cls, fields, parts, size=(190, 230)):
    marks = [
        node("OnWar", (0, -52), (150, 40), [image(color="#5A8A30E0")], [node("T", (0, 0), (150, 40), [text("已上阵", 26, WHITE)])],
             active=False),
        node("Jin", (60, 80), (56, 56), [image(color="#C03030E0")], [node("T", (0, 0), (56, 56), [text("禁", 32, WHITE)])],
             active=False),
        node("PowerBox", (0, -92), (170, 40), [image(color="#4A3A20C0")], [node("Power", (0, 0), (170, 40), [text("", 26, CREAM)])]),
    ]
    fields = dict(fields, **{"class": cls, "mPowerTxt": "PowerBox/Power", "mShangZhenObj": "OnWar", "mJinObj": "Jin"})
    return {"rect": {"size": list(size)},
            "components": [fields, image(color="#00000001", raycast=True), button("")],
            "children": parts + marks}


def lineup_info():
    return node("Info", (-70, 90), (44, 44), [image(color="#3A6AB0E0", raycast=True), button("", "MsgBtnClick")],
                [node("T", (0, 0), (44, 44), [text("i", 30, WHITE)])])


def write_lineup_templates():
    career = node("Career", (70, -50), (48, 48), [image("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png", raycast=True),
                                                   button("", "CarrierBtnClick")])
    normal = lineup_cell("ChapterMantisItem", {"mBgImg": "Bg", "mMantisRootObj": "Mantis", "mMantisCarrerImg": "Mantis/Career",
                                               "mMantisSpineRoot": "Mantis/Portrait", "mMaskObj": "Mask"}, [
        node("Bg", (0, 0), (190, 230), [image("Common/ImageRes/GoodQuality/img_tongyong_daojudi107.png")]),
        node("Mantis", (0, 0), (190, 230), [], [
            {"template": "UI/Mantis/MantisUIRoot.prefab", "name": "Portrait", "rect": {"position": [0, 10], "size": [560, 360]},
             "transform": {"scale": [0.3, 0.3, 1]}}, career, lineup_info()]),
        node("Mask", (0, 0), (190, 230), [image(color="#00000090")], active=False)])
    write_json(LINEUP + "/ChapterMantisItem.prefab", normal)
    hero = lineup_cell("ChapterHeroMantisItem", {"mBgImg": "Bg", "mHeroMsgObj": "Hero", "mMantisImg": "Hero/Head",
                                                 "mMantisQualityLabelIcon": "Hero/Quality", "mMantisCarrerImg": "Hero/Career",
                                                 "mDarkObj": "Dark"}, [
        node("Bg", (0, 0), (190, 230), [image("Common/ImageRes/MantisQuality/img_shenpin_pinzhidi1.png")]),
        node("Hero", (0, 0), (190, 230), [], [
            node("Head", (0, 10), (150, 150), [image("Common/ImageRes/MantisHead/img_shenpin_1.png")]),
            node("Quality", (-60, -50), (70, 36), [image("Common/ImageRes/MantisHeroQuality/img_hero_quality_1.png")]), career,
            lineup_info()]),
        node("Dark", (0, 0), (190, 230), [image(color="#000000A0")], active=False)])
    write_json(LINEUP + "/ChapterHeroMantisItem.prefab", hero)

    def scroll(name, cls, cell, counter):
        return node(name, (0, 0), (1040, 1000), [image(color="#D8C8A0FF", raycast=True), {"class": "Mask"},
                                                 {"class": "ScrollRect", "content": "List/%s/Content" % name, "horizontal": False,
                                                  "vertical": True, "movementType": 2},
                                                 {"class": "ReuseScrollRectCtrl"},
                                                 {"class": cls, "mItemGap": [14, 14], "mOnAttackTxt": counter,
                                                  "mScrollCtrl": "List/" + name, "mContentTran": "List/%s/Content" % name,
                                                  "mMantisPrefab": LINEUP + "/" + cell}],
                    [node("Content", (0, 0), (0, 0), [], rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1]})],
                    rect={"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]})

    tab_bgs = ["Down/Tabs/Tab0", "Down/Tabs/Tab1"]
    tabs = node("Tabs", (0, 130), (1040, 90), [{"class": "TabWidgetController", "mButtonBgs": tab_bgs,
                                                "mNormalSprite": GREY_BUTTON, "mSelectSprites": BUTTON}], [
        node("Tab%d" % i, (-150 + 300 * i, 0), (260, 86),
             [image(GREY_BUTTON, raycast=True), button(str(i), "ButtonClick", "Down/Tabs", "TabWidgetController")],
             [node("Caption", (0, 0), (260, 86), [text(caption, 36, WHITE)])]) for i, caption in enumerate(("螳螂", "神品"))])
    counters = node("Counters", (0, 40), (1040, 60), [], [
        node("Normal", (-250, 0), (300, 56), [], [node("Label", (-60, 0), (160, 56), [text("上阵螳螂", 30, WHITE)]),
                                                  node("Count", (90, 0), (120, 56), [text("0/0", 32, CREAM)])]),
        node("Hero", (250, 0), (300, 56), [], [node("Label", (-60, 0), (160, 56), [text("上阵神品", 30, WHITE)]),
                                                node("Count", (90, 0), (120, 56), [text("0/0", 32, CREAM)])])])
    down = node("Down", (0, -700), (1080, 320), [image(color="#4A3A20FF", raycast=True)], [
        tabs, counters,
        caption_button("OneClickBattle", (-260, -80), (320, 110), "一键上阵", "OneClickBattle"),
        caption_button("CallBackAll", (260, -80), (320, 110), "全部下阵", "CallBackAll", sprite=GREY_BUTTON),
    ])
    lists = node("List", (0, 150), (1040, 1000), [], [
        scroll("Normal", "NormalMantisScrollView", "ChapterMantisItem.prefab", "Down/Counters/Normal/Count"),
        dict(scroll("Hero", "HeroMantisScrollView", "ChapterHeroMantisItem.prefab", "Down/Counters/Hero/Count"), active=False)])
    bg = node("Bg", (0, 150), (1080, 1160), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 540), (600, 80), [text("上阵", 48)]),
        node("Close", (490, 540), (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close")],
             [node("X", (0, 0), (80, 80), [text("×", 48, WHITE)])])])
    seats = [node(name, pos, (10, 10), []) for name, pos in (
        ("BgStart", (0, 1900)), ("BgEnd", (0, 150)), ("DownStart", (0, -1500)), ("DownEnd", (0, -700)),
        ("ListStart", (0, 1900)), ("ListEnd", (0, 150)))]
    fields = {"class": "ChapterMantisDialog", "mShenTab": "Down/Tabs/Tab1", "mShenOnWarCountTxt": "Down/Counters/Hero/Count",
              "mOffsetY": 10, "mMoveUpTimer": 0.3, "mMoveDownTimer": 0.2,
              "mBgTranform": "Bg", "mBgStartTran": "Seats/BgStart", "mBgEndTran": "Seats/BgEnd",
              "mDownTranform": "Down", "mDownTranStart": "Seats/DownStart", "mDownTranEnd": "Seats/DownEnd",
              "mScrollViewTran": "List", "mScrollViewStartTran": "Seats/ListStart", "mScrollViewEndTran": "Seats/ListEnd",
              "widgetController": "Down/Tabs", "mNormalMantisScrollView": "List/Normal", "mHeroMantisScrollView": "List/Hero"}
    write_json(LINEUP + "/ChapterMantisDialog.prefab", {
        "name": "ChapterMantisDialog", "rect": full_rect(), "components": [fields],
        "children": [node("Seats", (0, 0), (0, 0), [], seats), bg, lists, down]})


def write_sound_keys():
    path = os.path.join(ROOT, "AssetKeys.json")
    doc = json.load(open(path, encoding="utf-8"))
    doc["keys"]["Sound/BattleWin.mp3"] = "Sound/BattleWin.wav"
    doc["keys"]["Sound/BattleLose.mp3"] = "Sound/BattleLose.wav"
    doc["keys"] = dict(sorted(doc["keys"].items()))
    write("AssetKeys.json", json.dumps(doc, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    write_result_skeletons()
    write_result_template()
    write_unit_panel_template()
    write_list_templates()
    write_common_sprites()
    write_atlas("SpriteAtlas/dialog_chaptermapdialog", map_sprites())
    write_atlas("SpriteAtlas/dialog_chaptermsgdialog", msg_sprites())
    write_route_templates()
    write_map_templates()
    write_lineup_templates()
    write_sound_keys()
