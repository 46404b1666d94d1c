#!/usr/bin/env python3
"""Writes the campaign screens' templates, skeletons and art: the battle result dialog with its
label and ribbon skeletons (animations "shengli", "shengli2", "shibai", "shibai2"; the words are
text nodes of the dialog), the in-battle unit panel, the damage list with its line, the hero quality
text of the unit panel, and the sound keys of the result. Run from the repository root, then
rebuild the asset index:
    python3 tools/campaignart/make-campaign-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import importlib.util
import json
import os


def _load(name, path):
    spec = importlib.util.spec_from_file_location(name, os.path.join(os.path.dirname(__file__), path))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# The egg screens' script lends its template helpers (and, through it, the farm's file helpers).
eggart = _load("eggart", "../eggart/make-egg-art.py")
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


def caption_button(name, pos, size, caption, arg, handler="ButtonClick", sprite=BUTTON, children=None):
    return node(name, pos, size, [image(sprite, raycast=True), button(arg, handler)],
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
        node("Quality", (260, 260), (120, 50), [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")]),
        node("Career", (360, 260), (60, 60), [image("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png")]),
        node("Star", (-80, 200), (80, 50), [image(color="#C0305AFF")], [node("Value", (0, 0), (80, 50), [text("1", 30, WHITE)])]),
        node("Attrs", (200, 60), (380, 260), [], rows),
        node("Skills", (0, -190), (900, 170), [], skills),
        node("NoSkill", (0, -190), (400, 60), [text("暂无天赋", 32, "#8A7A60FF")]),
        node("CloseBtn", (400, 280), (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close")],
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
    write_sound_keys()
