/*
 * Binds one cell of the line-up list to a collection entry and decides whether tapping it may
 * place that mantis. Init draws the cell and works out two flags, duplicate name and barred
 * career, which ButtonClick later reads to choose between a tip and the list's callback. What is
 * already placed comes from MantisLineUpScrollView, so the flags are only as fresh as the last
 * Init. A null entry makes an empty cell whose place and message buttons do nothing.
 */
#include "screens/campaign/ChapterMantisItem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "screens/campaign/MantisLineUpScrollView.h"
#include "screens/campaign/NormalMantisScrollView.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kChapterMantisQualityBg = "Common/ImageRes/GoodQuality/img_tongyong_daojudi";

}  // namespace

const engine::FieldTable& ChapterMantisItem::Fields() {
    using engine::Field;
    using C = ChapterMantisItem;
    static const engine::FieldTable table{Field("mJinObj", &C::mJinObj),
                                          Field("mMaskObj", &C::mMaskObj),
                                          Field("mBgImg", &C::mBgImg),
                                          Field("mMantisRootObj", &C::mMantisRootObj),
                                          Field("mMantisCarrerImg", &C::mMantisCarrerImg),
                                          Field("mMantisSpineRoot", &C::mMantisSpineRoot),
                                          Field("mPowerTxt", &C::mPowerTxt),
                                          Field("mShangZhenObj", &C::mShangZhenObj),
                                          engine::Handler("ButtonClick", &C::ButtonClick),
                                          engine::Handler("MsgBtnClick", &C::MsgBtnClick),
                                          engine::Handler("CarrierBtnClick", &C::CarrierBtnClick)};
    return table;
}

// info may be null for an empty cell and is kept as a bare pointer, so the entry must outlive the
// binding. clickCallBack later receives the entry's uid and the dataIndex given here.
void ChapterMantisItem::Init(MyMantisInfo* info, const std::vector<int>& restrictionTypes, int dataIndex,
                             float power, std::function<void(int64_t, int)> clickCallBack) {
    mDataIndex = dataIndex;
    mCurMantisInfo = info;
    mClickCallBack = std::move(clickCallBack);
    SetShown(mMantisRootObj, info != nullptr);
    SetShown(mJinObj, false);
    // An empty cell gets the background numbered kEmptyQuality and no power box, and returns
    // before anything reads info.
    if (!info) {
        ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(kChapterMantisQualityBg, kEmptyQuality));
        ShowMantisPower(false);
        return;
    }
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(info->ID);
    if (!type) return;
    if (MantisUIRoot* portrait = mMantisSpineRoot.Get()) portrait->SetMantiParts(info->ID, info);
    ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(kChapterMantisQualityBg, type->Quality));
    ScreenLook::SetSprite(mMantisCarrerImg,
                              ScreenLook::Numbered(ScreenLook::kCareer, type->CareerTendency));
    // The cast drops the fraction, so a power of 1234.9 is formatted from 1234.
    ScreenLook::SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(power)));
    const bool onWar = MantisLineUpScrollView::InLineUp(info->uid);
    SetShown(mShangZhenObj, onWar);
    mIsSampleName = mIsRestriction = false;
    mRemainTxt.clear();
    // A placed mantis skips both checks and keeps the cleared flags, so it is unmasked and a tap
    // still reaches the callback.
    if (!onWar) {
        const int career = info->GetRealData().career;
        // Restriction entries are career numbers plus 100: career 3 is barred when the list holds
        // 103.
        mIsRestriction = std::find(restrictionTypes.begin(), restrictionTypes.end(), career + 100) !=
                         restrictionTypes.end();
        SetShown(mJinObj, mIsRestriction);
        mRemainTxt = GameFunction::GetCarrerString(career);
        // The name check runs only for an unbarred mantis, so the two flags are never both set and
        // a barred one gets the career tip.
        if (!mIsRestriction) mIsSampleName = NormalMantisScrollView::JudgeIsSmapleName(*info);
    }
    SetMask(mIsSampleName || mIsRestriction);
    ShowMantisPower(true);
}

void ChapterMantisItem::ButtonClick(const std::string& /*param*/) {
    if (!mCurMantisInfo) return;
    ScreenLook::PlayClick();
    if (mIsSampleName) return GameUi::AddTipDialog("同名螳螂只能上阵一个");
    if (mIsRestriction) return GameUi::AddTipDialog("不能上阵" + mRemainTxt + "的螳螂");
    if (mClickCallBack) mClickCallBack(mCurMantisInfo->uid, mDataIndex);
}

void ChapterMantisItem::MsgBtnClick(const std::string& /*param*/) {
    if (!mCurMantisInfo) return;
    ScreenLook::PlayClick();
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["MantisBaseInfo"] = *mCurMantisInfo;
    GameUi::CreateDialog(Constant::MantisMsgDialog, parameters);
}

void ChapterMantisItem::CarrierBtnClick(const std::string& /*param*/) {
    MantisLineUpScrollView::OpenCareerDialog();
}

void ChapterMantisItem::ShowMantisPower(bool isShowPower) {
    MantisLineUpScrollView::ShowPowerBox(mPowerTxt, isShowPower);
}

// Switches the placed mark alone; the mask and the flags behind ButtonClick stay as the last Init
// left them.
void ChapterMantisItem::SetIsFight(bool isFight) {
    SetShown(mShangZhenObj, isFight);
}

void ChapterMantisItem::SetMask(bool isSetMask) {
    SetShown(mMaskObj, isSetMask);
}
