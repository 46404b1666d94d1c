#!/usr/bin/env python3
"""Writes the handbook's and the specimen screens' art and templates: the grade tabs (joined to the
common_imageres atlas), the handbook's plates, bonus titles and redeem labels with the unlock
animation skeleton (dialog_mantishandbook atlas), the bench states, part labels and roulette marks
(dialog_mantisspecimendialog atlas), and the templates of the handbook, its cell, species and part
dialogs, the specimen screen with its row and cell, the specimen card, the roulette and the claim.
Run from the repository root, then rebuild the asset index:
    python3 tools/handbookart/make-handbook-art.py && build/release/tools/asset_index/asset-index assets/Game
"""
import importlib.util
import os

# The daily screens' script lends the file, atlas and template helpers (and through it the egg
# screens' script).
_spec = importlib.util.spec_from_file_location("dailyart", os.path.join(os.path.dirname(__file__), "../dailyart/make-daily-art.py"))
dailyart = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(dailyart)
eggart = dailyart.eggart
write, write_json, svg = eggart.write, eggart.write_json, eggart.svg
node, image, text, button, mask, label_button = (eggart.node, eggart.image, eggart.text, eggart.button, eggart.mask,
                                                 eggart.label_button)
add_to_atlas, write_one_atlas, close_button, scroll_list = (dailyart.add_to_atlas, dailyart.write_one_atlas,
                                                           dailyart.close_button, dailyart.scroll_list)
BROWN, CREAM = eggart.BROWN, eggart.CREAM
WHITE = "#FFFFFFFF"

BOOK = "Dialog/MantisHandbook"
BOOK_RES, BOOK_IMG = BOOK + "/Res/", BOOK + "/Image/"
BOOK_ATLAS = "SpriteAtlas/dialog_mantishandbook"
UNLOCK = BOOK + "/Spine/Unlock"
SPECIMEN = "Dialog/MantisSpecimenDialog"
SPECIMEN_RES = SPECIMEN + "/Res/"
SPEC_ATLAS = "SpriteAtlas/dialog_mantisspecimendialog"
GRADES = list(range(100, 108))
GRADE_NAMES = dict(zip(GRADES, ["普通", "优秀", "精良", "稀有", "史诗", "传说", "神话", "至尊"]))
GRADE_COLOURS = dict(zip(GRADES, ["#9AA0A6", "#5AB85A", "#4A8AE0", "#9A5AD8", "#E0903A", "#E04A4A", "#E0C03A", "#F06ACA"]))
PARTS = [("tou", "头"), ("zhua", "爪"), ("shen", "身"), ("quan", "全")]
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
PORTRAIT = "UI/Mantis/MantisUIRoot.prefab"
GOODS = "UI/Main/GoodsItem.prefab"
PART = "Common/ImageRes/MantisMinParts/"
MARK_RED = '<circle cx="16" cy="16" r="13" fill="#F04A3A" stroke="#FFFFFF" stroke-width="3"/>'
LOCK = ('<path d="M12 26 V18 A12 12 0 0 1 36 18 V26" stroke="#6A5A40" stroke-width="6" fill="none"/>'
        '<rect x="4" y="24" width="40" height="30" rx="6" fill="#6A5A40"/>')


def tab_svg(grade, chosen):
    fill = GRADE_COLOURS[grade] if chosen else "#F7E6C0"
    ink = "#FFFFFF" if chosen else "#8A5A2A"
    return svg(110, 90, '<rect x="3" y="3" width="104" height="84" rx="18" fill="%s" stroke="%s" stroke-width="6"/>'
                        '<text x="55" y="58" font-size="30" text-anchor="middle" fill="%s">%s</text>'
               % (fill, GRADE_COLOURS[grade], ink, GRADE_NAMES[grade]))


def plate_svg(grade):
    colour = GRADE_COLOURS[grade]
    return svg(290, 360, '<rect x="4" y="4" width="282" height="352" rx="26" fill="#FFF6E0" stroke="%s" stroke-width="8"/>'
                         '<rect x="4" y="4" width="282" height="60" rx="26" fill="%s"/>'
                         '<ellipse cx="145" cy="220" rx="120" ry="110" fill="%s40"/>' % (colour, colour, colour))


def label_svg(caption, colour, w=260, h=60):
    return svg(w, h, '<rect x="2" y="2" width="%d" height="%d" rx="%d" fill="%s"/>'
                     '<text x="%d" y="%d" font-size="34" text-anchor="middle" fill="#FFFFFF">%s</text>'
               % (w - 4, h - 4, (h - 4) // 2, colour, w // 2, h // 2 + 12, caption))


def book_sprites():
    s = {"img_tujian_pindi%d" % g: plate_svg(g) for g in GRADES}
    s["txt_tujian_tujianshuxing2"] = label_svg("图鉴属性·已激活", "#C8863A", 320)
    s["txt_tujian_tujianshuxing3"] = label_svg("图鉴属性·未激活", "#8A8A8A", 320)
    s["txt_tujian_huodetanglang"] = svg(200, 50, '<text x="100" y="38" font-size="36" text-anchor="middle" fill="#FFFFFF">获得螳螂</text>')
    s["txt_tujian_huodetanglang2"] = svg(200, 50, '<text x="100" y="38" font-size="36" text-anchor="middle" fill="#D0D0D0">获得螳螂</text>')
    s["img_tujian_shoucang"] = svg(110, 50, '<rect x="2" y="2" width="106" height="46" rx="23" fill="#3A9A4A"/>'
                                            '<text x="55" y="36" font-size="28" text-anchor="middle" fill="#FFFFFF">已收集</text>')
    s["img_tujian_hongdian"] = svg(32, 32, MARK_RED)
    s["img_tujian_suo"] = svg(48, 56, LOCK)
    s["img_tujian_diaoxiang"] = svg(900, 200, '<rect x="3" y="3" width="894" height="194" rx="28" fill="#4A3A2AE6" stroke="#C8963C" stroke-width="6"/>')
    s["img_tujian_caowei"] = svg(130, 130, '<rect x="5" y="5" width="120" height="120" rx="20" fill="#2A1E12" stroke="#8A6A40" stroke-width="6"/>')
    s["img_tujian_kong"] = svg(110, 110, '<text x="55" y="72" font-size="56" text-anchor="middle" fill="#8A6A40">?</text>')
    s["img_tujian_guang"] = svg(150, 150, '<circle cx="75" cy="75" r="70" fill="#FFE27A90"/>')
    s["img_tujian_lingqu"] = svg(80, 80, '<circle cx="40" cy="40" r="36" fill="#3A9A4AD0"/>'
                                         '<path d="M20 42 L34 56 L60 26" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linecap="round"/>')
    s["img_tujian_xuanzhuan"] = svg(200, 200, '<g fill="#FFE27A70">' + "".join(
        '<path d="M100 100 L%d %d L%d %d Z"/>' % p for p in
        [(100, 0, 130, 10), (200, 100, 190, 130), (100, 200, 70, 190), (0, 100, 10, 70)]) + '</g>')
    return s


def spec_sprites():
    s = {}
    for stem, mark in PARTS:
        for lit, colour in ((0, "#A8A090"), (1, "#E0903A")):
            s["img_biaoben_%s_%d" % (stem, lit)] = svg(70, 70, '<circle cx="35" cy="35" r="32" fill="%s"/>'
                                                               '<text x="35" y="48" font-size="36" text-anchor="middle" fill="#FFFFFF">%s</text>' % (colour, mark))
    for i, (stem, mark) in enumerate(PARTS[:3], 1):
        s["txt_biaoben_buwei%d" % i] = label_svg(mark + "部" if mark != "身" else "身体", "#C0305A", 160)
    s["img_biaoben_kongxian"] = svg(280, 280, '<rect x="4" y="40" width="272" height="200" rx="20" fill="#C8A070" stroke="#7A5420" stroke-width="8"/>'
                                              '<rect x="30" y="240" width="30" height="36" fill="#7A5420"/><rect x="220" y="240" width="30" height="36" fill="#7A5420"/>')
    s["img_biaoben_zhizuo"] = svg(280, 280, '<rect x="4" y="40" width="272" height="200" rx="20" fill="#C8A070" stroke="#7A5420" stroke-width="8"/>'
                                            '<rect x="90" y="70" width="100" height="130" rx="12" fill="#A8E0F0A0" stroke="#5A8AA0" stroke-width="6"/>'
                                            '<path d="M140 90 L140 180 M110 120 L170 120" stroke="#5A7A30" stroke-width="10"/>')
    s["img_biaoben_wancheng"] = svg(280, 280, '<rect x="4" y="40" width="272" height="200" rx="20" fill="#E8C060" stroke="#8A5A20" stroke-width="8"/>'
                                              '<rect x="90" y="70" width="100" height="130" rx="12" fill="#FFF6C0" stroke="#C8963C" stroke-width="6"/>'
                                              '<path d="M140 90 L140 180 M110 120 L170 120" stroke="#3A9A4A" stroke-width="10"/>')
    s["img_biaoben_suoding"] = svg(280, 280, '<rect x="4" y="40" width="272" height="200" rx="20" fill="#8A8A8A" stroke="#4A4A4A" stroke-width="8"/>'
                                             '<g transform="translate(116 100)">' + LOCK + '</g>')
    s["img_biaoben_gezi"] = svg(440, 290, '<rect x="4" y="4" width="432" height="282" rx="24" fill="#F7E6C0" stroke="#B98A4A" stroke-width="8"/>')
    s["img_biaoben_gaoliang"] = svg(220, 220, '<circle cx="110" cy="110" r="100" fill="none" stroke="#FFD23A" stroke-width="14"/>'
                                              '<circle cx="110" cy="110" r="86" fill="#FFE27A50"/>')
    s["img_biaoben_xin"] = svg(100, 56, '<rect x="2" y="2" width="96" height="52" rx="16" fill="#F04A3A"/>'
                                        '<text x="50" y="40" font-size="32" text-anchor="middle" fill="#FFFFFF">NEW</text>')
    s["img_biaoben_hongdian"] = svg(32, 32, MARK_RED)
    s["img_biaoben_suo"] = svg(48, 56, LOCK)
    return s


def write_unlock_skeleton():
    """The unlock animation "animation": a lock swells and springs open while a ring of light widens;
    1.0 s."""
    write("%s/Sprites/suo.svg" % UNLOCK, svg(160, 180, '<path d="M40 80 V52 A40 40 0 0 1 120 52 V80" stroke="#E8C060" stroke-width="16" fill="none"/>'
                                                       '<rect x="16" y="76" width="128" height="96" rx="16" fill="#E8C060" stroke="#8A5A20" stroke-width="6"/>'
                                                       '<circle cx="80" cy="118" r="12" fill="#8A5A20"/>'))
    write("%s/Sprites/guang.svg" % UNLOCK, svg(400, 400, '<circle cx="200" cy="200" r="180" fill="none" stroke="#FFE27A" stroke-width="20" opacity="0.8"/>'))
    bones = [{"name": "root"}, {"name": "guang", "parent": "root", "x": 0.0, "y": 0.0},
             {"name": "suo", "parent": "root", "x": 0.0, "y": 0.0}]
    slots = [{"name": "guang", "bone": "guang", "attachment": "guang", "attachments": ["guang"]},
             {"name": "suo", "bone": "suo", "attachment": "suo", "attachments": ["suo"]}]
    regions = {"suo": eggart.region(UNLOCK, "suo", 160.0, 180.0), "guang": eggart.region(UNLOCK, "guang", 400.0, 400.0)}
    keys = eggart.keys
    animation = {"name": "animation", "duration": 1.0, "bones": {
        "suo": {"scale": keys([(0.0, 1.0), (0.3, 1.3), (0.6, 1.0), (1.0, 0.0)], "scale"),
                "rotate": keys([(0.3, 0.0), (0.4, 10.0), (0.5, -10.0), (0.6, 0.0)], "rotate")},
        "guang": {"scale": keys([(0.0, 0.0), (0.6, 1.0), (1.0, 1.6)], "scale")}}}
    write_json(UNLOCK + "/Unlock.json", {"bones": bones, "slots": slots, "regions": regions, "animations": [animation]})


def write_atlas():
    add_to_atlas("SpriteAtlas/common_imageres", "SpriteAtlas/common_imageres/Tabs",
                 {"btn_tujian_pin_%d_%d" % (g, c): tab_svg(g, c == 1) for g in GRADES for c in (0, 1)})
    write_one_atlas(BOOK_ATLAS, book_sprites())
    write_one_atlas(SPEC_ATLAS, spec_sprites())


def tab_row(path, component, fields, y):
    tabs = []
    for i, grade in enumerate(GRADES):
        tab = "%s/Q%d" % (path, grade)
        own = {"class": component}
        own.update({k: (v % tab if isinstance(v, str) and "%s" in v else v) for k, v in fields.items()})
        own[list(fields)[0]] = grade
        tabs.append(node("Q%d" % grade, (-385 + 110 * i, 0), (110, 90),
                         [own, image("Common/ImageRes/Tabs/btn_tujian_pin_%d_0.png" % grade, raycast=True),
                          button("Tab", handler="Click", target=tab, component=component)], [
            node("Lock", (36, 30), (36, 42), [image(BOOK_RES + "img_tujian_suo.png")], active=False),
            node("Red", (44, 34), (32, 32), [image(BOOK_RES + "img_tujian_hongdian.png")], active=False)]))
    return node(path.split("/")[-1], (0, y), (900, 90), [], tabs)


def write_handbook_cell():
    cell = {"rect": {"size": [290, 360]},
            "components": [{"class": "MantisHandbookItem", "_MantiName": "Name", "_MantiCareer": "Career",
                            "_MantiQulity": "Plate", "_DiZuo": "Stand", "mYiOrZhenImg": "Kind", "spineRoot": "Portrait",
                            "mHaveFinishedObj": "Collected", "mRewardGetObj": "Reward"},
                           image(color="#00000000", raycast=True), button("Cell", component="MantisHandbookItem")],
            "children": [node("Plate", (0, 0), (290, 360), [image(BOOK_RES + "img_tujian_pindi100.png")]),
                         node("Stand", (0, -70), (220, 70), [image("Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png")]),
                         {"template": PORTRAIT, "name": "Portrait", "rect": {"position": [0, 10], "size": [560, 360]},
                          "transform": {"scale": [0.45, 0.45, 1]}},
                         node("Name", (0, 150), (270, 50), [text("", 32, WHITE)]),
                         node("Career", (-110, 90), (60, 60), [image("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png")]),
                         node("Kind", (110, 90), (60, 60), [image("Common/ImageRes/MantisQuality/img_liebiao_1.png")], active=False),
                         node("Collected", (0, -145), (110, 50), [image(BOOK_RES + "img_tujian_shoucang.png")], active=False),
                         node("Reward", (120, 150), (32, 32), [image(BOOK_RES + "img_tujian_hongdian.png")], active=False)]}
    write_json(BOOK + "/MantisHandbookItem.prefab", cell)


def write_handbook_dialog():
    slots = []
    for i in range(4):
        slots.append(node("Slot%d" % (i + 1), (-300 + 200 * i, -10), (130, 130), [image(BOOK_RES + "img_tujian_caowei.png")], [
            node("Light", (0, 0), (150, 150), [image(BOOK_RES + "img_tujian_guang.png"), {"class": "CanvasGroup", "alpha": 0}], active=False),
            node("Shard", (0, 0), (110, 110), [image(BOOK_RES + "img_tujian_kong.png")])]))
    shard_root = "Panel/Statue"
    status = node("Statue", (0, -600), (900, 200),
                  [{"class": "StatusUiObj", "mMantisStatusSpriteRenders": ["%s/Slot%d/Shard" % (shard_root, i) for i in range(1, 5)],
                    "mMantisStatusLightCanvasGs": ["%s/Slot%d/Light" % (shard_root, i) for i in range(1, 5)]},
                   image(BOOK_RES + "img_tujian_diaoxiang.png", raycast=True),
                   button("Statue", target=shard_root, component="StatusUiObj")],
                  [node("Title", (0, 75), (400, 40), [text("雕像碎片", 28, CREAM)])] + slots)
    header = node("Header", (0, 610), (900, 60), [], [
        node("Type%d" % i, (-300 + 400 * i, 0), (160, 50), [text("", 34, BROWN, "MiddleRight")]) for i in range(2)] + [
        node("Value%d" % i, (-140 + 400 * i, 0), (160, 50), [text("+0%", 34, "#C0305AFF", "MiddleLeft")]) for i in range(2)])
    grid = node("Grid", (0, 30), (900, 740), [{"class": "GridLayoutGroup", "cellSize": [290, 360], "spacing": [15, 15],
                                                "childAlignment": "UpperCenter", "constraint": 1, "constraintCount": 3}])
    unlock = node("LockAnimation", (0, 0), (0, 0), [{"class": "CanvasGroup", "alpha": 1}], [
        node("Dim", (0, 0), (0, 0), [image(color="#000000A0", raycast=True)], rect=FULL),
        node("Skeleton", (0, 60), (400, 400), [{"class": "SkeletonAnimation", "skeleton": UNLOCK + "/Unlock.json", "loop": False},
                                                {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}]),
        node("Caption", (0, -220), (600, 70), [text("新品质螳螂已解锁", 44, "#FFE27AFF")])], rect=FULL, active=False)
    fields = {"class": "MantisHandbookDialog", "_QulityTabs": ["Panel/Tabs/Q%d" % g for g in GRADES],
              "_Prefab": BOOK + "/MantisHandbookItem.prefab", "_PrefabParent": "Panel/Grid", "statusUiObj": shard_root,
              "mAttributyeTypes": ["Panel/Header/Type%d" % i for i in range(2)],
              "mAttributyeValues": ["Panel/Header/Value%d" % i for i in range(2)],
              "mUnlockStarObj": "Panel/UnlockStar", "mUnlockStarTxt": "Panel/UnlockStar/Value",
              "lockAnimation": "LockAnimation", "skeletonGraphic": "LockAnimation/Skeleton",
              "mLockCanvasGroup": "LockAnimation"}
    tab_fields = {"_Qulity": 0, "_TabIcon": "%s", "_Button": "%s", "mLockObj": "%s/Lock", "RewardSign": "%s/Red"}
    panel = node("Panel", (0, 0), (1000, 1640), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 740), (600, 80), [text("螳螂图鉴", 50)]),
        header,
        tab_row("Panel/Tabs", "QulityTab", tab_fields, 520),
        grid,
        node("UnlockStar", (380, 610), (140, 50), [image(color="#C0305AFF")], [
            node("Label", (-20, 0), (80, 50), [text("星级", 26, WHITE)]), node("Value", (40, 0), (40, 50), [text("0", 30, WHITE)])],
             active=False),
        status,
        close_button((440, 740)),
    ])
    root = {"name": "MantisHandbookDialog", "rect": FULL, "components": [fields], "children": [mask(), panel, unlock]}
    write_json(BOOK + "/MantisHandbookDialog.prefab", root)


def write_info_dialog():
    lines = [node("Line%d" % i, (-200 + 400 * (i % 2), 0 if i < 2 else -60), (380, 50), [], [
        node("Type", (-90, 0), (160, 50), [text("", 32, BROWN, "MiddleRight")]),
        node("Value", (90, 0), (160, 50), [text("", 32, BROWN, "MiddleLeft")])]) for i in range(4)]
    bonus = node("Bonus", (0, 60), (900, 240), [], [
        node("Title", (0, 90), (320, 60), [image(BOOK_RES + "txt_tujian_tujianshuxing3.png")]),
        node("Caption1", (-300, 90), (200, 40), [text("收集后", 26, BROWN)]),
        node("Caption2", (300, 90), (200, 40), [text("全体螳螂", 26, BROWN)]),
        node("Two", (0, 20), (900, 60), [], lines[:2]),
        node("Four", (0, 20), (900, 60), [], lines[2:], active=False)])
    source_nodes = []
    for i, x in ((1, -220), (2, 220)):
        source_nodes.append(node("Source%d" % i, (x, 0), (300, 240), [image(color="#F7E6C0FF", raycast=True), button(str(i), handler="MantisClick")], [
            {"template": PORTRAIT, "name": "Portrait", "rect": {"position": [0, 20], "size": [560, 360]}, "transform": {"scale": [0.4, 0.4, 1]}},
            node("Name", (0, -95), (280, 44), [text("", 30, BROWN)])]))
    obtain = node("Obtain", (0, 380), (900, 260), [], [
        node("How", (0, 0), (900, 260), [], [node("Text", (0, 0), (840, 200), [text("", 32, BROWN)])]),
        node("Sources", (0, 0), (900, 260), [], source_nodes + [node("Plus", (0, 0), (60, 60), [text("+", 56, BROWN)])], active=False)])
    rewards = []
    for i in range(3):
        rewards.append(node("Reward%d" % i, (-220 + 170 * i, 0), (150, 150), [], [
            node("Light", (0, 0), (150, 150), [image(BOOK_RES + "img_tujian_guang.png")], active=False),
            {"template": GOODS, "name": "Goods", "rect": {"position": [0, 0], "size": [120, 120]}},
            node("Can", (50, 50), (32, 32), [image(BOOK_RES + "img_tujian_hongdian.png")], active=False),
            node("Got", (0, 0), (80, 80), [image(BOOK_RES + "img_tujian_lingqu.png")], active=False)]))
    reward = node("Rewards", (0, -330), (900, 200), [image(color="#F7E6C0FF")], [
        node("Caption", (-360, 60), (160, 40), [text("收集奖励", 28, BROWN)])] + rewards + [
        node("Complete", (330, 0), (200, 90), [], [label_button("Claim", (0, 0), (200, 90), "Claim", "领取")], active=False)])
    rewards_root = "Panel/Rewards/Reward%d/"
    for r in reward["children"]:
        if r["name"] == "Complete":
            r["children"][0]["components"][1] = button("Claim", handler="GetGoodSButtonClick")
    redeem = node("Redeem", (0, -500), (360, 110), [image("Common/ImageBest/btn_tongyong_anniu.png", raycast=True),
                                                   button("Redeem", handler="GetMantisButtonClick")], [
        node("Ad", (-130, 0), (80, 60), [image("Common/ImageBest/btn_tongyong_guanggaoniu.png")]),
        node("Label", (30, 0), (200, 50), [image(BOOK_IMG + "txt_tujian_huodetanglang.png")]),
        node("Count", (0, -90), (360, 44), [], [
            node("Tip", (-60, 0), (200, 44), [text("今日剩余", 28, BROWN, "MiddleRight")]),
            node("Value", (80, 0), (100, 44), [text("0/0", 30, "#C0305AFF", "MiddleLeft")])])])
    talents = node("Talents", (0, -100), (900, 240), [], [
        node("Caption", (-360, 100), (160, 40), [text("专属天赋", 28, BROWN)]),
        node("BG", (0, -20), (700, 190), [image(color="#EAD3A0FF")], [
            node("Icons", (0, 10), (700, 170), [{"class": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}])]),
        node("None", (0, -10), (500, 50), [text("无专属天赋", 30, "#8A7A60FF")], active=False)])
    gm = node("GM", (0, -690), (700, 90), [], [
        label_button("Add", (-180, 0), (300, 90), "addMantis", "GM获得"), label_button("Next", (180, 0), (300, 90), "nextMantis", "GM下次孵化")],
        active=False)
    for b in gm["children"]:
        b["components"][1] = button(b["components"][1]["onClick"]["arg"], handler="GMButtonClick")
    top = node("Top", (0, 560), (900, 300), [], [
        node("PlateBG", (-330, 130), (200, 60), [image("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi100.png")]),
        node("Quality", (-330, 130), (120, 50), [image("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi100.png")]),
        node("Name", (0, 130), (400, 60), [text("", 44, BROWN)]),
        node("Career", (300, 130), (60, 60), [image("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png"), image(color="#00000000", raycast=True),
                                             button("Career", handler="CarrerBtnClick")]),
        node("Stand", (0, -90), (260, 80), [image("Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png")]),
        {"template": PORTRAIT, "name": "Portrait", "rect": {"position": [0, -20], "size": [560, 360]}, "transform": {"scale": [0.55, 0.55, 1]}},
        node("Kind", (150, -60), (60, 60), [image("Common/ImageRes/MantisQuality/img_liebiao_1.png")], active=False)])
    # The portrait is tall: the obtain panel sits below it.
    obtain["rect"]["position"] = [0, 300]
    fields = {"class": "MantisHandbookInfoDialog", "_MantiName": "Panel/Top/Name", "_MantiCareer": "Panel/Top/Career",
              "_MantiKind": "Panel/Top/Kind", "_MantiQulity": "Panel/Top/Quality", "_MantiQulityBG": "Panel/Top/PlateBG",
              "_DiZuo": "Panel/Top/Stand", "mMantisSpine": "Panel/Top/Portrait", "mNormalToGetText": "Panel/Obtain/How/Text",
              "mSpecimentObj": "Panel/Obtain/Sources", "mManitsUiRootYuan1": "Panel/Obtain/Sources/Source1/Portrait",
              "mMantisUiRootYuan2": "Panel/Obtain/Sources/Source2/Portrait",
              "mYuanMantisNameTxt1": "Panel/Obtain/Sources/Source1/Name", "mYuanMantisNameTxt2": "Panel/Obtain/Sources/Source2/Name",
              "mGetTitleImg": "Panel/Bonus/Title", "mAttributeTitleTxt1": "Panel/Bonus/Caption1",
              "mAttributeTitleTxt2": "Panel/Bonus/Caption2", "mTwoAttrObjs": "Panel/Bonus/Two", "mFourAttrObjs": "Panel/Bonus/Four",
              "mAttributyeTypes": ["Panel/Bonus/%s/Line%d/Type" % ("Two" if i < 2 else "Four", i) for i in range(4)],
              "mAttributyeValues": ["Panel/Bonus/%s/Line%d/Value" % ("Two" if i < 2 else "Four", i) for i in range(4)],
              "mActiveColors": ["#C0305AFF", "#8A8A8AFF"], "_MantiBG": "Panel/Talents/BG", "_NoSkillObj": "Panel/Talents/None",
              "_MantiSkillPrefab": "UI/Mantis/SkillItemUI.prefab", "_PrefabParent": "Panel/Talents/BG/Icons",
              "goodsItem": [rewards_root % i + "Goods" for i in range(3)], "_Complete": "Panel/Rewards/Complete",
              "_GoodsLight": [rewards_root % i + "Light" for i in range(3)], "CanReward": [rewards_root % i + "Can" for i in range(3)],
              "_GoodsCompleteMask": [rewards_root % i + "Got" for i in range(3)], "_GetMantisImage": "Panel/Redeem",
              "_AdGetMantisImage": "Panel/Redeem/Ad", "_GetMantisFontImage": "Panel/Redeem/Label",
              "_GetMantisTipText": "Panel/Redeem/Count/Tip", "_RemainYuCountTxt": "Panel/Redeem/Count/Value", "_GMButton": "Panel/GM"}
    panel = node("Panel", (0, 0), (1000, 1560), [image("UI/Common/pop_bg.svg", raycast=True)],
                 [top, obtain, bonus, talents, reward, redeem, gm, close_button((440, 720))])
    root = {"name": "MantisHandbookInfoDialog", "rect": FULL, "components": [fields], "children": [mask(), panel]}
    write_json(BOOK + "/MantisHandbookInfoDialog.prefab", root)


def write_part_dialog():
    panel = node("Panel", (0, 0), (800, 600), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 240), (500, 70), [text("部位详情", 44)]),
        node("Name", (0, 120), (500, 60), [text("", 36, BROWN)]),
        close_button((360, 250), "ButtonClickBack")])
    write_json(BOOK + "/MantisHandbookPartDialog.prefab",
               {"name": "MantisHandbookPartDialog", "rect": FULL, "components": [{"class": "MantisHandbookPartDialog"}],
                "children": [mask(), panel]})


def write_specimen_cell():
    cell = {"rect": {"size": [440, 290]},
            "components": [{"class": "MantisSpecimenItem", "mAllObj": "All", "mNameTxt": "All/Name", "mMantisUIRoot": "All/Portrait",
                            "mNoHaveSpecimenObj": "All/NoHave", "mHaveSpecimentObj": "All/Have",
                            "mHaveSpecimentCountTxt": "All/Have/Count", "mFillImg": "All/Have/Bar/Fill",
                            "mSpecimentFinishedObj": "All/AllMade", "mDoingSpecimentObj": "All/Doing",
                            "mDoingSpecimentDownTimeTxt": "All/Doing/Time", "mDoSpecimentFinishedObj": "All/Done"}],
            "children": [node("All", (0, 0), (440, 290), [image(SPECIMEN_RES + "img_biaoben_gezi.png", raycast=True),
                                                          button("Cell", target="", component="MantisSpecimenItem")], [
                {"template": PORTRAIT, "name": "Portrait", "rect": {"position": [-100, 10], "size": [560, 360]},
                 "transform": {"scale": [0.4, 0.4, 1]}},
                node("Name", (100, 100), (220, 50), [text("", 32, BROWN)]),
                node("NoHave", (100, 0), (220, 50), [text("未收集", 30, "#8A7A60FF")], active=False),
                node("Have", (100, 20), (220, 80), [], [
                    node("Bar", (0, -20), (200, 26), [image(color="#5A4526FF")], [
                        node("Fill", (0, 0), (196, 20), [{"class": "Image", "color": "#8FD45AFF", "type": 1, "fillMethod": 0, "fillOrigin": 0, "raycastTarget": False}])]),
                    node("Count", (0, 20), (200, 40), [text("0/3", 30, BROWN)])], active=False),
                node("AllMade", (100, 20), (220, 50), [text("已集齐", 30, "#3A9A4AFF")], active=False),
                node("Doing", (100, -90), (220, 50), [image(color="#4A3A2AD0")], [node("Time", (0, 0), (220, 50), [text("", 30, WHITE)])],
                     active=False),
                node("Done", (100, -90), (220, 50), [image(color="#3A9A4AFF")], [node("Caption", (0, 0), (220, 50), [text("可收取", 30, WHITE)])],
                     active=False)])]}
    write_json(SPECIMEN + "/MantisSpecimenItem.prefab", cell)
    row = {"rect": {"size": [900, 300]},
           "components": [{"class": "SepcimentLineItem", "mMantisSpecimentItem1": "Cell1", "mMantisSpecimentItem2": "Cell2"}],
           "children": [{"template": SPECIMEN + "/MantisSpecimenItem.prefab", "name": "Cell%d" % i,
                         "rect": {"position": [-225 + 450 * (i - 1), 0], "size": [440, 290]}} for i in (1, 2)]}
    write_json(SPECIMEN + "/SepcimentLineItem.prefab", row)


def bench(i):
    path = "Panel/Benches/Bench%d" % i
    return node("Bench%d" % i, (-310 + 310 * (i - 1), 0), (280, 330),
                [{"class": "ProductionStageItem", "mEmptyObj": path + "/Empty", "mDoingSpecimentObj": path + "/Doing",
                  "mFinishedObj": path + "/Finished", "mAdUnlockObj": path + "/Locked", "mAdFinisheObj": path + "/SkipAd",
                  "mDownTimeTxt": path + "/Doing/Time"}], [
        node("Number", (0, 150), (200, 40), [text("制作台%d" % i, 28, BROWN)]),
        node("Empty", (0, 0), (280, 280), [image(SPECIMEN_RES + "img_biaoben_kongxian.png")],
             [node("Caption", (0, -125), (240, 44), [text("空闲中", 30, WHITE)])], active=False),
        node("Doing", (0, 0), (280, 280), [image(SPECIMEN_RES + "img_biaoben_zhizuo.png")],
             [node("Time", (0, -125), (240, 44), [text("", 32, BROWN)])], active=False),
        node("Finished", (0, 0), (280, 280), [image(SPECIMEN_RES + "img_biaoben_wancheng.png", raycast=True),
                                              button("Collect", target=path, component="ProductionStageItem")],
             [node("Caption", (0, -125), (240, 44), [text("点击收取", 30, "#3A9A4AFF")])], active=False),
        node("Locked", (0, 0), (280, 280), [image(SPECIMEN_RES + "img_biaoben_suoding.png")],
             [node("Caption", (0, -125), (240, 44), [text("观看广告解锁", 28, BROWN)])], active=False),
        node("SkipAd", (0, -185), (220, 70), [image("Common/ImageBest/btn_tongyong_anniu2.png", raycast=True),
                                              button("Skip", handler="ADBtnClick", target=path, component="ProductionStageItem")], [
            node("Ad", (-80, 0), (60, 46), [image("Common/ImageBest/btn_tongyong_guanggaoniu.png")]),
            node("Caption", (20, 0), (140, 44), [text("立即完成", 28, WHITE)])], active=False)])


def write_specimen_dialog():
    tab_fields = {"mQulity": 0, "mTabIcon": "%s", "mButton": "%s", "mLockObj": "%s/Lock", "mRewardSignObj": "%s/Red"}
    tabs = tab_row("Panel/Tabs", "SpecimenQulityTab", tab_fields, 630)
    for t in tabs["children"]:
        for c in t["children"]:
            c["components"][0]["sprite"] = c["components"][0]["sprite"].replace(BOOK_RES + "img_tujian_", SPECIMEN_RES + "img_biaoben_")
    fields = {"class": "MantisSpecimenDialog", "mProductionStageItems": ["Panel/Benches/Bench%d" % i for i in (1, 2, 3)],
              "mQulityTabs": ["Panel/Tabs/Q%d" % g for g in GRADES],
              "mPrefab": SPECIMEN + "/SepcimentLineItem.prefab", "mPrefabParent": "Panel/Scroll/Content"}
    panel = node("Panel", (0, 0), (1000, 1640), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 740), (600, 80), [text("标本制作", 50)]),
        tabs,
        node("Benches", (0, 380), (960, 360), [], [bench(i) for i in (1, 2, 3)]),
        node("Hint", (0, 130), (900, 40), [text("收取标本随机获得一个部位，同职业螳螂属性提升", 26, "#6A5A40FF")]),
        scroll_list((0, -350), (940, 880), 10),
        close_button((440, 740), "CloseBtnClick"),
    ])
    write_json(SPECIMEN + "/MantisSpecimenDialog.prefab",
               {"name": "MantisSpecimenDialog", "rect": FULL, "components": [fields], "children": [mask(), panel]})


def write_doing_dialog():
    rows = []
    for i, (stem, _) in enumerate(PARTS):
        path = "Panel/Rows/Row%d" % i
        rows.append(node("Row%d" % i, (0, 120 - 90 * i), (760, 80),
                         [{"class": "BodyItem", "mDesTxt": path + "/Text", "mLabelImg": path + "/Label",
                           "mLabelSprites": [SPECIMEN_RES + "img_biaoben_%s_0.png" % stem, SPECIMEN_RES + "img_biaoben_%s_1.png" % stem],
                           "mTxtColors": ["#8A7A60FF", "#4A3A20FF"], "mTxtOutlineColors": ["#00000000", "#FFE27AFF"],
                           "mOutline": path + "/Text"}, image(color="#F7E6C0FF")], [
            node("Label", (-330, 0), (70, 70), [image(SPECIMEN_RES + "img_biaoben_%s_0.png" % stem)]),
            node("Text", (40, 0), (640, 60), [text("", 30, BROWN, "MiddleLeft")])]))
    fields = {"class": "MantisSpecimenDoingDialog", "mMantisUiRoot": "Panel/Portrait", "mNameTxt": "Panel/Name",
              "mDownText": "Panel/TimeLine/Value", "mStartObj": "Panel/Start",
              "mBodyItem": ["Panel/Rows/Row%d" % i for i in range(4)]}
    start = label_button("Start", (0, -470), (360, 120), "StartMake", "开始制作")
    panel = node("Panel", (0, 0), (900, 1200), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 540), (500, 70), [text("标本制作", 46)]),
        node("Name", (0, 460), (500, 60), [text("", 40, BROWN)]),
        {"template": PORTRAIT, "name": "Portrait", "rect": {"position": [0, 300], "size": [560, 360]}, "transform": {"scale": [0.55, 0.55, 1]}},
        node("Rows", (0, -60), (800, 400), [], rows),
        node("TimeLine", (0, -360), (600, 50), [], [
            node("Label", (-110, 0), (200, 50), [text("制作时间:", 32, BROWN, "MiddleRight")]),
            node("Value", (90, 0), (220, 50), [text("", 32, "#C0305AFF", "MiddleLeft")])]),
        start,
        close_button((400, 540)),
    ])
    write_json(SPECIMEN + "/MantisSpecimenDoingDialog.prefab",
               {"name": "MantisSpecimenDoingDialog", "rect": FULL, "components": [fields], "children": [mask(), panel]})


def part_slot(name, x, pictures):
    return node(name, (x, 0), (220, 220), [], [
        node("Light", (0, 0), (220, 220), [image(SPECIMEN_RES + "img_biaoben_gaoliang.png")], active=False),
        node("Frame", (0, 0), (180, 180), [image(color="#4A3A2AE0")])] + pictures)


def write_roulette_dialog():
    slots = node("Parts", (0, 60), (800, 240), [], [
        part_slot("Head", -260, [node("Picture", (0, 0), (160, 160), [image(PART + "TL_Mantis1_Head_1.png")])]),
        part_slot("Claw", 0, [node("Picture1", (-10, 10), (140, 140), [image(PART + "TL_Mantis1_Claw_2.png")]),
                              node("Picture2", (20, -20), (140, 140), [image(PART + "TL_Mantis1_Body_3.png")])]),
        part_slot("Body", 260, [node("Picture", (0, 0), (160, 160), [image(PART + "TL_Mantis1_Body_5.png")])])])
    fields = {"class": "MantisSpecimentSuccessDialog", "mChangeInterval": 0.2, "mSpeed": 2, "mDeSpeed": 0.25, "mMinSpeed": 1,
              "mMantisPartObjs": ["Panel/Parts/%s/Light" % p for p in ("Head", "Claw", "Body")],
              "mMantisHeadImg": "Panel/Parts/Head/Picture", "mMantisZhua1Img": "Panel/Parts/Claw/Picture1",
              "mMantisZhua2Img": "Panel/Parts/Claw/Picture2", "mMantisBodyImg": "Panel/Parts/Body/Picture",
              "mQualityBgImg": "Panel/Plate", "mIsNewSignObj": "Panel/New", "mRemainTxtObj": "Panel/Remain"}
    panel = node("Panel", (0, 0), (900, 700), [image("UI/Common/pop_bg.svg")], [
        node("Title", (0, 280), (600, 70), [text("标本制作完成", 46)]),
        node("Plate", (0, 200), (200, 60), [image("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi100.png")]),
        slots,
        node("New", (300, 190), (100, 56), [image(SPECIMEN_RES + "img_biaoben_xin.png")], active=False),
        node("Remain", (0, -230), (700, 50), [text("点击任意位置继续", 32, "#6A5A40FF")], active=False)])
    closer = node("Closer", (0, 0), (0, 0), [image(color="#000000B3", raycast=True), button("Continue")], rect=FULL)
    write_json(SPECIMEN + "/MantisSpecimentSuccessDialog.prefab",
               {"name": "MantisSpecimentSuccessDialog", "rect": FULL, "components": [fields], "children": [closer, panel]})


def write_claim_dialog():
    rewards = [node("Reward%d" % i, (-170 + 170 * i, 0), (150, 150), [], [
        {"template": GOODS, "name": "Goods", "rect": {"position": [0, 0], "size": [120, 120]}},
        node("Got", (0, 0), (80, 80), [image(BOOK_RES + "img_tujian_lingqu.png")], active=False)]) for i in range(3)]
    fields = {"class": "MantisSepcimentMakeFinishedDialog", "mMantisUiRoot": "Panel/Portrait", "mNameTxt": "Panel/Name",
              "mMantisTypeImg": "Panel/PartLabel",
              "mMantisTypeSprites": [SPECIMEN_RES + "txt_biaoben_buwei%d.png" % i for i in (1, 2, 3)],
              "mMantisHeadImg": "Panel/Part/Head", "mMantisZhua1Img": "Panel/Part/Claw1", "mMantisZhua2Img": "Panel/Part/Claw2",
              "mMantisBodyImg": "Panel/Part/Body", "mRewardItems": ["Panel/Rewards/Reward%d/Goods" % i for i in range(3)],
              "mHaveGetObjs": ["Panel/Rewards/Reward%d/Got" % i for i in range(3)], "mSpineObj": "Panel/Effect"}
    part = node("Part", (260, 180), (200, 200), [image(color="#4A3A2AE0")], [
        node(n, p, (150, 150), [image(PART + "TL_Mantis1_%s.png" % sprite)], active=False)
        for n, p, sprite in (("Head", (0, 0), "Head_1"), ("Claw1", (-10, 10), "Claw_2"), ("Claw2", (20, -20), "Body_3"),
                             ("Body", (0, 0), "Body_5"))])
    panel = node("Panel", (0, 0), (900, 1100), [image("UI/Common/pop_bg.svg", raycast=True)], [
        node("Title", (0, 490), (600, 70), [text("收取标本", 46)]),
        node("Effect", (-120, 200), (460, 460), [image(BOOK_RES + "img_tujian_xuanzhuan.png"), {"class": "RotationThisObj", "mMoveSpeed": 40}],
             active=False),
        {"template": PORTRAIT, "name": "Portrait", "rect": {"position": [-120, 200], "size": [560, 360]}, "transform": {"scale": [0.6, 0.6, 1]}},
        node("Name", (-120, 410), (400, 60), [text("", 40, BROWN)]),
        node("PartLabel", (260, 330), (160, 60), [image(SPECIMEN_RES + "txt_biaoben_buwei1.png")]),
        part,
        node("RewardCaption", (0, -80), (400, 44), [text("标本奖励", 30, BROWN)]),
        node("Rewards", (0, -190), (700, 160), [], rewards),
        label_button("Claim", (0, -400), (360, 120), "Claim", "领取"),
        close_button((400, 490), "CloseBtnClick"),
    ])
    write_json(SPECIMEN + "/MantisSepcimentMakeFinishedDialog.prefab",
               {"name": "MantisSepcimentMakeFinishedDialog", "rect": FULL, "components": [fields], "children": [mask(), panel]})


if __name__ == "__main__":
    write_atlas()
    write_unlock_skeleton()
    write_handbook_cell()
    write_handbook_dialog()
    write_info_dialog()
    write_part_dialog()
    write_specimen_cell()
    write_specimen_dialog()
    write_doing_dialog()
    write_roulette_dialog()
    write_claim_dialog()
