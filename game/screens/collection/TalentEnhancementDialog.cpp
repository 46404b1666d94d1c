/*
 * Lets the player take one of the drawn talents for a hero mantis. Start reads the parameters and
 * fills the rows; a tapped row comes back through ChooseCallBack1, which either sends the swap
 * through Replace or hands over to the abandonment dialog when the hero is full. Both ways end by
 * refreshing the caller's card and closing this dialog. A rewarded ad can replace the candidates,
 * and the new rows then scale in. Callbacks that may outlive the dialog hold a Handle and do
 * nothing once it is gone.
 */
#include "screens/collection/TalentEnhancementDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/collection/TalentTypeItem.h"
#include "screens/kit/ScreenLook.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

const engine::FieldTable& TalentEnhancementDialog::Fields() {
    using engine::Field;
    using D = TalentEnhancementDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mTalentTypeItems", &D::mTalentTypeItems), Field("mBtnSprites", &D::mBtnSprites),
         Field("mAdSprites", &D::mAdSprites), Field("mAdBtnBgImg", &D::mAdBtnBgImg),
         Field("mAdIconImg", &D::mAdIconImg), engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void TalentEnhancementDialog::Start() {
    // Missing parameters fall back to -1, an empty list and no callback. The uid has to be among
    // the hero mantises, otherwise the rows are not filled.
    mMantisUid = GetParameter<int64_t>("mantisUid").value_or(-1);
    mTalentInfos = GetParameter<std::vector<TalentInfo>>("talentInfos").value_or(std::vector<TalentInfo>{});
    mRefreshUpLayerCallBack = GetParameter<std::function<void()>>("callBack").value_or(nullptr);
    if (!UserModel::Instance().mMyHeroMantisInfos.contains(mMantisUid)) {
        Log::Error("不存在的" + std::to_string(mMantisUid));
        return;
    }
    RefreshTalents(mTalentInfos, false);
}

void TalentEnhancementDialog::OnDestroy() {
    // The sequence works on the rows, so it is stopped before they go away with the dialog.
    if (mSequence) mSequence->Kill();
    BaseDialog::OnDestroy();
}

// Fills the rows from the list and hides those beyond its end. Start calls it without animation;
// the refresh after an ad passes true to scale the rows in.
void TalentEnhancementDialog::RefreshTalents(const std::vector<TalentInfo>& list, bool isAdRefresh) {
    mTalentInfos = list;
    engine::Handle<TalentEnhancementDialog> self(this);
    for (size_t i = 0; i < mTalentTypeItems.size(); ++i) {
        TalentTypeItem* cell = mTalentTypeItems[i].Get();
        if (!cell) continue;
        cell->GetGameObject()->SetActive(i < list.size());
        if (i >= list.size()) continue;
        cell->Init(list[i], [self](const TalentInfo& talent) {
            if (TalentEnhancementDialog* dialog = self.Get()) dialog->ChooseCallBack1(&talent);
        });
    }
    if (!isAdRefresh) return;
    // A sequence still running would keep writing the scale of the same rows, so it is killed
    // before a new one starts.
    if (mSequence) mSequence->Kill();
    mSequence = engine::Tweens::NewSequence();
    mSequence->SetTarget(GetGameObject());
    for (size_t i = 0; i < mTalentTypeItems.size(); ++i) {
        TalentTypeItem* cell = mTalentTypeItems[i].Get();
        if (!cell) continue;
        cell->GetGameObject()->GetTransform().localScale = {0, 0, 0};
        // The rows overlap in time: row 0 grows from 0 to 0.3 s, row 1 from 0.1 to 0.4 s and row 2
        // from 0.2 to 0.5 s. Each is set to zero scale beforehand so that it does not flash at
        // full size while waiting.
        mSequence->Insert(kScaleInStagger * static_cast<float>(i),
                          engine::Tweens::Scale(cell->GetGameObject(), 1.0f, kScaleInTime));
    }
}

void TalentEnhancementDialog::RefreshCard() const {
    if (mRefreshUpLayerCallBack) mRefreshUpLayerCallBack();
}

void TalentEnhancementDialog::ChooseCallBack1(const TalentInfo* talentInfo) {
    if (!talentInfo) return GameUi::AddTipDialog("请选择天赋");
    auto& heroes = UserModel::Instance().mMyHeroMantisInfos;
    const auto hero = heroes.find(mMantisUid);
    if (hero == heroes.end()) return;
    const TalentMap& held = hero->second.talentInfos;
    // A talent already held is handled before the count is looked at, so raising one works on a
    // full hero without asking for a drop. The held id is passed as the one to remove, and the
    // candidate takes its place; at the maximum level the pick is refused and the dialog stays
    // open.
    if (const auto same = held.find(talentInfo->Id); same != held.end()) {
        if (same->second.level == StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel"))
            return GameUi::AddTipDialog("选择的天赋已经达到最高级");
        return Replace(*talentInfo, same->first);
    }
    if (static_cast<int>(held.size()) != Constant::HeroMantisMaxTalentCount) return Replace(*talentInfo, "");
    engine::Handle<TalentEnhancementDialog> self(this);
    // Runs once the abandonment dialog reports back. It makes no swap call of its own and only
    // does the closing steps that Replace does after a success, without the tip.
    const std::function<void()> afterDrop = [self] {
        TalentEnhancementDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->RefreshCard();
        Look::Close(dialog);
    };
    GameUi::CreateDialog(
        Constant::TalentAbandonmentDialog,
        std::make_shared<DialogParameters>(DialogParameters{
            {"mantisUid", mMantisUid}, {"chooseTalentInfo", *talentInfo}, {"callBack", afterDrop}}));
}

void TalentEnhancementDialog::Replace(const TalentInfo& candidate, const std::string& removeTalentID) {
    // The callback writes to a local variable that is read straight after the call, so it has to
    // run before HeroMantisReplaceTalent returns. If it does not run, code stays -1. On any code
    // but kDone the dialog stays open and the player can pick again.
    int code = -1;
    ApiHelper::HeroMantisReplaceTalent(mMantisUid, candidate, removeTalentID, [&code](int c) { code = c; });
    if (code != ApiHelper::kDone) return;
    RefreshCard();
    GameUi::AddTipDialog("成功获得天赋");
    Look::Close(this);
}

void TalentEnhancementDialog::ButtonClick(const std::string& param) {
    Look::PlayClick();
    if (param == "Close") return Look::Close(this);
    if (param == "AdChange") AdChange();
}

void TalentEnhancementDialog::AdChange() {
    // One refresh per opened dialog. The flag is set in OnAdWatched only after the call succeeds,
    // so a failed one leaves the button usable.
    if (mIsRefreshTalents) return GameUi::AddTipDialog("本次刷新结束");
    engine::Handle<TalentEnhancementDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_AdChange_Talents, [self] {
        if (TalentEnhancementDialog* dialog = self.Get()) dialog->OnAdWatched();
    });
}

void TalentEnhancementDialog::OnAdWatched() {
    std::vector<TalentInfo> candidates;
    int code = -1;
    ApiHelper::HeroMantisStartUpTalent(mMantisUid, true, [&](int c, const std::vector<TalentInfo>* talents) {
        code = c;
        // The list comes as a pointer that may be null, and it is copied so that it can be used
        // after the callback has ended.
        if (talents) candidates = *talents;
    });
    if (code != ApiHelper::kDone) return;
    mIsRefreshTalents = true;
    // Sprite 1 of each list is the look of the button once the refresh is used up; a shorter list
    // leaves the image as it is.
    if (mBtnSprites.size() > 1) Look::SetSprite(mAdBtnBgImg, mBtnSprites[1]);
    if (mAdSprites.size() > 1) Look::SetSprite(mAdIconImg, mAdSprites[1]);
    RefreshTalents(candidates, true);
}
