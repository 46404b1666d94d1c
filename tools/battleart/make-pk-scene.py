#!/usr/bin/env python3
"""Writes the duel stage: its template Scene/PkScene/PkScene.prefab (shake root, battle root, camera,
the two duellist markers, stage bounds, the two leafy branches, the duel screen with both names and
health bars, "Fight", "Exit" and the test "Skip", and the information layer with the chapter scene's
damage-number template), and the simple SVG sprites it adds to the atlas SpriteAtlas/scene_battlescene.
Run from the repository root after make-battle-scene.py, then rebuild the asset index:
    python3 tools/battleart/make-pk-scene.py && build/release/tools/asset_index/asset-index assets/Game
"""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location(
    "battle_scene", os.path.join(os.path.dirname(__file__), "make-battle-scene.py"))
bs = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bs)

SCENE = "Scene/PkScene"


def branch(flip):
    leaves = "".join('<ellipse cx="%d" cy="%d" rx="46" ry="20" fill="#4F9A3A" transform="rotate(%d %d %d)"/>'
                     % (60 + 40 * k, 200 + 90 * k, -30 if k % 2 else 30, 60 + 40 * k, 200 + 90 * k) for k in range(8))
    body = '<path d="M20 40 C120 300 60 600 200 980" stroke="#6A4A2A" stroke-width="26" fill="none"/>' + leaves
    if flip:
        body = '<g transform="translate(240 0) scale(-1 1)">%s</g>' % body
    return bs.svg(240, 1000, body)


def sprites():
    s = {
        "img_pk_floor": bs.svg(1000, 1600, '<rect width="1000" height="1600" fill="#C9A46A"/>'
                               '<ellipse cx="500" cy="800" rx="430" ry="700" fill="#B48A50" stroke="#8A6438" stroke-width="16"/>'
                               '<ellipse cx="500" cy="800" rx="200" ry="330" fill="none" stroke="#8A6438" stroke-width="8" opacity="0.6"/>'),
        "img_pk_bg": bs.svg(1400, 2400, '<rect width="1400" height="2400" fill="#5E8F48"/>'
                            + "".join('<circle cx="%d" cy="%d" r="%d" fill="#6FA356"/>' % (70 + (i * 311) % 1300,
                                      50 + (i * 433) % 2300, 22 + i % 5 * 7) for i in range(36))),
        "img_pk_branch_l": branch(False),
        "img_pk_branch_r": branch(True),
        "img_pk_player_fill": bs.svg(560, 30, '<rect width="560" height="30" rx="15" fill="#4AC25A"/>'),
    }
    for name, body in s.items():
        bs.write("%s/%s.svg" % (bs.ATLAS_DIR, name), body)
    bs.add_to_atlas(s)


def world():
    return {"name": "ShakeRoot", "children": [
        bs.world_sprite("Background", "img_pk_bg", (14, 24), 0, 0, order=-110),
        bs.world_sprite("Floor", "img_pk_floor", (10, 16), 0, 0, order=-100),
        {"name": "BattleRoot"},
        {"name": "DamageRoot"},
        {"name": "PlayerPos", "transform": bs.at(0, -3.5)}, {"name": "EnemyPos", "transform": bs.at(0, 3.5)},
        {"name": "BgLeft", "transform": bs.at(-5, 0)}, {"name": "BgRight", "transform": bs.at(5, 0)},
        {"name": "BgUp", "transform": bs.at(0, 8)}, {"name": "BgDown", "transform": bs.at(0, -8)},
        bs.world_sprite("LeftBranch", "img_pk_branch_l", (2.4, 10), -5.6, 0, order=-90),
        bs.world_sprite("RightBranch", "img_pk_branch_r", (2.4, 10), 5.6, 0, order=-90)]}


def bars(name, y, anchor, fill):
    bar = {"type": 1, "fillMethod": 0, "fillOrigin": 0}
    return bs.image(name, "img_boss_frame", 0, y, (600, 56), anchor=anchor, children=[
        bs.image("Trail", "img_boss_trail", 0, 0, (560, 30), extra=bar),
        bs.image("Fill", fill, 0, 0, (560, 30), extra=bar),
        bs.text("Name", "", 0, 60 if anchor[1] == 1 else -60, (500, 56), 38)])


def screen():
    children = [
        bars("EnemyBar", -200, (0.5, 1), "img_boss_fill"),
        bars("PlayerBar", 200, (0.5, 0), "img_pk_player_fill"),
        bs.button("Exit", "btn_exit", 90, -90, (120, 120), "Exit", anchor=(0, 1)),
        bs.button("Fight", "btn_fight", 0, 380, (300, 130), "Fight", anchor=(0.5, 0),
                  children=[bs.text("Text", "开战", 0, 0, (280, 110), 48)]),
        bs.button("Skip", "btn_small", 100, 200, (160, 80), "Skip", anchor=(0, 0.5), active=False,
                  children=[bs.text("Text", "跳过", 0, 0, (150, 70), 34)]),
    ]
    return {"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "position": [0, 0],
                                       "size": [0, 0]},
            "components": [{"class": "Canvas", "sortingOrder": -10}], "children": children}


def scene():
    S = "Screen/"
    pk = {
        "class": "PkScene",
        "mBattleShakeRootObject": "ShakeRoot", "mBattleRootObject": "ShakeRoot/BattleRoot",
        "mBattleCamera": "BattleCamera", "mBattleCameraControll": "BattleCamera",
        "mBgUpBoundaryObject": "ShakeRoot/BgUp", "mBgDownBoundaryObject": "ShakeRoot/BgDown",
        "mBgLeftBoundaryObject": "ShakeRoot/BgLeft", "mBgRightBoundaryObject": "ShakeRoot/BgRight",
        "mBattleExitObject": S + "Exit", "mGmSkipBattleObject": S + "Skip",
        "mPlayerPosObject": "ShakeRoot/PlayerPos", "mEnemyPosObject": "ShakeRoot/EnemyPos",
        "mImagePlayerHpValue1": S + "PlayerBar/Trail", "mImagePlayerHpValue2": S + "PlayerBar/Fill",
        "mTextPlayerName": S + "PlayerBar/Name",
        "mImageEnemyHpValue1": S + "EnemyBar/Trail", "mImageEnemyHpValue2": S + "EnemyBar/Fill",
        "mTextEnemyName": S + "EnemyBar/Name",
        "mButtonFightObject": S + "Fight",
        "mLeftBranchObject": "ShakeRoot/LeftBranch", "mRightBranchObject": "ShakeRoot/RightBranch",
    }
    bs.write_json(SCENE + "/PkScene.prefab", {
        "name": "PkScene", "components": [pk],
        "children": [{"name": "BattleCamera", "transform": bs.at(0, 0, -135),
                      "components": [{"class": "Camera", "orthographicSize": 12}]},
                     world(), screen(), bs.show_info()]})


def main():
    sprites()
    scene()
    print("duel stage template and sprites written")


if __name__ == "__main__":
    main()
