#include "screens/collection/MantisWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/collection/CollectionLook.h"
#include "screens/mantis/MantisUIRoot.h"
#include "tables/StaticDataInterface.h"

namespace {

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

void MantisWidget::Init(MantisBaseInfo& mantisInfo, int dataIndex, bool isShowPower, CallBack callBack) {
    mDataIndex = dataIndex;
    mUID = mantisInfo.uid;
    mCallBack = std::move(callBack);
    const MantisProperty& view = mantisInfo.GetRealData();
    CollectionLook::SetText(mName, view.name);
    const bool gate = GameFunction::IsUnlockQuickSell();
    CollectionLook::SetActive(mUnlockObj, gate && mantisInfo.isLock);
    CollectionLook::SetActive(mNoUnlockObj, gate && !mantisInfo.isLock);
    CollectionLook::SetText(mPowerTxt, CollectionLook::Whole(view.fightPower));
    CollectionLook::SetText(mZhiZiTxt, CollectionLook::Whole(view.finialZiZhi));
    CollectionLook::SetText(mMoltCountTxt, std::to_string(GameFunction::GetMantisMoltCount(mUID)) + "/" +
                                               std::to_string(GameFunction::GetMantisMoltMaxCount(mUID)));
    CollectionLook::SetStarQuality(mStarQuality, mantisInfo.starQuality);
    CollectionLook::SetSprite(mBgImg, CollectionLook::Numbered(CollectionLook::kQualityBg, view.quality));
    CollectionLook::SetSprite(mQuaityIconImg,
                              CollectionLook::Numbered(CollectionLook::kQualityLabel, view.quality));
    CollectionLook::SetSprite(mAttackTypeIconImg,
                              CollectionLook::Numbered(CollectionLook::kCareer, view.career));
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisInfo.ID);
    const int kind = species ? species->SpecialUnits : 0;
    CollectionLook::SetSprite(mAreaSlotImg, mAreaSlotPath + std::to_string(kind) + ".png");
    CollectionLook::SetKind({}, mShenOrYiIconImg, kind, false);
    if (MantisUIRoot* portrait = mMantisUIRoot.Get()) {
        portrait->SetShowOrHide(true);
        portrait->SetMantiParts(mantisInfo.ID, &mantisInfo);
    }
    CtrShowPowerOrZhizhi(isShowPower);
    CollectionLook::SetActiveOf(mTalentSignImg, false);
}

void MantisWidget::SetNoDataState(bool isShowMsg) {
    CollectionLook::SetActive(mMsgObj, isShowMsg);
    CollectionLook::SetActive(mHideObj, !isShowMsg);
    if (isShowMsg) return;
    mUID = -1;
    CollectionLook::SetSprite(mAreaSlotImg, mAreaSlotPath + "0.png");
    if (MantisUIRoot* portrait = mMantisUIRoot.Get()) portrait->SetShowOrHide(false);
}

void MantisWidget::RefreshLight(int selectDataIndex) {
    ShowLight(selectDataIndex == mDataIndex);
}

void MantisWidget::ShowLight(bool isShow) {
    CollectionLook::SetActive(mLightObj, isShow);
}

void MantisWidget::ShowTalentCanteen(const std::vector<int64_t>& uids) {
    const auto it = std::find(uids.begin(), uids.end(), mUID);
    const size_t place = static_cast<size_t>(it - uids.begin());
    const bool marked = mUID != -1 && it != uids.end() && place < mZhuOrFuSprites.size();
    CollectionLook::SetActiveOf(mTalentSignImg, marked);
    if (marked) CollectionLook::SetSprite(mTalentSignImg, mZhuOrFuSprites[place]);
}

void MantisWidget::RefreshLockState() {
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    const auto it = owned.find(mUID);
    if (it == owned.end()) return;
    CollectionLook::SetActive(mUnlockObj, it->second.isLock);
    CollectionLook::SetActive(mNoUnlockObj, !it->second.isLock);
}

void MantisWidget::CtrShowPowerOrZhizhi(bool isShowPower) {
    if (engine::GameObject* power = ParentOf(mPowerTxt)) power->SetActive(isShowPower);
    if (engine::GameObject* ziZhi = ParentOf(mZhiZiTxt)) ziZhi->SetActive(!isShowPower);
}

void MantisWidget::ButtonClick(const std::string& /*name*/) {
    CollectionLook::PlayClick();
    if (mUID != -1 && mCallBack) mCallBack(mUID, mDataIndex);
}

void MantisWidget::CarrerBtnClick(const std::string& /*name*/) {
    CollectionLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
