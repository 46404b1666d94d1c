/*
 * Binds a list cell to one hero of the player's collection, or to nothing, and routes its taps.
 * Init sets the pictures and power and works out two states, placed and barred, which share the
 * dark cover. ButtonClick relies on the barred flag to choose between a tip and the list's
 * callback, while MsgBtnClick opens the detail dialog and lets it ask for a fresh power text. The
 * hero pointer isn't owned here, so it must stay valid until the next Init.
 */
#include "screens/campaign/ChapterHeroMantisItem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MyHeroMantisInfo.h"
#include "model/UserModel.h"
#include "screens/campaign/MantisLineUpScrollView.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kChapterHeroQualityBg = "Common/ImageRes/MantisQuality/img_shenpin_pinzhidi";

}  // namespace

const engine::FieldTable& ChapterHeroMantisItem::Fields() {
    using engine::Field;
    using C = ChapterHeroMantisItem;
    static const engine::FieldTable table{Field("mJinObj", &C::mJinObj),
                                          Field("mDarkObj", &C::mDarkObj),
                                          Field("mMantisImg", &C::mMantisImg),
                                          Field("mHeroMsgObj", &C::mHeroMsgObj),
                                          Field("mMantisQualityLabelIcon", &C::mMantisQualityLabelIcon),
                                          Field("mBgImg", &C::mBgImg),
                                          Field("mMantisCarrerImg", &C::mMantisCarrerImg),
                                          Field("mPowerTxt", &C::mPowerTxt),
                                          Field("mShangZhenObj", &C::mShangZhenObj),
                                          engine::Handler("ButtonClick", &C::ButtonClick),
                                          engine::Handler("MsgBtnClick", &C::MsgBtnClick),
                                          engine::Handler("CarrierBtnClick", &C::CarrierBtnClick)};
    return table;
}

// May be called again on a cell that showed another hero, so each call has to undo what the
// previous one left visible. A null info makes an empty cell, whose taps on ButtonClick and
// MsgBtnClick are ignored.
void ChapterHeroMantisItem::Init(MyHeroMantisInfo* info, const std::vector<int>& restrictionTypes,
                                 int dataIndex, float power,
                                 std::function<void(int64_t, int)> clickCallBack) {
    mDataIndex = dataIndex;
    mCurMantisInfo = info;
    mClickCallBack = std::move(clickCallBack);
    SetShown(mHeroMsgObj, info != nullptr);
    // Cleared before any early return, so a bar from the previously bound hero can't carry over.
    mIsRestriction = false;
    SetShown(mJinObj, false);
    // An empty cell gets the quality 1 back. The dark cover must be hidden here because
    // SetIsFight, which otherwise resets it, is never reached.
    if (!info) {
        ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(kChapterHeroQualityBg, 1));
        SetShown(mDarkObj, false);
        ShowMantisPower(false);
        return;
    }
    const HeroMantisProperty& real = info->GetRealData();
    ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(kChapterHeroQualityBg, real.quality));
    ScreenLook::SetSprite(mMantisQualityLabelIcon,
                              ScreenLook::Numbered(ScreenLook::kHeroQualityLabel, real.quality));
    ScreenLook::SetSprite(mMantisCarrerImg,
                              ScreenLook::Numbered(ScreenLook::kCareer, real.career));
    if (const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(info->ID))
        ScreenLook::SetSprite(mMantisImg, std::string(ScreenLook::kHeroHead) + row->Icon + ".png");
    // The cast drops the fraction before formatting: 1234.9 is passed on as 1234.
    ScreenLook::SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(power)));
    const bool onWar = MantisLineUpScrollView::InLineUp(info->uid);
    // Must run before the restriction test: it sets the dark cover on or off, and the test below
    // only ever switches it on. In the reverse order a barred hero that isn't placed would lose
    // its cover.
    SetIsFight(onWar);
    // A hero already in the line-up isn't tested, so it stays clickable even if its career is
    // listed.
    if (!onWar && !restrictionTypes.empty()) {
        mRemainTxt = GameFunction::GetCarrerString(real.career);
        // Restriction entries are matched as career plus 200, so career 3 is barred when the list
        // contains 203.
        mIsRestriction = std::find(restrictionTypes.begin(), restrictionTypes.end(), real.career + 200) !=
                         restrictionTypes.end();
        if (mIsRestriction) SetShown(mDarkObj, true);
        SetShown(mJinObj, mIsRestriction);
    }
    ShowMantisPower(true);
}

void ChapterHeroMantisItem::ButtonClick(const std::string& /*param*/) {
    if (!mCurMantisInfo) return;
    ScreenLook::PlayClick();
    // The career text was stored by Init in the same branch that set the flag, so it belongs to
    // the hero now shown. The list's callback isn't called.
    if (mIsRestriction) return GameUi::AddTipDialog("不允许上阵" + mRemainTxt + "的螳螂");
    if (mClickCallBack) mClickCallBack(mCurMantisInfo->uid, mDataIndex);
}

void ChapterHeroMantisItem::MsgBtnClick(const std::string& /*param*/) {
    if (!mCurMantisInfo) return;
    ScreenLook::PlayClick();
    // The callback placed in the parameters holds a handle, since the cell may be destroyed while
    // the detail dialog is open.
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["heroMantisBaseInfo"] = *mCurMantisInfo;
    (*parameters)["callBack"] = std::function<void()>([self = engine::Handle<ChapterHeroMantisItem>(this)] {
        if (ChapterHeroMantisItem* cell = self.Get()) cell->RefreshPower();
    });
    GameUi::CreateDialog(Constant::MantisHeroMsgDialog, parameters);
}

void ChapterHeroMantisItem::CarrierBtnClick(const std::string& /*param*/) {
    MantisLineUpScrollView::OpenCareerDialog();
}

void ChapterHeroMantisItem::ShowMantisPower(bool isShowPower) {
    MantisLineUpScrollView::ShowPowerBox(mPowerTxt, isShowPower);
}

// Placed heroes get both the badge and the dark cover; passing false also removes a cover set for
// a barred hero.
void ChapterHeroMantisItem::SetIsFight(bool isFight) {
    SetShown(mShangZhenObj, isFight);
    SetShown(mDarkObj, isFight);
}

// Reads fightPower from the hero bound at this moment, not the power given to Init. The null test
// matters because the cell may have been rebound as empty since the detail dialog was opened.
void ChapterHeroMantisItem::RefreshPower() {
    if (!mCurMantisInfo) return;
    ScreenLook::SetText(mPowerTxt, GameFunction::GetScienceNumber(
                                           static_cast<int64_t>(mCurMantisInfo->GetRealData().fightPower)));
}
