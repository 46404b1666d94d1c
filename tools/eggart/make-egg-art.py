#!/usr/bin/env python3
"""Writes the egg screens' art, skeletons and templates: the hatching screen and the automatic-breeding
store with its cell under Dialog/, the egg-break skeleton (slots "guangquan", "liangguang", "lianghen"
and "luan" with one attachment per egg model 1-8, animation "animation") and the parents' heart
skeleton, the egg pictures, sex signs, countdown bar, cell and lock sprites of the
dialog_cocoonbreakdialog atlas and the grey button of the common atlas. Run from the repository root,
then rebuild the asset index:
    python3 tools/eggart/make-egg-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import json
import os
import runpy
from types import SimpleNamespace

# The farm's art script lends its file helpers and the shell colours of egg models 1-8, so the egg
# screens' eggs look like the ones in the nests.
farmart = SimpleNamespace(**runpy.run_path(os.path.join(os.path.dirname(__file__), "../farmart/make-farm-art.py")))
ROOT, write, write_json, svg, EGG_COLOURS = farmart.ROOT, farmart.write, farmart.write_json, farmart.svg, farmart.EGG_COLOURS
DIALOG = "Dialog/CocoonBreakDialog"
STORE = "Dialog/AutoBreedEggDialog"
ATLAS = "SpriteAtlas/dialog_cocoonbreakdialog"
RES = DIALOG + "/Res/"
BREAK = DIALOG + "/Spine/OpenEgg"
HEART = DIALOG + "/Spine/Heart"
EGG_QUALITIES = range(100, 108)
BROWN = "#4A3A20FF"
CREAM = "#EDD9B4FF"


def egg_svg(colour, w=160, h=200):
    return svg(w, h, '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="#8A6A40" stroke-width="6"/>'
               % (w / 2, h * 0.54, w * 0.44, h * 0.44, colour)
               + '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#FFFFFFA0"/>' % (w * 0.34, h * 0.34, w * 0.1, h * 0.13)
               + '<circle cx="%d" cy="%d" r="%d" fill="#00000028"/>' % (w * 0.62, h * 0.68, w * 0.07))


def atlas_sprites():
    s = {}
    for i, quality in enumerate(EGG_QUALITIES):
        s["img_fanyu_chongjian%d" % quality] = egg_svg(EGG_COLOURS[i])
    s["img_fanyu_xiong"] = svg(64, 64, '<circle cx="26" cy="38" r="18" fill="none" stroke="#4AA8F0" stroke-width="7"/>'
                               '<path d="M38 26 L56 8 M42 8 H56 V22" stroke="#4AA8F0" stroke-width="7" fill="none"/>')
    s["img_fanyu_ci"] = svg(64, 64, '<circle cx="32" cy="24" r="17" fill="none" stroke="#F06A9A" stroke-width="7"/>'
                            '<path d="M32 41 V60 M22 52 H42" stroke="#F06A9A" stroke-width="7" fill="none"/>')
    s["img_fanyu_jindudi"] = svg(520, 40, '<rect x="0" y="0" width="520" height="40" rx="20" fill="#5A4526"/>')
    s["img_fanyu_jindutiao"] = svg(506, 28, '<rect x="0" y="0" width="506" height="28" rx="14" fill="#8FD45A"/>'
                                   '<rect x="8" y="4" width="490" height="8" rx="4" fill="#C8F0A0"/>')
    s["img_fanyu_yingzi"] = svg(300, 200, '<ellipse cx="150" cy="180" rx="120" ry="16" fill="#00000040"/>'
                                '<path d="M60 150 Q110 60 200 90 Q250 100 270 60 L280 70 Q260 120 210 130 '
                                'Q150 150 90 160 Z" fill="#3A3026A0"/><circle cx="250" cy="60" r="24" fill="#3A3026A0"/>')
    s["img_fanyu_caowei"] = svg(220, 220, '<rect x="6" y="6" width="208" height="208" rx="30" fill="#F7E6C0" stroke="#B98A4A" stroke-width="8"/>'
                                '<ellipse cx="110" cy="160" rx="70" ry="20" fill="#D9BE8A"/>')
    s["img_fanyu_caowei_suo"] = svg(220, 220, '<rect x="6" y="6" width="208" height="208" rx="30" fill="#8C8272" stroke="#5E5548" stroke-width="8"/>')
    s["img_fanyu_suo"] = svg(80, 96, '<path d="M20 44 V30 A20 20 0 0 1 60 30 V44" stroke="#E0C070" stroke-width="10" fill="none"/>'
                             '<rect x="8" y="42" width="64" height="50" rx="10" fill="#E0C070"/><circle cx="40" cy="64" r="8" fill="#6A5020"/>')
    s["img_fanyu_ditu"] = svg(400, 120, '<ellipse cx="200" cy="60" rx="196" ry="56" fill="#6A4A2AC0"/>')
    return s


def write_atlas():
    sprites = atlas_sprites()
    for name, text in sprites.items():
        write("%s/%s.svg" % (ATLAS, name), text)
    lines = ['    {"name": "%s", "file": "%s/%s.svg"}' % (n, ATLAS, n) for n in sprites]
    write(ATLAS + ".spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")
    write("SpriteAtlas/common_imagebest/btn_tongyong_anniu5.svg",
          svg(300, 110, '<rect x="2" y="10" width="296" height="98" rx="40" fill="#6E6E6E"/>'
                        '<rect x="2" y="2" width="296" height="98" rx="40" fill="#A8A8A8"/>'
                        '<rect x="20" y="12" width="260" height="30" rx="15" fill="#C8C8C8"/>'))
    common = os.path.join(ROOT, "SpriteAtlas/common_imagebest.spriteatlas")
    doc = json.load(open(common, encoding="utf-8"))
    if not any(e["name"] == "btn_tongyong_anniu5" for e in doc["sprites"]):
        doc["sprites"].append({"name": "btn_tongyong_anniu5", "file": "SpriteAtlas/common_imagebest/btn_tongyong_anniu5.svg"})
        lines = ['    {"name": "%s", "file": "%s"}' % (e["name"], e["file"]) for e in doc["sprites"]]
        write("SpriteAtlas/common_imagebest.spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def region(folder, sprite, w, h, x=0.0, y=0.0):
    return {"sprite": "%s/Sprites/%s.svg" % (folder, sprite), "x": x, "y": y, "rotation": 0.0, "width": w, "height": h}


def keys(times_values, kind):
    if kind == "scale":
        return [{"time": t, "x": v, "y": v} for t, v in times_values]
    if kind == "rotate":
        return [{"time": t, "angle": v} for t, v in times_values]
    return [{"time": t, "x": v[0], "y": v[1]} for t, v in times_values]


def write_break_skeleton():
    """The egg shakes, cracks and bursts: the halo ring widens, the light flares, the crack grows and
    the egg swells away by 1.8 s, when the child is shown; the animation lasts 2.2 s."""
    sprites, regions = {}, {}
    slots = []
    for mod, colour in enumerate(EGG_COLOURS, 1):
        sprites["guangquan_%d" % mod] = svg(300, 300, '<circle cx="150" cy="150" r="130" fill="none" stroke="%s" stroke-width="22" opacity="0.8"/>' % colour)
        sprites["liangguang_%d" % mod] = svg(300, 300, '<circle cx="150" cy="150" r="140" fill="%s" opacity="0.45"/>'
                                            '<circle cx="150" cy="150" r="80" fill="#FFFFFF" opacity="0.8"/>' % colour)
        sprites["lianghen_%d" % mod] = svg(160, 200, '<path d="M30 100 L60 80 L75 110 L95 78 L110 105 L130 90" stroke="#FFF8D0" stroke-width="9" fill="none" stroke-linejoin="round"/>')
        sprites["luan_%d" % mod] = egg_svg(colour)
    for name in sprites:
        write("%s/Sprites/%s.svg" % (BREAK, name), sprites[name])
    sizes = {"guangquan": (300, 300, 0), "liangguang": (300, 300, 0), "luan": (160, 200, 0), "lianghen": (160, 200, 0)}
    bones = [{"name": "root"}]
    for slot in ("guangquan", "liangguang", "luan", "lianghen"):
        bones.append({"name": slot, "parent": "root", "x": 0.0, "y": 0.0})
        names = ["%s_%d" % (slot, m) for m in range(1, 9)]
        slots.append({"name": slot, "bone": slot, "attachment": names[0], "attachments": names})
        w, h, _ = sizes[slot]
        for n in names:
            regions[n] = region(BREAK, n, float(w), float(h))
    shake = [(0.0, 0.0), (0.2, 6.0), (0.4, -6.0), (0.6, 8.0), (0.8, -8.0), (1.0, 10.0), (1.2, -10.0), (1.4, 0.0)]
    animation = {"name": "animation", "duration": 2.2, "bones": {
        "luan": {"rotate": keys(shake, "rotate"),
                 "scale": keys([(0.0, 1.0), (1.4, 1.0), (1.7, 1.25), (1.8, 0.0), (2.2, 0.0)], "scale")},
        "lianghen": {"scale": keys([(0.0, 0.0), (0.5, 0.0), (1.0, 0.7), (1.4, 1.0), (1.7, 1.25), (1.8, 0.0), (2.2, 0.0)], "scale"),
                     "rotate": keys(shake, "rotate")},
        "liangguang": {"scale": keys([(0.0, 0.0), (1.2, 0.2), (1.7, 1.4), (2.0, 1.8), (2.2, 0.0)], "scale")},
        "guangquan": {"scale": keys([(0.0, 0.0), (1.6, 0.0), (1.8, 1.0), (2.14, 2.2), (2.2, 0.0)], "scale")},
    }}
    write_json(BREAK + "/OpenEgg.json", {"bones": bones, "slots": slots, "regions": regions, "animations": [animation]})


def write_heart_skeleton():
    """Two hearts beating over a parent card."""
    write("%s/Sprites/xin.svg" % HEART, svg(100, 90, '<path d="M50 86 C10 58 0 34 14 16 C28 0 46 8 50 24 C54 8 72 0 86 16 C100 34 90 58 50 86 Z" fill="#FF6A8A" stroke="#C0305A" stroke-width="4"/>'))
    bones = [{"name": "root"}, {"name": "xin", "parent": "root", "x": 0.0, "y": 0.0},
             {"name": "xin2", "parent": "root", "x": 46.0, "y": 30.0}]
    slots = [{"name": "xin", "bone": "xin", "attachment": "xin", "attachments": ["xin"]},
             {"name": "xin2", "bone": "xin2", "attachment": "xin2", "attachments": ["xin2"]}]
    regions = {"xin": region(HEART, "xin", 50.0, 45.0), "xin2": region(HEART, "xin", 30.0, 27.0)}
    beat = [(0.0, 1.0), (0.2, 1.25), (0.4, 1.0), (0.8, 1.0)]
    animation = {"name": "animation", "duration": 0.8,
                 "bones": {"xin": {"scale": keys(beat, "scale")},
                           "xin2": {"scale": keys([(0.0, 1.0), (0.4, 1.0), (0.6, 1.3), (0.8, 1.0)], "scale"),
                                    "translate": keys([(0.0, (0, 0)), (0.8, (0, 12))], "translate")}}}
    write_json(HEART + "/Heart.json", {"bones": bones, "slots": slots, "regions": regions, "animations": [animation]})


# ---- templates ----------------------------------------------------------------------------------

def node(name, pos, size, components=None, children=None, **extra):
    n = {"name": name, "rect": {"position": list(pos), "size": list(size)}, "components": components or []}
    n["rect"].update(extra.pop("rect", {}))
    if children:
        n["children"] = children
    n.update(extra)
    return n


def image(sprite=None, color=None, raycast=False):
    c = {"class": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    return c


def text(value, size=36, color=BROWN, align="MiddleCenter"):
    return {"class": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def button(arg, handler="ButtonClick", target="", component=None):
    click = {"target": target, "handler": handler, "arg": arg}
    if component:
        click["component"] = component
    return {"class": "Button", "onClick": click}


def label_button(name, pos, size, arg, caption, sprite="Common/ImageBest/btn_tongyong_anniu.png", children=None):
    return node(name, pos, size, [image(sprite, raycast=True), button(arg)],
                [node("Caption", (0, 0), size, [text(caption, 38, "#FFFFFFFF")])] + (children or []))


def mask(color="#000000B3"):
    return node("Mask", (0, 0), (0, 0), [image(color=color, raycast=True)],
                rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})


def card(name, x, sex):
    father = sex == 1
    path = "Panel/" + name
    sex_sprite = RES + ("img_fanyu_xiong.png" if father else "img_fanyu_ci.png")
    skills = [{"template": "UI/Mantis/SkillItemUI.prefab", "name": "Skill%d" % i,
               "rect": {"position": [-130 + 130 * i, -250], "size": [130, 160]}} for i in range(3)]
    component = {"class": "BreedItemUI", "mSex": sex,
                 "mZhiZiQualityIcon": path + "/Zhizi/Grade", "mQualityIcon": path + "/Quality",
                 "mZhiziTxt": path + "/Zhizi/Value", "mNoSkillObj": path + "/NoSkill",
                 "mSkillItems": [path + "/Skills/Skill%d" % i for i in range(3)], "mAreaImg": path + "/Area",
                 "mHideMantisObj": path + "/Hide", "mMantisSpine": path + "/Spine",
                 "mHeartSkeletonGObj": path + "/Heart", "mSexImg": path + "/Sex/Sign", "mStarQuality": path + "/Star/Value"}
    return node(name, (x, 300), (440, 620), [component, image(color="#00000000", raycast=True),
                                              button("Card", target=path, component="BreedItemUI")], [
        node("Title", (0, 300), (300, 60), [text("父本" if father else "母本", 36)]),
        node("Area", (0, 0), (220, 76), [image("Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png")],
             transform={"scale": [1.6, 1.6, 1]}),
        node("Hide", (0, 60), (300, 200), [image(RES + "img_fanyu_yingzi.png")]),
        {"template": "UI/Mantis/MantisSpineRoot.prefab", "name": "Spine",
         "rect": {"position": [0, 120], "size": [320, 260]}},
        node("Heart", (0, 205), (120, 100), [{"class": "SkeletonAnimation", "skeleton": HEART + "/Heart.json",
                                              "animationName": "animation", "loop": True},
                                             {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}]),
        node("Quality", (-97 if father else 97, 120), (120, 50),
             [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")]),
        node("Star", (150 if father else -150, 200), (80, 50), [image(color="#C0305AFF")],
             [node("Value", (0, 0), (80, 50), [text("1", 30, "#FFFFFFFF")])]),
        node("Sex", (-170 if father else 170, 270), (64, 64), [], [node("Sign", (0, 0), (64, 64), [image(sex_sprite)])]),
        node("Zhizi", (0, -110), (360, 60), [], [
            node("Label", (-110, 0), (120, 50), [text("资质", 32)]),
            node("Grade", (0, 0), (60, 60), [image("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi1.png")]),
            node("Value", (100, 0), (140, 50), [text("0", 34, BROWN, "MiddleLeft")])]),
        node("Skills", (0, 0), (440, 1), [], skills),
        node("NoSkill", (0, -250), (300, 60), [text("暂无天赋", 30, "#8A7A60FF")]),
    ])


def write_cocoon_template():
    fields = {"class": "CocoonBreakDialog", "mContentTran": "Panel", "mBGObj": "Panel/BG", "mDownObj": "Panel/Down",
              "mFatherMantis": "Panel/Father", "mMotherMantis": "Panel/Mother", "mEggIconImg": "Panel/Egg",
              "mOpenEggSkeleGCtr": "Panel/OpenEgg", "mYuJiZhizi": "Panel/Down/Expect/Value",
              "mStableBreedObj": "Panel/Down/Stable", "mNoStableBreedObj": "Panel/Down/NoStable",
              "mWaitTimeAllObj": "Panel/Down/WaitTime", "mDownTimeFillRect": "Panel/Down/WaitTime/Bar/Fill",
              "mDownTimeTxt": "Panel/Down/WaitTime/Bar/Time", "mPropSkipCountTxt": "Panel/Down/WaitTime/Skip/Props/Count",
              "mFreeSkipObj": "Panel/Down/WaitTime/Skip/Free", "mWaitTimeAdsObj": "Panel/Down/WaitTime/Skip/Ads",
              "mGoldTxt": "Panel/Down/Brood/Price/Value", "mBreedLabelBgImg": "Panel/Down/Brood",
              "mBroodingObj": "Panel/Down/Ready", "mMaxDownTimeFillWidth": 506}
    down = node("Down", (0, -420), (1000, 700), [], [
        node("Expect", (0, 250), (700, 60), [], [
            node("Label", (-120, 0), (300, 60), [text("预计资质：", 36)]),
            node("Value", (120, 0), (260, 60), [text("0-0", 38, "#C0305AFF", "MiddleLeft")])]),
        node("Stable", (0, 185), (700, 50), [], [node("Text", (0, 0), (700, 50), [text("提示：同种螳螂繁育，资质更稳定", 28, "#5A8A30FF")])]),
        node("NoStable", (0, 185), (700, 50), [], [node("Text", (0, 0), (700, 50), [text("", 28)])], active=False),
        node("StableBtn", (400, 250), (70, 70), [image(color="#B98A4AFF", raycast=True), button("StableBreedMsg")],
             [node("Q", (0, 0), (70, 70), [text("?", 44, "#FFFFFFFF")])]),
        node("WaitTime", (0, 60), (1000, 200), [], [
            node("Bar", (0, 40), (520, 40), [image(RES + "img_fanyu_jindudi.png")], [
                node("Fill", (7, 0), (506, 28), [image(RES + "img_fanyu_jindutiao.png")],
                     rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}),
                node("Time", (0, 0), (300, 40), [text("00:00", 30, "#FFFFFFFF")])]),
            node("Skip", (0, -60), (360, 100), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True), button("AdSkipClick")], [
                node("Props", (0, 0), (360, 100), [], [
                    node("Icon", (-110, 0), (64, 64), [image("Common/ImageRes/Props/Icon_SkipTime.png")]),
                    node("Caption", (20, 14), (180, 44), [text("跳过", 32, "#FFFFFFFF")]),
                    node("Count", (20, -22), (200, 36), [text("0/0", 28, CREAM)])]),
                node("Free", (0, 0), (360, 100), [], [node("Caption", (0, 0), (300, 60), [text("免费跳过", 36, "#FFFFFFFF")])]),
                node("Ads", (150, 40), (48, 36), [image(color="#4AA8F0FF")], [node("T", (0, 0), (48, 36), [text("AD", 20, "#FFFFFFFF")])])]),
        ]),
        node("Ready", (0, 60), (600, 80), [], [node("Text", (0, 0), (600, 80), [text("虫茧已成熟，可以孵化", 40, "#5A8A30FF")])]),
        node("Brood", (0, -130), (300, 110), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True), button("BroodClick")], [
            node("Caption", (0, 18), (200, 50), [text("孵化", 38, "#FFFFFFFF")]),
            node("Price", (0, -26), (260, 40), [], [
                node("Icon", (-60, 0), (40, 40), [image("Common/ImageRes/Icon_Gold.png")]),
                node("Value", (30, 0), (140, 40), [text("0", 30, CREAM, "MiddleLeft")])])]),
        label_button("ThrowBtn", (-340, -130), (220, 90), "ThrowEgg", "遗弃", "Common/ImageBest/btn_tongyong_anniu5.png"),
    ])
    panel = node("Panel", (0, 0), (1000, 1560), [], [
        node("BG", (0, 0), (1000, 1560), [image("UI/Common/pop_bg.svg", raycast=True)]),
        node("Title", (0, 720), (600, 80), [text("虫茧孵化", 50)]),
        card("Father", -250, 1), card("Mother", 250, 2),
        node("Egg", (0, 360), (160, 200), [image(RES + "img_fanyu_chongjian100.png")]),
        node("OpenEgg", (0, 360), (300, 300), [{"class": "OpenEggSkeleGCtr", "mSkeleG": "Panel/OpenEgg/Skeleton"}], [
            node("Skeleton", (0, 0), (300, 300), [{"class": "SkeletonAnimation", "skeleton": BREAK + "/OpenEgg.json"},
                                                  {"class": "SkeletonGraphic", "scale": 1.2, "raycastTarget": False}],
                 active=False)]),
        down,
        node("CloseBtn", (440, 720), (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("CloseClick")],
             [node("X", (0, 0), (80, 80), [text("×", 48, "#FFFFFFFF")])]),
    ])
    # The first egg's tutorial step: the open button, once the screen has slid in.
    guide = {"class": "GuideCtrl", "mGuideList": [
        {"mGuideID": "G103_2", "mGuideGroupID": 103, "mGuideInx": 2, "mGuideType": 0, "mGuideShape": 1,
         "mClickImage": "Panel/Down/Brood", "mDelayTime": 0.4, "mGuideTipsPosition": 0}]}
    root = {"name": "CocoonBreakDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields, guide], "children": [mask(), panel]}
    write_json(DIALOG + "/CocoonBreakDialog.prefab", root)


def write_store_templates():
    cell = {"rect": {"size": [220, 260]},
            "components": [{"class": "AutoEggItem", "mUnlockTxt": "Lock/Text", "mHaveObj": "Have", "mNoHaveObj": "NoHave",
                            "mEggImg": "Egg"}, image(color="#00000000", raycast=True), button("Cell")],
            "children": [node("Have", (0, 20), (220, 220), [image(RES + "img_fanyu_caowei.png")]),
                         node("NoHave", (0, 20), (220, 220), [image(RES + "img_fanyu_caowei_suo.png")], active=False),
                         node("Egg", (0, 30), (120, 150), [image(RES + "img_fanyu_chongjian100.png")], active=False),
                         node("Lock", (0, 20), (220, 220), [], [
                             node("Icon", (0, 30), (80, 96), [image(RES + "img_fanyu_suo.png")]),
                             node("Tip", (0, -50), (220, 40), [text("通关解锁", 26, "#FFFFFFFF")]),
                             node("Text", (0, -90), (220, 40), [text("", 26, CREAM)])], active=False)]}
    write_json(STORE + "/AutoEggItem.prefab", cell)
    cells = [{"template": STORE + "/AutoEggItem.prefab", "name": "Cell%d" % i,
              "rect": {"position": [-330 + 220 * i, 80], "size": [220, 260]}} for i in range(4)]
    fields = {"class": "AutoBreedEggDialog", "mContentTran": "Panel", "mMaxRemainObj": "Panel/Full",
              "mOpenAutoEggObj": "Panel/OpenAuto", "mCloseAutoEggObj": "Panel/CloseAuto",
              "mAutoEggItems": ["Panel/Cells/Cell%d" % i for i in range(4)]}
    panel = node("Panel", (0, 0), (980, 820), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 340), (600, 80), [text("自动繁育", 50)]),
        node("Des", (0, 250), (860, 80), [text("开启后，孵化完成的虫卵会自动放入仓库", 30, "#6A5A40FF")]),
        node("Cells", (0, 0), (980, 1), [], cells),
        node("Full", (0, -110), (600, 50), [text("仓库已满，请先孵化虫卵", 32, "#C0305AFF")]),
        label_button("OpenAuto", (0, -240), (360, 110), "OpenAuto", "开启自动繁育"),
        label_button("CloseAuto", (0, -240), (360, 110), "CloseAuto", "关闭自动繁育", "Common/ImageBest/btn_tongyong_anniu5.png"),
        node("CloseBtn", (440, 360), (80, 80), [image("UI/Common/btn_cancel.svg", raycast=True), button("Close")],
             [node("X", (0, 0), (80, 80), [text("×", 48, "#FFFFFFFF")])]),
    ])
    root = {"name": "AutoBreedEggDialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [fields], "children": [mask(), panel]}
    write_json(STORE + "/AutoBreedEggDialog.prefab", root)


if __name__ == "__main__":
    write_atlas()
    write_break_skeleton()
    write_heart_skeleton()
    write_cocoon_template()
    write_store_templates()
