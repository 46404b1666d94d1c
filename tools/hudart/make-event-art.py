#!/usr/bin/env python3
"""Writes the training-event dialogs: Dialog/EventDialog/EventDialog.prefab with its mantis card,
the three result dialogs (talent gained or raised, aptitude raised, talent forgotten), the sprites of
their atlas, and the gold-leaf pictures the goods events share with the other reward screens.
Run from the repository root, then rebuild the asset index:
    python3 tools/hudart/make-event-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import json
import os
import runpy
from types import SimpleNamespace

HERE = os.path.dirname(__file__)
# The heads-up script lends its popup, text and atlas helpers.
hud = SimpleNamespace(**runpy.run_path(os.path.join(HERE, "make-hud-art.py")))
eggart = hud.eggart
write, write_json, svg = eggart.write, eggart.write_json, eggart.svg
node, image, button, text, popup = hud.node, hud.image, hud.button, hud.text, hud.popup
BROWN, WHITE = hud.BROWN, hud.WHITE
RED = "#C0305AFF"
GREY_BUTTON = "Common/ImageBest/btn_tongyong_anniu5.png"
DIALOG = "Dialog/EventDialog/"
RES = DIALOG + "Res/"
ATLAS = "SpriteAtlas/dialog_eventdialog"
SKILL = "UI/Mantis/SkillItemUI.prefab"
THROW_SLOTS = 6


def event_sprites():
    return {
        # The card's frame: a wooden board with a light inner panel.
        "img_shijian_kapai": svg(540, 400, '<rect x="4" y="4" width="532" height="392" rx="36" fill="#C89850" stroke="#6A4A20" stroke-width="8"/>'
                                           '<rect x="24" y="24" width="492" height="352" rx="26" fill="#FFF3D8"/>'),
        "img_shijian_mianfei": svg(100, 44, '<rect x="2" y="2" width="96" height="40" rx="20" fill="#5AB04A" stroke="#FFFFFF" stroke-width="3"/>'
                                            '<text x="50" y="31" font-size="24" text-anchor="middle" fill="#FFFFFF" font-weight="bold">免费</text>'),
        "img_shijian_guanggao": svg(64, 48, '<rect x="2" y="2" width="60" height="44" rx="10" fill="#F08A2A" stroke="#FFFFFF" stroke-width="3"/>'
                                            '<path d="M26 14 L44 24 L26 34 Z" fill="#FFFFFF"/>'),
        "img_shijian_jiantou": svg(80, 60, '<path d="M4 22 H48 V6 L76 30 L48 54 V38 H4 Z" fill="#73E596" stroke="#2A7A40" stroke-width="4"/>'),
        "img_shijian_tianfu": svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#A080D0" stroke="#50307A" stroke-width="6"/>'
                                            '<path d="M60 22 L70 50 L100 50 L76 68 L85 96 L60 80 L35 96 L44 68 L20 50 L50 50 Z" fill="#FFE070"/>'),
        "img_shijian_zizhi": svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#4FB08A" stroke="#1F5A40" stroke-width="6"/>'
                                           '<path d="M60 20 L92 60 H72 V98 H48 V60 H28 Z" fill="#FFFFFF"/>'),
    }


def shared_sprites():
    """Gold-leaf pictures for the shared reward atlases: a big heap and a small prop icon."""
    leaf = '<path d="M%d %d c30 -40 70 -40 90 -70 c10 50 -20 100 -90 70 Z" fill="#F2C53D" stroke="#A07010" stroke-width="5"/>'
    vein = '<path d="M%d %d q40 -20 80 -62" stroke="#A07010" stroke-width="4" fill="none"/>'
    heap = svg(300, 240, '<ellipse cx="150" cy="205" rx="130" ry="28" fill="#00000030"/>'
               + "".join(leaf % (x, y) + vein % (x + 4, y - 2) for x, y in ((40, 200), (130, 190), (90, 140), (170, 130))))
    icon = svg(100, 100, (leaf % (10, 90)) + (vein % (14, 88)))
    return {"SpriteAtlas/dialog_common": {"img_qiandao_jinshi": heap},
            "SpriteAtlas/common_imageres": {"Props/img_tongyong_jinshuye": icon}}


def add_to_atlas(atlas, sprites):
    """Writes the sprites (by file under the atlas folder) into an atlas kept by hand, listing those it
    does not list yet."""
    path = os.path.join(eggart.ROOT, atlas + ".spriteatlas")
    with open(path, encoding="utf-8") as f:
        listed = json.load(f)["sprites"]
    names = {s["name"] for s in listed}
    for file, body in sprites.items():
        write("%s/%s.svg" % (atlas, file), hud.with_opacity(body))
        if os.path.basename(file) not in names:
            listed.append({"name": os.path.basename(file), "file": "%s/%s.svg" % (atlas, file)})
    lines = ['    {"name": "%s", "file": "%s"}' % (s["name"], s["file"]) for s in listed]
    write(atlas + ".spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def write_art():
    hud.write_named_atlas(ATLAS, event_sprites())
    for atlas, sprites in shared_sprites().items():
        add_to_atlas(atlas, sprites)


# ---- templates ----------------------------------------------------------------------------------

def mantis_header(path, plate):
    """The mantis header's nodes and their bindings, at path inside the template."""
    p = path + "/"
    fields = {"mMantisUiRoot": p + "Mantis", "mDiBanImg": p + "Area", "mYiOrZhenImg": p + "Kind",
              "mZhiZhiTxt": p + "ZhiZi/Value", "mZhiZiQualityImg": p + "ZhiZi/Grade", "mFightTxt": p + "Fight/Value",
              "mQualityImg": p + "Quality", "mNameTxt": p + "Name", "mStarQuality": p + "Quality/Star/Value"}
    nodes = []
    if plate:
        fields["mQualityBgImg"] = p + "Plate"
        nodes.append(node("Plate", (0, 150), (360, 70), [image("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi100.png")]))
    nodes += [
        node("Area", (0, -60), (220, 76), [image("Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png")]),
        {"template": "UI/Mantis/MantisUIRoot.prefab", "name": "Mantis", "rect": {"position": [0, 20], "size": [560, 360]},
         "transform": {"scale": [0.5, 0.5, 1]}},
        node("Kind", (-200, 120), (70, 70), [image("Common/ImageRes/MantisQuality/img_liebiao_1.png")]),
        node("Quality", (190, 120), (110, 48), [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")],
             [node("Star", (60, 20), (44, 36), [image(color=RED)], [node("Value", (0, 0), (44, 36), [text("1", 24, WHITE)])],
                   active=False)]),
        node("Name", (0, 150), (320, 56), [text("", 38, WHITE if plate else BROWN)]),
        node("ZhiZi", (-120, -130), (230, 50), [], [
            node("Label", (-70, 0), (80, 50), [text("资质", 30, "#8A7A60FF")]),
            node("Value", (10, 0), (80, 50), [text("0", 32, RED)]),
            node("Grade", (80, 0), (50, 50), [image("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi1.png")])]),
        node("Fight", (120, -130), (230, 50), [], [
            node("Label", (-60, 0), (80, 50), [text("战力", 30, "#8A7A60FF")]),
            node("Value", (30, 0), (120, 50), [text("0", 32, RED)])]),
    ]
    return fields, nodes


def goods_line(name, pos):
    """The reward strip of one option: the goods icon and its amount."""
    return node(name, pos, (240, 50), [], [
        node("Icon", (-60, 0), (48, 48), [image("Common/ImageRes/Props/gold.png")]),
        node("Num", (30, 0), (150, 50), [text("0", 32, WHITE, "MiddleLeft")])])


def option(name, arg, x, sprite, marks):
    return node(name, (x, -300), (360, 160), [image(sprite, raycast=True), button(arg)], [
        node("Caption", (0, 30), (340, 60), [text("", 36, WHITE)]), goods_line("Reward", (0, -30))] + marks)


def write_event_dialog():
    card_fields, card_nodes = mantis_header("Panel/Card", False)
    card = node("Card", (0, 250), (540, 400), [dict({"class": "EventMantis"}, **card_fields),
                                               image(RES + "img_shijian_kapai.png", raycast=True),
                                               button("", target="Panel/Card", component="EventMantis")], card_nodes)
    picture = node("Goods", (0, 250), (540, 400), [image(RES + "img_shijian_kapai.png")],
                   [node("Picture", (0, 0), (300, 240), [image("Dialog/Common/Res/img_qiandao_1.png")])])
    talent = node("GetTalent", (0, -80), (600, 170), [], [
        node("Label", (-140, 0), (240, 50), [text("可领悟天赋", 32, "#8A7A60FF", "MiddleRight")]),
        {"template": SKILL, "name": "Talent", "rect": {"position": [60, 0], "size": [130, 160]}}])
    up = node("TalentUp", (0, -80), (600, 120), [], [
        node("Icon", (-120, 0), (100, 100), [image(RES + "img_shijian_tianfu.png")]),
        node("Label", (60, 0), (260, 60), [text("天赋等级+1", 36, RED)])])
    aptitude = node("QualificationUp", (0, -80), (600, 120), [], [
        node("Icon", (-120, 0), (100, 100), [image(RES + "img_shijian_zizhi.png")]),
        node("Label", (60, 0), (260, 60), [text("资质提升", 36, RED)])])
    free = node("Free", (140, 70), (100, 44), [image(RES + "img_shijian_mianfei.png")])
    ad = node("Ad", (150, 70), (64, 48), [image(RES + "img_shijian_guanggao.png")], active=False)
    milestone = node("Milestone", (0, -520), (800, 56), [], [
        node("Before", (-250, 0), (160, 50), [text("再看", 30, "#8A7A60FF", "MiddleRight")]),
        node("Value", (-140, 0), (60, 50), [text("0", 32, RED)]),
        node("After", (30, 0), (280, 50), [text("次广告可得", 30, "#8A7A60FF", "MiddleLeft")]),
        node("Quality", (160, 0), (110, 48), [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")],
             [node("Star", (60, 20), (44, 36), [image(color=RED)], [node("Value", (0, 0), (44, 36), [text("1", 24, WHITE)])],
                   active=False)]),
        node("Tail", (270, 0), (90, 50), [text("螳螂", 30, "#8A7A60FF", "MiddleLeft")])])
    fields = {"class": "EventDialog", "mDescribe": "Panel/Describe", "mRewardDes": "Panel/RewardDes",
              "mOptionDescribe1": "Panel/Agree/Caption", "mOptionDescribe2": "Panel/Disagree/Caption",
              "mEventMantis": "Panel/Card", "mGoldOrDiamond": "Panel/Goods", "mGoldOrDiamondImage": "Panel/Goods/Picture",
              "mButtonGoldOrDiamond1": "Panel/Agree/Reward", "mButtonGoldOrDiamond2": "Panel/Disagree/Reward",
              "mGoldOrDiamondImage1": "Panel/Agree/Reward/Icon", "mGoldOrDiamondImage2": "Panel/Disagree/Reward/Icon",
              "mGoldOrDiamondNum1": "Panel/Agree/Reward/Num", "mGoldOrDiamondNum2": "Panel/Disagree/Reward/Num",
              "mGetTalent": "Panel/GetTalent", "mTalentUp": "Panel/TalentUp", "mQualificationUp": "Panel/QualificationUp",
              "TalentItemUI": "Panel/GetTalent/Talent", "mFreeNum": "Panel/Points/Free", "mFreeTime": "Panel/Points/Time",
              "Free": "Panel/Agree/Free", "Ad": "Panel/Agree/Ad", "AdNum": "Panel/Milestone/Value",
              "QualityTextImage": "Panel/Milestone/Quality", "mStarQuality": "Panel/Milestone/Quality/Star/Value"}
    children = [
        node("Describe", (0, 490), (780, 70), [text("", 36)]),
        card, picture,
        node("RewardDes", (0, 0), (700, 60), [text("", 38, RED)]),
        talent, up, aptitude,
        option("Agree", "agree", -200, "Common/ImageBest/btn_tongyong_anniu.png", [free, ad]),
        option("Disagree", "disagree", 200, GREY_BUTTON, []),
        node("Points", (0, -440), (800, 56), [], [
            node("Free", (-150, 0), (300, 50), [text("免费次数0/0", 32, BROWN)]),
            node("Time", (170, 0), (300, 50), [text("", 30, "#8A7A60FF")])]),
        milestone,
        node("Close", (390, 610), (90, 90), [image(GREY_BUTTON, raycast=True), button("", "CloseButtonClick")],
             [node("Caption", (0, 0), (90, 90), [text("X", 38, WHITE)])]),
    ]
    write_json(DIALOG + "EventDialog.prefab", popup("EventDialog", fields, (900, 1320), "训练事件", children))


def result_dialog(cls, title, fields, children, size=(900, 1000)):
    header_fields, header_nodes = mantis_header("Panel/Header", True)
    h = size[1]
    header = node("Header", (0, h / 2 - 330), (540, 400), [image(RES + "img_shijian_kapai.png")], header_nodes)
    write_json(DIALOG + cls + ".prefab", popup(cls, dict({"class": cls}, **header_fields, **fields), size, title,
                                               [header] + children))


def write_result_dialogs():
    ok = hud.eggart.label_button("Ok", (0, -400), (320, 110), "ok", "确定")
    result_dialog("UpMantisTalentDialog", "训练成功",
                  {"mSingleTalentObj": "Panel/Single", "mMultTalentObj": "Panel/Mult", "mGetSkillItemUi": "Panel/Single/Talent",
                   "mOldSkillItemUi": "Panel/Mult/Old", "mNewSkillItemUi": "Panel/Mult/New"},
                  [node("Single", (0, -200), (600, 180), [], [
                      node("Label", (-150, 0), (240, 50), [text("获得天赋", 34, "#8A7A60FF", "MiddleRight")]),
                      {"template": SKILL, "name": "Talent", "rect": {"position": [60, 0], "size": [130, 160]}}]),
                   node("Mult", (0, -200), (600, 180), [], [
                       {"template": SKILL, "name": "Old", "rect": {"position": [-150, 0], "size": [130, 160]}},
                       node("Arrow", (0, 0), (80, 60), [image(RES + "img_shijian_jiantou.png")]),
                       {"template": SKILL, "name": "New", "rect": {"position": [150, 0], "size": [130, 160]}}], active=False),
                   ok])
    result_dialog("UpMantisQualificationDialog", "资质提升", {"mZhiZhiAddTxt": "Panel/Gain/Value"},
                  [node("Gain", (0, -200), (600, 90), [], [
                      node("Icon", (-160, 0), (90, 90), [image(RES + "img_shijian_zizhi.png")]),
                      node("Label", (-20, 0), (160, 60), [text("资质+", 40, BROWN, "MiddleRight")]),
                      node("Value", (110, 0), (120, 60), [text("0", 44, RED, "MiddleLeft")])]),
                   ok])
    slots = [{"template": SKILL, "name": "Slot%d" % i,
              "rect": {"position": [-250 + 250 * (i % 3), 80 - 180 * (i // 3)], "size": [130, 160]}}
             for i in range(THROW_SLOTS)]
    result_dialog("ThrowMantisTalentDialog", "遗忘天赋", {"mSkillItemUis": ["Panel/Slots/Slot%d" % i for i in range(THROW_SLOTS)]},
                  [node("Tip", (0, -110), (700, 50), [text("选择一个要遗忘的天赋", 32, "#8A7A60FF")]),
                   node("Slots", (0, -330), (800, 380), [], slots),
                   hud.eggart.label_button("ThrowTalent", (-190, -580), (300, 110), "ThrowTalent", "遗忘"),
                   hud.eggart.label_button("Close", (190, -580), (300, 110), "Close", "关闭", GREY_BUTTON)],
                  size=(900, 1320))


if __name__ == "__main__":
    write_art()
    write_event_dialog()
    write_result_dialogs()
