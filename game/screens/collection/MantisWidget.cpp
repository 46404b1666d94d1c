/*
 * Draws one cell of the collection list and reports clicks on it. Init fills the cell from a
 * record and remembers the uid, the list index and the owner's callback; the other methods then
 * change single parts of the look without a new Init. The uid links them: the canteen mark, the
 * lock marks and the click all go by it, and -1 stands for an empty cell. The selection light goes
 * by the list index instead.
 */
#include "screens/collection/MantisWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

// Gives the object that is switched to show or hide a figure: the parent of its text, or null when
// the text is not set.
engine::GameObject* ParentOf(const engine::Handle<engine::Text>& text) {
    const engine::Text* t = text.Get();
    return t ? t->GetGameObject()->GetParent() : nullptr;
}

}  // namespace

const engine::FieldTable& MantisWidget::Fields() {
    using engine::Field;
    static const engine::FieldTable table{Field("mUnlockObj", &MantisWidget::mUnlockObj),
                                          Field("mNoUnlockObj", &MantisWidget::mNoUnlockObj),
                                          Field("mZhuOrFuSprites", &MantisWidget::mZhuOrFuSprites),
                                          Field("mZhiZiTxt", &MantisWidget::mZhiZiTxt),
                                          Field("mAreaSlotImg", &MantisWidget::mAreaSlotImg),
                                          Field("mPowerTxt", &MantisWidget::mPowerTxt),
                                          Field("mMantisUIRoot", &MantisWidget::mMantisUIRoot),
                                          Field("mMsgObj", &MantisWidget::mMsgObj),
                                          Field("mBgImg", &MantisWidget::mBgImg),
                                          Field("mMoltCountTxt", &MantisWidget::mMoltCountTxt),
                                          Field("mQuaityIconImg", &MantisWidget::mQuaityIconImg),
                                          Field("mShenOrYiIconImg", &MantisWidget::mShenOrYiIconImg),
                                          Field("mAttackTypeIconImg", &MantisWidget::mAttackTypeIconImg),
                                          Field("mLightObj", &MantisWidget::mLightObj),
                                          Field("mHideObj", &MantisWidget::mHideObj),
                                          Field("mName", &MantisWidget::mName),
                                          Field("mTalentSignImg", &MantisWidget::mTalentSignImg),
                                          Field("mStarQuality", &MantisWidget::mStarQuality),
                                          Field("mAreaSlotPath", &MantisWidget::mAreaSlotPath),
                                          engine::Handler("ButtonClick", &MantisWidget::ButtonClick),
                                          engine::Handler("CarrerBtnClick", &MantisWidget::CarrerBtnClick)};
    return table;
}

// Leaves mMsgObj, mHideObj and the selection light as they were, so a cell that was empty also
// needs SetNoDataState(true), and the light needs RefreshLight with the new index.
void MantisWidget::Init(MantisBaseInfo& mantisInfo, int dataIndex, bool isShowPower, CallBack callBack) {
    mDataIndex = dataIndex;
    mUID = mantisInfo.uid;
    mCallBack = std::move(callBack);
    const MantisProperty& view = mantisInfo.GetRealData();
    ScreenLook::SetText(mName, view.name);
    const bool gate = GameFunction::IsUnlockQuickSell();
    // While the gate is closed neither mark shows; when it is open, isLock picks exactly one.
    SetShown(mUnlockObj, gate && mantisInfo.isLock);
    SetShown(mNoUnlockObj, gate && !mantisInfo.isLock);
    ScreenLook::SetText(mPowerTxt, ScreenLook::Whole(view.fightPower));
    ScreenLook::SetText(mZhiZiTxt, ScreenLook::Whole(view.finialZiZhi));
    // Shown as count over maximum, for example "1/3". Both numbers are looked up by mUID, so it
    // has to be set before this line.
    ScreenLook::SetText(mMoltCountTxt, std::to_string(GameFunction::GetMantisMoltCount(mUID)) + "/" +
                                               std::to_string(GameFunction::GetMantisMoltMaxCount(mUID)));
    ScreenLook::SetStarQuality(mStarQuality, mantisInfo.starQuality);
    ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(ScreenLook::kQualityBg, view.quality));
    ScreenLook::SetSprite(mQuaityIconImg,
                              ScreenLook::Numbered(ScreenLook::kQualityLabel, view.quality));
    ScreenLook::SetSprite(mAttackTypeIconImg,
                              ScreenLook::Numbered(ScreenLook::kCareer, view.career));
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisInfo.ID);
    // Kind 0 serves for a type id missing from the table and gives the same stand as the empty
    // cell.
    const int kind = species ? species->SpecialUnits : 0;
    ScreenLook::SetSprite(mAreaSlotImg, mAreaSlotPath + std::to_string(kind) + ".png");
    ScreenLook::SetKind({}, mShenOrYiIconImg, kind, false);
    if (MantisUIRoot* portrait = mMantisUIRoot.Get()) {
        portrait->SetShowOrHide(true);
        portrait->SetMantiParts(mantisInfo.ID, &mantisInfo);
    }
    CtrShowPowerOrZhizhi(isShowPower);
    // Clears the mark a reused cell may still carry from its former mantis, so ShowTalentCanteen
    // has to be called after Init, not before.
    SetShown(mTalentSignImg, false);
}

// With true this just swaps the two groups of objects and keeps the uid; with false it also
// empties the cell.
void MantisWidget::SetNoDataState(bool isShowMsg) {
    SetShown(mMsgObj, isShowMsg);
    SetShown(mHideObj, !isShowMsg);
    if (isShowMsg) return;
    // Stops ButtonClick from reporting the former mantis and keeps ShowTalentCanteen from marking
    // the cell. The callback and the index stay stored.
    mUID = -1;
    ScreenLook::SetSprite(mAreaSlotImg, mAreaSlotPath + "0.png");
    if (MantisUIRoot* portrait = mMantisUIRoot.Get()) portrait->SetShowOrHide(false);
}

void MantisWidget::RefreshLight(int selectDataIndex) {
    // Calling this on the cells with the same index moves the light: the matching cell turns on
    // and the others turn off.
    ShowLight(selectDataIndex == mDataIndex);
}

void MantisWidget::ShowLight(bool isShow) {
    SetShown(mLightObj, isShow);
}

void MantisWidget::ShowTalentCanteen(const std::vector<int64_t>& uids) {
    const auto it = std::find(uids.begin(), uids.end(), mUID);
    // The position in the list chooses the sprite: for uids {7, 9} a cell with uid 9 gets place 1
    // and so the second sprite. If a uid occurs twice, the first place counts.
    const size_t place = static_cast<size_t>(it - uids.begin());
    // The -1 test keeps an empty cell unmarked even if the list itself holds -1, and the size test
    // hides the mark for places that have no sprite.
    const bool marked = mUID != -1 && it != uids.end() && place < mZhuOrFuSprites.size();
    SetShown(mTalentSignImg, marked);
    if (marked) ScreenLook::SetSprite(mTalentSignImg, mZhuOrFuSprites[place]);
}

void MantisWidget::RefreshLockState() {
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    const auto it = owned.find(mUID);
    // A uid the player does not own, which covers a mantis released since Init, leaves the marks
    // unchanged.
    if (it == owned.end()) return;
    SetShown(mUnlockObj, it->second.isLock);
    SetShown(mNoUnlockObj, !it->second.isLock);
}

void MantisWidget::CtrShowPowerOrZhizhi(bool isShowPower) {
    // The two figures are switched in opposite ways, so one shows at a time. A text that is not
    // set is skipped without affecting the other.
    if (engine::GameObject* power = ParentOf(mPowerTxt)) power->SetActive(isShowPower);
    if (engine::GameObject* ziZhi = ParentOf(mZhiZiTxt)) ziZhi->SetActive(!isShowPower);
}

void MantisWidget::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // The sound has already played at this point, so an empty cell still clicks but reports
    // nothing.
    if (mUID != -1 && mCallBack) mCallBack(mUID, mDataIndex);
}

// Does not go through mCallBack, so the career help opens without selecting the cell.
void MantisWidget::CarrerBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
