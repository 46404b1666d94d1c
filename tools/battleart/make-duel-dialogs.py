#!/usr/bin/env python3
"""Writes the duel entry and the market: Dialog/OneByOne/OneByOneDialog.prefab (level, opponent
picture and name, displayed power, three reward cells, the every-level-won block, the fighter slot
with its chooser, "start" and the test skip), Dialog/Market/MarketDialog.prefab with its three stall
skeletons (animations "jiesuo" and "weijiesuo"), the boss pictures of the common atlas
(Common/ImageRes/EnemyBossIcon/<Enemy.Icon>) and the dialogs' own sprites. Run from the repository
root, then rebuild the asset index:
    python3 tools/battleart/make-duel-dialogs.py && build/release/tools/asset_index/asset-index assets/Game
"""
import json
import os
import runpy
from types import SimpleNamespace

# The campaign screens' script lends its atlas writer and, through the egg screens' script, the
# template and file helpers.
campaign = SimpleNamespace(**runpy.run_path(os.path.join(os.path.dirname(__file__), "../campaignart/make-campaign-art.py")))
eggart = campaign.eggart
write_atlas, full_rect = campaign.write_atlas, campaign.full_rect
ROOT, write, write_json, svg = eggart.ROOT, eggart.write, eggart.write_json, eggart.svg
node, image, text, button, mask, keys = eggart.node, eggart.image, eggart.text, eggart.button, eggart.mask, eggart.keys
BROWN, CREAM, WHITE = eggart.BROWN, eggart.CREAM, "#FFFFFFFF"
BUTTON = "Common/ImageBest/btn_tongyong_anniu.png"
GREY_BUTTON = "Common/ImageBest/btn_tongyong_anniu5.png"
DUEL = "Dialog/OneByOne"
MARKET = "Dialog/Market"
BOSS_ICONS = "Common/ImageRes/EnemyBossIcon/"

# Boss pictures by Enemy.Icon: body colour, eye colour, crest.
BOSSES = {
    "Enemy_Boss1": ("#5E9A3A", "#FFE040", '<ellipse cx="70" cy="60" rx="22" ry="18" fill="#5E9A3A"/><ellipse cx="150" cy="60" rx="22" ry="18" fill="#5E9A3A"/>'),
    "Enemy_Boss2": ("#A0783A", "#F05A2A", '<path d="M60 70 L110 30 L160 70" stroke="#6A4A1A" stroke-width="14" fill="none"/>'),
    "Enemy_Boss3": ("#6A3A8A", "#7CF05A", '<path d="M110 20 Q150 60 110 90 Q70 60 110 20" fill="#4A2A6A"/>'),
    "Enemy_DuelBoss1": ("#B03A2A", "#FFF07A", '<path d="M50 70 L70 20 L95 55 L110 10 L125 55 L150 20 L170 70 Z" fill="#F2B233" stroke="#B9701E" stroke-width="5"/>'),
}


def caption_button(name, pos, size, caption, arg, handler="ButtonClick", sprite=BUTTON, font=40):
    return node(name, pos, size, [image(sprite, raycast=True), button(arg, handler)],
                [node("Caption", (0, 0), size, [text(caption, font, WHITE)])])


def close_button(pos):
    return node("close", pos, (90, 90), [image("UI/Common/btn_cancel.svg", raycast=True), button("close")],
                [node("X", (0, 0), (90, 90), [text("×", 52, WHITE)])])


def boss_svg(body, eye, crest):
    return svg(220, 220, '<circle cx="110" cy="110" r="104" fill="#3A2A2A" stroke="#E05A3A" stroke-width="8"/>' + crest +
               '<ellipse cx="110" cy="130" rx="70" ry="60" fill="%s"/><circle cx="85" cy="112" r="13" fill="%s"/>'
               '<circle cx="135" cy="112" r="13" fill="%s"/><circle cx="85" cy="112" r="5" fill="#201010"/>'
               '<circle cx="135" cy="112" r="5" fill="#201010"/><path d="M78 158 Q110 178 142 158" stroke="#FFFFFF" '
               'stroke-width="7" fill="none"/>' % (body, eye, eye))


def write_boss_icons():
    folder = "SpriteAtlas/common_imageres/"
    atlas = os.path.join(ROOT, "SpriteAtlas/common_imageres.spriteatlas")
    doc = json.load(open(atlas, encoding="utf-8"))
    known = {e["name"] for e in doc["sprites"]}
    for name, look in BOSSES.items():
        file = "EnemyBossIcon/%s.svg" % name
        write(folder + file, boss_svg(*look))
        if name not in known:
            doc["sprites"].append({"name": name, "file": folder + file})
    lines = ['    {"name": "%s", "file": "%s"}' % (e["name"], e["file"]) for e in doc["sprites"]]
    write("SpriteAtlas/common_imageres.spriteatlas", '{\n  "sprites": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


# ---- duel entry ---------------------------------------------------------------------------------

def duel_sprites():
    return {
        "img_leitai_bg": svg(900, 1400, '<rect x="6" y="6" width="888" height="1388" rx="40" fill="#E8D3A8" stroke="#8A5A2A" stroke-width="12"/>'
                             '<rect x="40" y="40" width="820" height="150" rx="30" fill="#B03A2A"/>'
                             '<path d="M40 190 L860 190 L820 230 L80 230 Z" fill="#7A2A1A"/>'),
        "img_leitai_stage": svg(700, 360, '<ellipse cx="350" cy="250" rx="330" ry="100" fill="#B48A50" stroke="#8A6438" stroke-width="10"/>'
                                '<ellipse cx="350" cy="240" rx="250" ry="66" fill="#C9A46A"/>'
                                '<path d="M30 250 L30 60 M670 250 L670 60" stroke="#7A2A1A" stroke-width="14"/>'
                                '<path d="M30 80 Q350 140 670 80" stroke="#F2B233" stroke-width="8" fill="none"/>'),
        "img_leitai_slot": svg(340, 300, '<rect x="6" y="6" width="328" height="288" rx="30" fill="#F4E8D0" stroke="#B9701E" '
                               'stroke-width="8" stroke-dasharray="26 14"/>'),
        "img_leitai_add": svg(120, 120, '<circle cx="60" cy="60" r="54" fill="#F2B233" stroke="#B9701E" stroke-width="6"/>'
                              '<path d="M60 30 V90 M30 60 H90" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>'),
        "img_leitai_vs": svg(200, 140, '<path d="M10 20 L60 120 L110 20" stroke="#F2B233" stroke-width="22" fill="none" stroke-linejoin="round"/>'
                             '<path d="M190 30 Q130 10 130 45 Q130 70 165 75 Q195 82 185 110 Q170 135 120 115" stroke="#F2B233" '
                             'stroke-width="20" fill="none" stroke-linecap="round"/>'),
        "img_leitai_pass": svg(600, 200, '<rect x="6" y="6" width="588" height="188" rx="40" fill="#F2B233" stroke="#B9701E" stroke-width="10"/>'),
    }


def write_duel_template():
    res = DUEL + "/Res/"
    cells = [{"template": "UI/Main/GoodsItem.prefab", "name": "Cell%d" % i,
              "rect": {"position": [-200 + 200 * i, 0], "size": [140, 140]}} for i in range(3)]
    p = "Panel/"
    fields = {"class": "OneByOneDialog", "mLevelName": p + "Title/LevelName", "mBossName": p + "Enemy/Name",
              "mBossFightPower": p + "Enemy/Power/Value", "mGoodsItems": [p + "Reward/Cells/Cell%d" % i for i in range(3)],
              "mNoSelectRoot": p + "OnWar/NoSelect", "mSelectRoot": p + "OnWar/Select", "mRewardRoot": p + "Reward",
              "mPassLevelRoot": p + "Pass", "mMyOnWarRoot": p + "OnWar", "mMyMantisFightPower": p + "OnWar/Select/Power/Value",
              "mMantisSpineCtr": p + "OnWar/Select/Spine", "mEnemyMantisCtrl": p + "Enemy/Mantis", "mBossIcon": p + "Enemy/Boss"}
    enemy = node("Enemy", (0, 345), (700, 360), [], [
        node("Stage", (0, -20), (700, 360), [image(res + "img_leitai_stage.png")]),
        {"template": "UI/Mantis/MantisUIRoot.prefab", "name": "Mantis", "rect": {"position": [0, 40], "size": [560, 360]},
         "transform": {"scale": [0.55, 0.55, 1]}, "active": False},
        node("Boss", (0, 40), (220, 220), [image(BOSS_ICONS + "Enemy_DuelBoss1.png")]),
        node("Name", (0, -120), (500, 60), [text("", 42, BROWN)]),
        node("Power", (0, -172), (500, 50), [], [
            node("Label", (-90, 0), (200, 50), [text("推荐战力", 32, "#8A5A2AFF")]),
            node("Value", (80, 0), (200, 50), [text("", 36, "#C0305AFF", "MiddleLeft")])]),
    ])
    reward = node("Reward", (0, -40), (800, 240), [], [
        node("Title", (0, 90), (400, 50), [text("挑战奖励", 36, BROWN)]),
        node("Cells", (0, -20), (800, 160), [], cells)])
    passed = node("Pass", (0, -120), (600, 200), [image(res + "img_leitai_pass.png")],
                  [node("Text", (0, 0), (560, 160), [text("已攻占全部擂台", 48, WHITE)])], active=False)
    select = node("Select", (0, 0), (340, 300), [], [
        {"template": "UI/Mantis/MantisSpineRoot.prefab", "name": "Spine", "rect": {"position": [0, 20], "size": [320, 260]},
         "transform": {"scale": [0.8, 0.8, 1]}},
        node("Power", (0, -120), (320, 50), [image(color="#4A3A20C0")], [
            node("Label", (-70, 0), (120, 50), [text("战力", 30, CREAM)]),
            node("Value", (50, 0), (180, 50), [text("", 32, WHITE, "MiddleLeft")])])], active=False)
    no_select = node("NoSelect", (0, 0), (340, 300), [], [
        node("Add", (0, 30), (120, 120), [image(res + "img_leitai_add.png")]),
        node("Text", (0, -80), (320, 50), [text("选择出战螳螂", 32, "#8A5A2AFF")])])
    on_war = node("OnWar", (0, -380), (340, 300), [image(res + "img_leitai_slot.png", raycast=True), button("select")], [
        select, no_select,
        node("Caption", (0, 180), (300, 50), [text("出战螳螂", 34, BROWN)])])
    body = node("Panel", (0, 0), (900, 1400), [image(res + "img_leitai_bg.png", raycast=True)], [
        node("Title", (0, 600), (800, 150), [], [
            node("Name", (0, 20), (400, 70), [text("擂台", 56, WHITE)]),
            node("LevelName", (0, -40), (400, 50), [text("", 38, CREAM)])]),
        close_button((410, 650)),
        enemy,
        node("Vs", (0, 105), (120, 84), [image(res + "img_leitai_vs.png")]),
        reward, passed, on_war,
        caption_button("start", (0, -620), (360, 120), "开始挑战", "start", font=44),
        caption_button("GMSkip", (330, -620), (160, 80), "GM跳过", "", "GMButtonSkipBattle", GREY_BUTTON, 28),
    ])
    write_json(DUEL + "/OneByOneDialog.prefab", {"name": "OneByOneDialog", "rect": full_rect(),
                                                  "components": [fields], "children": [mask(), body]})


# ---- market -------------------------------------------------------------------------------------

def stall_svg(roof, goods, locked):
    shade = '<rect width="300" height="300" rx="20" fill="#000000" opacity="0.45"/>' if locked else ""
    lock = ('<path d="M130 150 V130 A20 20 0 0 1 170 130 V150" stroke="#E0C070" stroke-width="10" fill="none"/>'
            '<rect x="118" y="148" width="64" height="50" rx="10" fill="#E0C070"/>') if locked else ""
    stripes = "".join('<path d="M%d 40 L%d 110 L%d 110 L%d 40 Z" fill="%s"/>' % (20 + 52 * i, 10 + 52 * i, 62 + 52 * i, 72 + 52 * i,
                                                                            roof if i % 2 == 0 else "#FFF4E0") for i in range(5))
    return ('<rect x="30" y="100" width="240" height="180" fill="#A0703A" stroke="#6A4A2A" stroke-width="8"/>'
            '<rect x="40" y="110" width="220" height="90" fill="#F4E0B8"/>' + goods + stripes +
            '<path d="M10 40 H290" stroke="#6A4A2A" stroke-width="10"/><rect x="20" y="200" width="260" height="30" fill="#6A4A2A"/>'
            + shade + lock)


STALLS = [
    ("SanXianGuiDong", "三仙归洞", "#E05A3A",
     "".join('<path d="M%d 190 Q%d 130 %d 190 Z" fill="#C08A5A" stroke="#6A4A2A" stroke-width="4"/>' % (x, x + 30, x + 60)
             for x in (55, 120, 185)) + '<circle cx="150" cy="185" r="10" fill="#F05A2A"/>'),
    ("Specimen", "标本", "#5AB0E0",
     '<rect x="90" y="120" width="120" height="76" fill="#FFFFFF" stroke="#6A4A2A" stroke-width="4"/>'
     '<path d="M110 180 L150 130 L190 180" stroke="#4F9A3A" stroke-width="8" fill="none"/><circle cx="150" cy="130" r="9" fill="#4F9A3A"/>'),
    ("oneByOne", "擂台", "#B03A2A",
     '<ellipse cx="150" cy="175" rx="90" ry="22" fill="#C9A46A" stroke="#8A6438" stroke-width="5"/>'
     '<path d="M120 170 L150 125 L180 170" stroke="#4F9A3A" stroke-width="9" fill="none"/>'
     '<path d="M100 125 L200 125" stroke="#F2B233" stroke-width="6"/>'),
]


def write_stall_skeleton(name, roof, goods):
    folder = "%s/Spine/%s" % (MARKET, name)
    looks = {"open": stall_svg(roof, goods, False), "locked": stall_svg(roof, goods, True)}
    for look, body in looks.items():
        write("%s/Sprites/%s.svg" % (folder, look), svg(300, 300, body))
    region = {look: {"sprite": "%s/Sprites/%s.svg" % (folder, look), "x": 0.0, "y": 0.0, "rotation": 0.0,
                     "width": 300.0, "height": 300.0} for look in looks}
    write_json("%s/%s.json" % (folder, name), {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0.0, "y": 0.0}],
        "slots": [{"name": "body", "bone": "body", "attachment": "open", "attachments": list(looks)}],
        "regions": region,
        "animations": [
            {"name": "jiesuo", "duration": 1.6, "bones": {"body": {"scale": keys([(0.0, 1.0), (0.8, 1.04), (1.6, 1.0)], "scale")}},
             "attachments": {"body": [{"time": 0.0, "name": "open"}]}},
            {"name": "weijiesuo", "duration": 1.0, "bones": {}, "attachments": {"body": [{"time": 0.0, "name": "locked"}]}}]})
    return folder + "/%s.json" % name


# The shell game's red dot (RedType.SanXian) on its stall.
RED_DOTS = {"SanXianGuiDong": 10}


def red_dot(stall):
    if stall not in RED_DOTS:
        return []
    return [node("RedTip", (140, 150), (40, 40), [{"class": "RedTipWidget", "mRedTip": "Panel/%s/RedTip/Dot" % stall,
                                                   "mRedType": RED_DOTS[stall]}],
                 [node("Dot", (0, 0), (40, 40), [image("UI/Main/Res/img_hongdian.png")], active=False)])]


def market_sprites():
    return {"img_jishi_bg": svg(1000, 1300, '<rect x="6" y="6" width="988" height="1288" rx="40" fill="#F0DEB4" stroke="#8A5A2A" stroke-width="12"/>'
                                '<rect x="40" y="40" width="920" height="140" rx="30" fill="#4F9A3A"/>'
                                '<path d="M40 1180 H960" stroke="#C8A870" stroke-width="10" stroke-dasharray="40 20"/>'),
            "img_jishi_name": svg(260, 70, '<rect x="4" y="4" width="252" height="62" rx="30" fill="#6A4A2A"/>')}


def write_market_template():
    res = MARKET + "/Res/"
    seats = [(-230, 200), (230, 200), (0, -260)]
    stalls = []
    fields = {"class": "MarketDialog"}
    for (name, caption, roof, goods), pos, field in zip(STALLS, seats, ("mSanXianGuidong", "mSpecimen", "mOneByOne")):
        path = write_stall_skeleton(name, roof, goods)
        stalls.append(node(name, pos, (360, 400), [image(color="#00000001", raycast=True), button(name)], [
            node("Stall", (0, 20), (300, 300), [{"class": "SkeletonAnimation", "skeleton": path},
                                                 {"class": "SkeletonGraphic", "scale": 1, "raycastTarget": False}]),
            node("Name", (0, -175), (260, 70), [image(res + "img_jishi_name.png")], [node("T", (0, 0), (260, 70), [text(caption, 38, WHITE)])]),
        ] + red_dot(name)))
        fields[field] = "Panel/%s/Stall" % name
    body = node("Panel", (0, 0), (1000, 1300), [image(res + "img_jishi_bg.png", raycast=True)], [
        node("Title", (0, 540), (500, 100), [text("集市", 60, WHITE)]),
        close_button((450, 590))] + stalls)
    write_json(MARKET + "/MarketDialog.prefab", {"name": "MarketDialog", "rect": full_rect(), "components": [fields],
                                                  "children": [mask(), body]})


def main():
    write_boss_icons()
    write_atlas("SpriteAtlas/dialog_onebyone", duel_sprites())
    write_atlas("SpriteAtlas/dialog_market", market_sprites())
    write_duel_template()
    write_market_template()
    print("duel entry and market templates written")


if __name__ == "__main__":
    main()
