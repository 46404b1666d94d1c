/*
 * Shows one mantis slot in either a filled or an empty look. Init stores the tap callback and
 * hands the uid to RefreshItem, which looks it up in UserModel and picks the look. The filled look
 * reads the model entry at that moment, so a later change to the mantis shows up only after
 * another RefreshItem. CtrIsShowUI switches parts of the card on top of either look, and a tap
 * reports mSelectIndex through the stored callback.
 */
#include "screens/collection/TalentCanteenMantisItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/SetShown.h"
#include "model/UserModel.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

const engine::FieldTable& TalentCanteenMantisItem::Fields() {
    using engine::Field;
    using C = TalentCanteenMantisItem;
    static const engine::FieldTable table{Field("mCommonObj", &C::mCommonObj),
                                          Field("mHideObj", &C::mHideObj),
                                          Field("mClickObj", &C::mClickObj),
                                          Field("mTalentBgObj", &C::mTalentBgObj),
                                          Field("mNoTanlentObj", &C::mNoTanlentObj),
                                          Field("mSelectIndex", &C::mSelectIndex),
                                          Field("mHaveMantisObj", &C::mHaveMantisObj),
                                          Field("mNoHaveMantisObj", &C::mNoHaveMantisObj),
                                          Field("mMantisSpineRoot", &C::mMantisSpineRoot),
                                          Field("mQualityImg", &C::mQualityImg),
                                          Field("mZhiziPingFenSignIcon", &C::mZhiziPingFenSignIcon),
                                          Field("mNameTxt", &C::mNameTxt),
                                          Field("mPowerTxt", &C::mPowerTxt),
                                          Field("mTalentItemUIs", &C::mTalentItemUIs),
                                          Field("mDefaultTans", &C::mDefaultTans),
                                          Field("mStarQuality", &C::mStarQuality),
                                          engine::Handler("ButtonClick", &C::ButtonClick)};
    return table;
}

// Replaces the callback and draws the card at once. Later changes of mantis can go through
// RefreshItem alone, which leaves the callback in place.
void TalentCanteenMantisItem::Init(int64_t mantisUid, ClickCallBack clickCallBack) {
    mClickCallBack = std::move(clickCallBack);
    RefreshItem(mantisUid);
}

// The lookup decides the look, so a uid that is not owned, such as the -1 of an empty slot, gets
// the empty one.
void TalentCanteenMantisItem::RefreshItem(int64_t mantisUid) {
    if (UserModel::Instance().mMyMantisInfos.contains(mantisUid)) return InitHaveMantis(mantisUid);
    InitNoHaveMantis();
}

// The uid must be in mMyMantisInfos, because at() throws for a missing key; RefreshItem checks
// this first.
void TalentCanteenMantisItem::InitHaveMantis(int64_t uid) {
    MyMantisInfo& mantis = UserModel::Instance().mMyMantisInfos.at(uid);
    SetShown(mTalentBgObj, true);
    SetShown(mHaveMantisObj, true);
    SetShown(mNoHaveMantisObj, false);
    SetShown(mNoTanlentObj, false);
    if (MantisSpineRoot* view = mMantisSpineRoot.Get()) {
        view->SetShowOrHide(true);
        view->SetMantis(mantis.ID, &mantis);
    }
    const MantisProperty& info = mantis.GetRealData();
    Look::SetText(mNameTxt, info.name);
    Look::SetText(mPowerTxt, Look::Whole(info.fightPower));
    SetShown(mNoTanlentObj, mantis.talentInfos.empty());
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    // The talent limit comes from the species quality raised by the star offset: quality 3 with
    // starQuality 1 reads quality row 4. An unknown species counts as 0.
    const int key = (species ? species->Quality : 0) + mantis.starQuality;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(key);
    if (!quality) {
        Log::Error("不存在的" + std::to_string(key));
        return;
    }
    // The icons and the talents are walked side by side, in the map's order. With 2 talents, a
    // MaxTalentNum of 3 and 5 icons, icons 0 and 1 show talents, icon 2 gets the null state, and
    // icons 3 and 4 get SetUnlockState. An empty icon handle is skipped without using up a talent.
    auto talent = mantis.talentInfos.begin();
    for (size_t i = 0; i < mTalentItemUIs.size(); ++i) {
        SkillItemUI* icon = mTalentItemUIs[i].Get();
        if (!icon) continue;
        icon->GetGameObject()->SetActive(true);
        if (talent != mantis.talentInfos.end()) {
            icon->Init(talent->second, true);
            ++talent;
        } else if (static_cast<int>(i) < quality->MaxTalentNum) {
            icon->SetNullState();
        } else {
            icon->SetUnlockState();
        }
    }
    GoHome();
    Look::SetSprite(mQualityImg, Look::Numbered(Look::kQualityLabel, info.quality));
    Look::SetSprite(mZhiziPingFenSignIcon, Look::Numbered(Look::kZiZhiGrade, info.ziZhiScore));
    Look::SetStarQuality(mStarQuality, mantis.starQuality);
}

// Copies the anchored position of mDefaultTans to the skeletal view, so a view that was moved is
// back in place after each completed filled refresh. Nothing moves if either object is gone.
void TalentCanteenMantisItem::GoHome() {
    MantisSpineRoot* view = mMantisSpineRoot.Get();
    engine::GameObject* home = mDefaultTans.Get();
    if (!view || !home) return;
    engine::RectTransform* viewRect = engine::RectTransform::Of(view->GetGameObject());
    const engine::RectTransform* homeRect = engine::RectTransform::Of(home);
    if (viewRect && homeRect) viewRect->SetAnchoredPosition(homeRect->GetAnchoredPosition());
}

// Only switches the groups; the texts and sprites keep their last values until InitHaveMantis
// writes them again.
void TalentCanteenMantisItem::InitNoHaveMantis() {
    SetShown(mNoTanlentObj, false);
    SetShown(mTalentBgObj, false);
    SetShown(mHaveMantisObj, false);
    SetShown(mNoHaveMantisObj, true);
}

void TalentCanteenMantisItem::CtrIsShowUI(bool isShow) {
    for (const auto* part : {&mCommonObj, &mNoHaveMantisObj, &mHideObj, &mClickObj})
        SetShown(*part, isShow);
    // The no-talent mark is only ever hidden here. Whether it should show depends on the mantis,
    // so InitHaveMantis is what turns it on again.
    if (!isShow) SetShown(mNoTanlentObj, false);
}

void TalentCanteenMantisItem::ButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    if (mClickCallBack) mClickCallBack(mSelectIndex);
}
