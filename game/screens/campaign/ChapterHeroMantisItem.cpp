#include "screens/campaign/ChapterHeroMantisItem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MyHeroMantisInfo.h"
#include "model/UserModel.h"
#include "screens/campaign/MantisLineUpScrollView.h"
#include "screens/collection/CollectionLook.h"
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

void ChapterHeroMantisItem::Init(MyHeroMantisInfo* info, const std::vector<int>& restrictionTypes,
                                 int dataIndex, float power,
                                 std::function<void(int64_t, int)> clickCallBack) {
    mDataIndex = dataIndex;
    mCurMantisInfo = info;
    mClickCallBack = std::move(clickCallBack);
    CollectionLook::SetActive(mHeroMsgObj, info != nullptr);
    mIsRestriction = false;
    CollectionLook::SetActive(mJinObj, false);
    if (!info) {
        CollectionLook::SetSprite(mBgImg, CollectionLook::Numbered(kChapterHeroQualityBg, 1));
        CollectionLook::SetActive(mDarkObj, false);
        ShowMantisPower(false);
        return;
    }
    const HeroMantisProperty& real = info->GetRealData();
    CollectionLook::SetSprite(mBgImg, CollectionLook::Numbered(kChapterHeroQualityBg, real.quality));
    CollectionLook::SetSprite(mMantisQualityLabelIcon,
                              CollectionLook::Numbered(CollectionLook::kHeroQualityLabel, real.quality));
    CollectionLook::SetSprite(mMantisCarrerImg,
                              CollectionLook::Numbered(CollectionLook::kCareer, real.career));
    if (const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(info->ID))
        CollectionLook::SetSprite(mMantisImg, std::string(CollectionLook::kHeroHead) + row->Icon + ".png");
    CollectionLook::SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(power)));
    const bool onWar = MantisLineUpScrollView::InLineUp(info->uid);
    SetIsFight(onWar);
    if (!onWar && !restrictionTypes.empty()) {
        mRemainTxt = GameFunction::GetCarrerString(real.career);
        mIsRestriction = std::find(restrictionTypes.begin(), restrictionTypes.end(), real.career + 200) !=
                         restrictionTypes.end();
        if (mIsRestriction) CollectionLook::SetActive(mDarkObj, true);
        CollectionLook::SetActive(mJinObj, mIsRestriction);
    }
    ShowMantisPower(true);
}

void ChapterHeroMantisItem::ButtonClick(const std::string& /*param*/) {
    if (!mCurMantisInfo) return;
    CollectionLook::PlayClick();
    if (mIsRestriction) return GameUi::AddTipDialog("不允许上阵" + mRemainTxt + "的螳螂");
    if (mClickCallBack) mClickCallBack(mCurMantisInfo->uid, mDataIndex);
}

void ChapterHeroMantisItem::MsgBtnClick(const std::string& /*param*/) {
    if (!mCurMantisInfo) return;
    CollectionLook::PlayClick();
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

void ChapterHeroMantisItem::SetIsFight(bool isFight) {
    CollectionLook::SetActive(mShangZhenObj, isFight);
    CollectionLook::SetActive(mDarkObj, isFight);
}

void ChapterHeroMantisItem::RefreshPower() {
    if (!mCurMantisInfo) return;
    CollectionLook::SetText(mPowerTxt, GameFunction::GetScienceNumber(
                                           static_cast<int64_t>(mCurMantisInfo->GetRealData().fightPower)));
}
