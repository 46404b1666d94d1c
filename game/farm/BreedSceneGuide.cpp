// The farm's tutorial hooks and hints: the guide steps' start and end events, the attack tutorial's
// timer, the egg-ready moment and the drop-zone, pairing and selling hints.
#include <algorithm>

#include "battle/units/BattleBaseObjectUnit.h"
#include "engine/core/Log.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedMantisComponent.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "guide/GuideManager.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"

namespace {

// The pairing and egg tutorials' groups; the gold tutorial's is the manager's.
constexpr int kPairGuideGroup = 101;
constexpr int kEggGuideGroup = 103;
constexpr float kAttackGuideSeconds = 5;
constexpr float kNeedBreedSeconds = 20;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object && object->IsActiveSelf();
}

bool IsGuideGroupFinished(int group) {
    const auto& finished = UserModel::Instance().mFinishedGuideGroupList;
    return std::find(finished.begin(), finished.end(), group) != finished.end();
}

void Trigger(GuideCommand command) {
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(command);
}

void SetTouchable(const BattleMantisObjectData& unit, bool on) {
    if (const BattleBaseObjectUnit* view = unit.GetBattleBaseObjectUnit())
        if (BreedMantisComponent* touch = BreedScene::TouchOf(*view)) touch->mCanControll = on;
}

}  // namespace

std::vector<BattleMantisObjectData*> BreedScene::PlayerUnits() {
    std::vector<BattleMantisObjectData*> units;
    for (BattleBaseObjectData* object : BreedManager::Instance().GetBattleObjectList())
        if (auto* unit = dynamic_cast<BattleMantisObjectData*>(object);
            unit && unit->CampType() == BattleObjectCampType::PLAYER)
            units.push_back(unit);
    return units;
}

void BreedScene::StartGuideEvent(const std::string& guideID) {
    ENGINE_LOG_INFO("StartGuideEvent guideID === " + guideID);
    BreedManager& manager = BreedManager::Instance();
    if (guideID == "GuideBeginRuqin") {
        ChangeCameraToTree();
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyAllDialog();
        manager.mBattleTimeRate = 0;
    } else if (guideID == "BreedPickStart") {
        MoveGuideGoldToCoin();
        manager.mIsGuidePickGold = true;
    } else if (guideID == "BreedGuideMoveTogether") {
        manager.mIsGuideMoveTogether = true;
        for (BattleMantisObjectData* unit : PlayerUnits()) SetTouchable(*unit, true);
        Show(mGuideMoveTargetObject, true);
        Show(mGuideMoveLineObject, true);
    } else if (guideID == "BreedGuideStart") {
        manager.mIsGuideStart = true;
        PlaceGuideUnits();
    } else if (guideID == "BreedGoldStart") {
        manager.mIsGuideStart = true;
        StartGoldGuide();
    } else if (guideID == "WaitAttackBoss") {
        manager.mIsGuideAttackBoss = true;
    } else if (guideID == "BreedClickEgg") {
        manager.mIsGuideClickEgg = true;
    } else if (guideID == "BreedGuideWaitBreed") {
        ResumeGuidePairing();
    }
}

void BreedScene::EndGuideEvent(const std::string& guideID) {
    ENGINE_LOG_INFO("EndGuideEvent guideID === " + guideID);
    BreedManager& manager = BreedManager::Instance();
    if (guideID == "FinishMoveTogether") {
        manager.mIsGuideStart = false;
        Show(mGuideMoveTargetObject, false);
        Show(mGuideMoveLineObject, false);
    } else if (guideID == "BreedGoldFinish") {
        manager.mIsGuideStart = false;
    } else if (guideID == "FinsihAttack") {
        manager.mBattleTimeRate = 1;
    } else if (guideID == "FinsihBreed") {
        Trigger(GuideCommand::OpenEgg);
    } else if (guideID == "ClickShenPin") {
        OpenDrawCard();
    } else if (guideID == "ClickShanDong") {
        GameUi::CreateDialog(Constant::TalentCanteenDialog);
    }
}

void BreedScene::OpenDrawCard() {
    ChangeCameraToChrysalisAni();
    GameUi::CreateDialog(Constant::DrawCardDialog, std::make_shared<GameUi::Parameters>());
}

// The tutorial expects two player units and a lying coin; with fewer it arranges what there is. The
// two stand still where the drag lesson shows them until the drop pairs them.
void BreedScene::PlaceGuideUnits() {
    const std::vector<BattleMantisObjectData*> units = PlayerUnits();
    if (units.size() < 2) Log::Warning("新手引导需要两只螳螂,农场上有" + std::to_string(units.size()) + "只");
    if (!units.empty()) {
        units[0]->HoldForGuide({-2, 0, 0});
        units[0]->mCurFaceAngle = 0;
        SetTouchable(*units[0], false);
    }
    if (units.size() > 1) {
        units[1]->HoldForGuide({2, 0, 0});
        SetTouchable(*units[1], false);
    }
}

// The wait for the pair's egg also starts on a farm the player came back to mid-courtship: the
// courtship went with the farm the player left, so the two mantises walk together and court again.
void BreedScene::ResumeGuidePairing() {
    const std::vector<BattleMantisObjectData*> units = PlayerUnits();
    const auto courting = [](const BattleMantisObjectData* unit) {
        return unit->mCurMantisActionType == MantisActionType::Love ||
               unit->mCurMantisActionType == MantisActionType::Breed;
    };
    if (units.size() < 2 || std::any_of(units.begin(), units.end(), courting)) return;
    units[0]->CourtWith(*units[1], false, true);
}

void BreedScene::StartGoldGuide() {
    CreateGoldUnit({0, 0, 0}, 0, 1, 0, false, "");
    const std::vector<BattleMantisObjectData*> units = PlayerUnits();
    if (units.size() < 2) Log::Warning("金币引导需要两只螳螂,农场上有" + std::to_string(units.size()) + "只");
    if (!units.empty()) units[0]->StartSaunter(-3, -3);
    if (units.size() > 1) units[1]->StartSaunter(3, -3);
}

void BreedScene::MoveGuideGoldToCoin() {
    const BattleEffectGoldData* coin = BreedManager::Instance().GetNearestGold(nullptr);
    if (!coin) {
        Log::Warning("拾取金币引导:农场上没有落地的金币");
        return;
    }
    if (mGuideGoldObject) mGuideGoldObject->GetTransform().localPosition = coin->Pos();
}

void BreedScene::UpdateGuideAttackBoss(float time) {
    BreedManager& manager = BreedManager::Instance();
    if (!manager.mIsGuideAttackBoss) return;
    mGuideAttackBossTimer += time;
    if (mGuideAttackBossTimer <= kAttackGuideSeconds) return;
    if (GuideManager* guide = GuideManager::Instance())
        guide->FinishedCommand(GuideCommand::WaitAttackIntruder);
    manager.mIsGuideAttackBoss = false;
}

// The gold lesson opens when the pairing lesson ends; a game stopped between the two starts again
// with the pairing finished and nothing left to open it, so the farm opens it while it is due.
void BreedScene::TriggerGoldGuide() const {
    if (!IsGuideGroupFinished(kPairGuideGroup) || BreedManager::Instance().IsFinishBreedGoldGuide()) return;
    Trigger(GuideCommand::OpenEgg);
}

void BreedScene::TriggerFinishEggGuide() const {
    if (!BreedManager::Instance().IsFinishBreedGoldGuide() || IsGuideGroupFinished(kEggGuideGroup)) return;
    for (const auto& nest : mBreedNestComponentList)
        if (nest && nest->CanOpen()) Trigger(GuideCommand::FinishEgg);
}

void BreedScene::UpdateTips(float /*time*/) {
    Show(mSellTipsObject, false);
    Show(mTreeHoleTipsObject, false);
    Show(mOutTipsObject, false);
    const std::vector<BattleMantisObjectData*> units = PlayerUnits();
    if (std::none_of(units.begin(), units.end(), [](auto* unit) { return unit->IsControlled(); })) return;
    if (GameFunction::IsUnlockToad(false)) Show(mSellTipsObject, true);
    if (!GameFunction::IsUnlockTreeHoles(false)) return;
    Show(mTreeHoleTipsObject, true);
    Show(mOutTipsObject, true);
}

// Before the egg tutorial the timer holds; the selling hint always wins over the pairing hint.
void BreedScene::UpdateNeedBreedTipPaint(float time) {
    if (!GameFunction::IsShowBreedGuide() || IsShown(mNeedSellObject) ||
        BreedManager::Instance().GetFreeEggSlotIndex() == -1) {
        Show(mnNeedBreedObject, false);
        return;
    }
    if (IsGuideGroupFinished(kEggGuideGroup)) {
        const std::vector<BattleMantisObjectData*> units = PlayerUnits();
        const bool allCanLove =
            std::all_of(units.begin(), units.end(), [](auto* unit) { return unit->CanLove(); });
        mNeedPaintBreedTimer = allCanLove ? mNeedPaintBreedTimer + time : 0;
    }
    Show(mnNeedBreedObject, mNeedPaintBreedTimer >= kNeedBreedSeconds);
}
