/*
 * Builds the duel entry from the player model and carries a chosen mantis into the duel. InitUI
 * picks the level, and ShowOpponent, ShowRewards and ShowMyMantisInfo fill the parts from it.
 * mSelectLevelID and mMyMantisUID hold the current choice and are what the start requests send.
 * The chooser and the server answer later through callbacks, which hold handles because the dialog
 * may be gone by then.
 */
#include "screens/campaign/OneByOneDialog.h"

#include <functional>
#include <memory>

#include "battle/manager/PkManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

namespace {

// A first slot above the boss index is a boss; the boss index itself still counts as a mantis.
bool IsBossSlot(int index) {
    return index > BattleEnemyMantisPosition::kBossIndex;
}

}  // namespace

const engine::FieldTable& OneByOneDialog::Fields() {
    using engine::Field;
    using D = OneByOneDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mLevelName", &D::mLevelName), Field("mBossName", &D::mBossName),
         Field("mBossFightPower", &D::mBossFightPower), Field("mGoodsItems", &D::mGoodsItems),
         Field("mNoSelectRoot", &D::mNoSelectRoot), Field("mSelectRoot", &D::mSelectRoot),
         Field("mRewardRoot", &D::mRewardRoot), Field("mPassLevelRoot", &D::mPassLevelRoot),
         Field("mMyOnWarRoot", &D::mMyOnWarRoot), Field("mMyMantisFightPower", &D::mMyMantisFightPower),
         Field("mMantisSpineCtr", &D::mMantisSpineCtr), Field("mEnemyMantisCtrl", &D::mEnemyMantisCtrl),
         Field("mBossIcon", &D::mBossIcon), engine::Handler("ButtonClick", &D::ButtonClick),
         engine::Handler("GMButtonSkipBattle", &D::GMButtonSkipBattle)});
    return table;
}

void OneByOneDialog::Start() {
    InitUI();
}

// Can run again on an open dialog, as it does after a skipped battle, so it sets each part's
// visibility both ways.
void OneByOneDialog::InitUI() {
    const int last = StaticDataInterface::Chapter.GetMaxOneByOneLevelID();
    const UserModel& model = UserModel::Instance();
    mIsPassLevel = model.mOneByOneLevelID > last;
    // Once every level is passed, the last one stays selected so that there is still an opponent
    // to show. With a last level of 20050, a player at 20051 gets mIsPassLevel true and level
    // 20050.
    mSelectLevelID = mIsPassLevel ? last : model.mOneByOneLevelID;
    const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(mSelectLevelID);
    // Stopping here leaves the name, power, rewards and the player's own mantis as they were.
    if (!row || !ShowOpponent(*row)) return;
    // Level 20050 is written as 50, the remainder after dividing by kLevelBase.
    ScreenLook::SetText(mLevelName, "第" + std::to_string(row->Level % kLevelBase) + "关");
    ScreenLook::SetText(mBossFightPower, GameFunction::GetScienceNumber(row->DisplayBattlePower));
    ShowRewards(*row);
    SetShown(mRewardRoot, !mIsPassLevel);
    SetShown(mMyOnWarRoot, !mIsPassLevel);
    SetShown(mPassLevelRoot, mIsPassLevel);
    // Replaces a choice made in the dialog with the one stored in the model.
    mMyMantisUID = model.mOneByOneOnWarMantisUID;
    ShowMyMantisInfo();
}

bool OneByOneDialog::ShowOpponent(const Static_Chapter_t& row) {
    const std::vector<BattleEnemyMantisPosition> slots =
        GameFunction::GetBattleMantisPosition(mSelectLevelID);
    // The first slot alone decides the kind of opponent, and no slots at all means a mantis. The
    // same row.Mantis value is then looked up in the enemy table for a boss or in the mantis type
    // table otherwise.
    if (!slots.empty() && IsBossSlot(slots.front().index)) {
        SetShown(mEnemyMantisCtrl, false);
        SetShown(mBossIcon, true);
        const Static_Enemy_t* boss = StaticDataInterface::Enemy.GetEnemy(row.Mantis);
        // A boss without an enemy row still counts as shown, so InitUI goes on to fill the rest;
        // only the name and icon keep their old content.
        if (!boss) return true;
        ScreenLook::SetText(mBossName, boss->Name);
        ScreenLook::SetSprite(mBossIcon, kBossIconPath + boss->Icon + ".png");
        return true;
    }
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(row.Mantis);
    // Checked before anything on the mantis side is switched, so a missing type leaves the
    // opponent area untouched.
    if (!type) return false;
    if (MantisUIRoot* picture = mEnemyMantisCtrl.Get()) picture->SetMantiParts(row.Mantis, nullptr);
    SetShown(mEnemyMantisCtrl, true);
    ScreenLook::SetText(mBossName, type->Name);
    SetShown(mBossIcon, false);
    return true;
}

void OneByOneDialog::ShowRewards(const Static_Chapter_t& row) {
    // Every cell is hidden first, so a level with fewer rewards leaves none of the earlier ones
    // visible. With all levels passed they stay hidden.
    for (const engine::Handle<GoodsItem>& cell : mGoodsItems) SetShown(cell, false);
    if (mIsPassLevel) return;
    const std::vector<std::string> props = Utils::ParseStrings(row.RewardPropType, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(row.RewardPropNum, ';');
    // The two lists are paired by position and the shortest length wins: 3 props, 2 counts and 4
    // cells show 2 rewards.
    for (size_t i = 0; i < props.size() && i < counts.size() && i < mGoodsItems.size(); ++i) {
        GoodsItem* cell = mGoodsItems[i].Get();
        if (!cell) continue;
        cell->InitProp(props[i], counts[i], true);
        cell->GetGameObject()->SetActive(true);
    }
}

void OneByOneDialog::ShowMyMantisInfo() {
    UserModel& model = UserModel::Instance();
    const auto mantis = model.mMyMantisInfos.find(mMyMantisUID);
    // A uid that is not in the collection, such as one for a mantis no longer owned, gives the
    // same view as having chosen none.
    const bool chosen = mantis != model.mMyMantisInfos.end();
    SetShown(mNoSelectRoot, !chosen);
    SetShown(mSelectRoot, chosen);
    if (!chosen) return;
    if (MantisSpineRoot* picture = mMantisSpineCtr.Get())
        picture->SetMantis(mantis->second.ID, &mantis->second);
    // The cast drops any fraction before the power is formatted.
    const auto power = static_cast<int64_t>(mantis->second.GetRealData().fightPower);
    ScreenLook::SetText(mMyMantisFightPower, GameFunction::GetScienceNumber(power));
}

// Changes the choice in this dialog only; the model is not written, and the uid reaches the server
// with the next start request.
void OneByOneDialog::SelectMantis(int64_t uid) {
    mMyMantisUID = uid;
    ShowMyMantisInfo();
}

void OneByOneDialog::ButtonClick(const std::string& parameter) {
    // The click sound plays for any parameter, including ones that match no action below.
    ScreenLook::PlayClick();
    if (parameter == "close") return ScreenLook::Close(this);
    if (parameter == "select") return OpenChooser();
    if (parameter == "start") StartDuel();
}

void OneByOneDialog::OpenChooser() {
    engine::Handle<OneByOneDialog> self(this);
    // The chooser can outlive this dialog, and a pick made after that is dropped.
    const std::function<void(int64_t)> chosen = [self](int64_t uid) {
        if (OneByOneDialog* dialog = self.Get()) dialog->SelectMantis(uid);
    };
    // The current uid goes along with the callback, so the chooser receives the present selection
    // as well as the way to report a new one.
    GameUi::CreateDialog(Constant::MyMantisDialog, std::make_shared<DialogParameters>(
                                                       DialogParameters{{"OneByOne", std::string("OneByOne")},
                                                                        {"mantisUids", mMyMantisUID},
                                                                        {"OneByOneCallBack", chosen}}));
}

void OneByOneDialog::StartDuel() {
    if (mIsStarting) return;
    engine::Handle<OneByOneDialog> self(this);
    ApiHelper::StartOneByOne(mSelectLevelID, mMyMantisUID,
                             [self](int code, const BattleChapterData* battleData) {
                                 // A refused start leaves mIsStarting false and the dialog open,
                                 // so the player can try again.
                                 if (code != 0 || !battleData) return;
                                 // The flag is set while the dialog still exists, since the next
                                 // step destroys all dialogs. The duel scene opens afterwards from
                                 // the answer's data and does not need this dialog.
                                 if (OneByOneDialog* dialog = self.Get()) dialog->mIsStarting = true;
                                 if (DialogManager* dialogs = DialogManager::Instance())
                                     dialogs->DestroyAllDialog();
                                 PkManager::Instance().OpenPkScene(*battleData);
                             });
}

void OneByOneDialog::GMButtonSkipBattle(const std::string& /*parameter*/) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    // The level is copied because the end request is sent from a callback, where the dialog may no
    // longer exist to be asked.
    const int level = mSelectLevelID;
    engine::Handle<OneByOneDialog> self(this);
    ApiHelper::StartOneByOne(level, mMyMantisUID, [self, level](int code, const BattleChapterData*) {
        if (code != 0) return;
        // Sent only after the start was accepted, so the level is begun and then ended as a
        // success without a scene in between.
        ApiHelper::EndOneByOne(level, true, 1, [self](int endCode, const GoodsList* goods) {
            if (endCode != 0) return;
            // The rewards open even if this dialog has closed; only the rebuild needs it alive.
            GameFunction::OpenRewardDialog(goods);
            if (OneByOneDialog* dialog = self.Get()) dialog->InitUI();
        });
    });
}
