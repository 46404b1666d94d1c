/*
 * Compares a paragraph with that of the player's current level and sets the point's icon, its
 * click rule and the marker accordingly. The marker object is handed in through Init, and this
 * class moves and animates it without creating or destroying it. SetPos starts the bobbing and
 * ColseAnim ends it, so at most one sequence per item is held in mSequeue.
 */
#include "screens/campaign/MapItem.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameUi.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MapItem::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("mUnlockTxt", &MapItem::mUnlockTxt), Field("mSignObj", &MapItem::mSignObj),
        Field("mMapIcon", &MapItem::mMapIcon), Field("mNameTxt", &MapItem::mNameTxt),
        engine::Handler("ButtonClick", &MapItem::ButtonClick)};
    return table;
}

void MapItem::Init(int chapterParagraphID, engine::Handle<engine::GameObject> roleObj,
                   std::function<void(int, bool)> callBack) {
    mChapterParagraphID = chapterParagraphID;
    mCallBack = std::move(callBack);
    mRoleObj = roleObj;
    const Static_ChapterParagraph_t* row =
        StaticDataInterface::ChapterParagraph.GetChapter(chapterParagraphID);
    // An unknown paragraph keeps its previous state; on a new item mIsCanChoose is still false, so
    // a click gives the locked tip.
    if (!row) return;
    mChapterParagraphData = *row;
    ScreenLook::SetText(mNameTxt, row->Name);
    ScreenLook::SetText(mUnlockTxt, row->RewardDescription);
    if (engine::GameObject* box = mUnlockTxt ? mUnlockTxt->GetGameObject()->GetParent() : nullptr)
        box->SetActive(!row->RewardDescription.empty());
    const Static_Chapter_t* level = ChapterMapDialog::CurrentLevel();
    mIsChalleng = false;
    // With the current level in paragraph 3, point 2 is open but marked as passed, 3 is open and
    // gets the marker, 4 is locked. With no current level each point is open and none counts as
    // passed.
    if (!level || chapterParagraphID <= level->Chapter) {
        SetIcon(true);
        mIsCanChoose = true;
        mIsChalleng = level && chapterParagraphID < level->Chapter;
        if (level && chapterParagraphID == level->Chapter) SetPos(true);
    } else {
        SetIcon(false);
        mIsCanChoose = false;
    }
}

std::string MapItem::IconPath(int mapIcon, bool open) {
    // Icon 4 gets the "_2.png" ending even when locked.
    const bool shownOpen = open || mapIcon == kAlwaysOpenIcon;
    return kIcon + std::to_string(mapIcon) + (shownOpen ? "_2.png" : "_1.png");
}

void MapItem::SetIcon(bool open) {
    const int icon = mChapterParagraphData ? mChapterParagraphData->MapIcon : 0;
    ScreenLook::SetSprite(mMapIcon, IconPath(icon, open));
}

void MapItem::SetPos(bool isPlayAnim) {
    // The old loop must end before a new one starts, or two would move the same marker.
    ColseAnim();
    mSequeue = engine::Tweens::NewSequence();
    engine::GameObject* role = mRoleObj.Get();
    engine::GameObject* sign = mSignObj.Get();
    if (!role || !sign) return;
    // The sign's world place is built as its parent's world position plus its own local offset; a
    // sign without a parent uses the offset alone.
    engine::Vector3 at = sign->GetParent() ? sign->GetParent()->GetWorldPosition() : engine::Vector3{};
    at = at + sign->GetTransform().localPosition;
    role->SetWorldPosition(at);
    if (!isPlayAnim) return;
    engine::Vector3 up = at;
    up.y += kBobHeight;
    mSequeue->Append(engine::Tweens::Move(role, up, kBobTime));
    // Yoyo runs the move back and forth: 20 units up in 0.4 seconds, then down again.
    mSequeue->SetLoops(-1, engine::LoopType::Yoyo);
    mSequeue->SetTarget(GetGameObject());
}

void MapItem::SignCtr(bool isShow) {
    if (engine::GameObject* role = mRoleObj.Get()) role->SetActive(isShow);
    // Hiding also puts the marker back on the sign and stops its bobbing.
    SetPos(isShow);
}

void MapItem::ColseAnim() {
    if (mSequeue) mSequeue->Kill();
    mSequeue = nullptr;
}

void MapItem::SetMask() {
    SetIcon(false);
}

void MapItem::SetFight() {
    SetIcon(true);
    if (engine::GameObject* role = mRoleObj.Get()) role->SetActive(true);
    SetPos(true);
}

void MapItem::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    if (param != "OpenChapterMsgDialog") return;
    // The locked test comes before the passed one, and what gets through both reaches the
    // callback.
    if (!mIsCanChoose) return GameUi::AddTipDialog("请先完成前置关卡");
    if (mIsChalleng) return GameUi::AddTipDialog("不能重复挑战之前的关卡");
    if (mCallBack) mCallBack(mChapterParagraphID, true);
}

void MapItem::OnDestroy() {
    // The marker is not this item's own and may live on, so its endless loop has to be stopped
    // here.
    ColseAnim();
}
