/*
 * Turns presses, drags and releases on a farm unit into game actions: moving a mantis, opening its
 * details, hurting the intruder or collecting the butterfly's reward. The press decides whether
 * the gesture counts and stores its start point; drag and release both read those two values, so
 * neither acts without an accepted press. A drag writes the position into the unit's record, and
 * the two callbacks hand the rest of the move and the drop back to that record.
 */
#include "farm/BreedMantisComponent.h"

#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "farm/BattleButterflyObjectData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "guide/GuideManager.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/GoodsInfo.h"
#include "model/MyHeroMantisInfo.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"

const engine::FieldTable& BreedMantisComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field<BreedMantisComponent, bool>("mCanControll", &BreedMantisComponent::mCanControll)};
    return table;
}

// Null when no record is linked or the record is of another kind, so callers check the result
// before using it.
BattleMantisObjectData* BreedMantisComponent::Mantis() const {
    return dynamic_cast<BattleMantisObjectData*>(mBattleUnitObjectData);
}

// The distance is taken from the press point: a release 1 pixel to the right is still a tap, while
// 1 right and 1 up gives about 1.41 and counts as a drag.
bool BreedMantisComponent::IsTap(const engine::PointerEventData& data) const {
    return (data.screenPosition - mStartPressPos).Length() <= kTapPixels;
}

// The move-together and attack tutorials take presses through the interface.
void BreedMantisComponent::OnMouseDown(engine::PointerEventData& data) {
    // Cleared first, so a press refused by the next check cannot leave the permission of an
    // earlier press behind for the drag and release.
    mIsGoodPress = false;
    const BreedManager& manager = BreedManager::Instance();
    if (!manager.mIsGuideMoveTogether && !manager.mIsGuideAttackBoss && BreedScene::IsPointerOverUi()) return;
    mIsGoodPress = true;
    mStartPressPos = data.screenPosition;
}

void BreedMantisComponent::OnMouseDrag(engine::PointerEventData& data) {
    if (!BreedManager::Instance().mIsGuideMoveTogether && BreedScene::IsPointerOverUi()) return;
    if (!mIsGoodPress || mIsBoss || mIsButterfly || !mCanControll || IsTap(data)) return;
    BattleMantisObjectData* mantis = Mantis();
    if (!mantis || !mantis->CanControlled() || mantis->mIsHero) return;
    mCurPressPos = {data.worldPosition.x, data.worldPosition.y};
    mantis->SetPosWithOutZ(data.worldPosition);
    mantis->StartControlled();
    if (mMovingFunc) mMovingFunc();
}

void BreedMantisComponent::OnMouseUp(engine::PointerEventData& data) {
    if (!mCanControll || !mIsGoodPress || !mBattleUnitObjectData) return;
    BreedManager& manager = BreedManager::Instance();
    BattleMantisObjectData* mantis = Mantis();
    // A farm mantis under drag gets its release even over the interface; returning there would
    // skip EndControlled and the drop callback and leave it controlled.
    const bool draggedFarmMantis = mantis && !mantis->mIsHero && mantis->IsControlled();
    if (!draggedFarmMantis && !manager.mIsGuideMoveTogether && !manager.mIsGuideAttackBoss &&
        BreedScene::IsPointerOverUi())
        return;
    const engine::Vector3 pos = data.worldPosition;
    if (mIsBoss) return HurtIntruder(pos);
    if (mIsButterfly) {
        if (auto* butterfly = dynamic_cast<BattleButterflyObjectData*>(mBattleUnitObjectData))
            butterfly->GetReward();
        return;
    }
    if (!mantis) return;
    // The move-together tutorial skips the tap and control checks, so a release on a mantis goes
    // straight on to the drop.
    if (!manager.mIsGuideMoveTogether) {
        if (IsTap(data)) return OpenDetails(*mantis);
        if (!mantis->CanControlled() || mantis->mIsHero) return;
    }
    mCurPressPos = {pos.x, pos.y};
    mantis->EndControlled();
    if (mMoveFinishFunc) mMoveFinishFunc();
}

// Hits after the intruder's death change nothing: its hurt handling ignores a unit without hp.
void BreedMantisComponent::HurtIntruder(engine::Vector3 pos) {
    BreedManager& manager = BreedManager::Instance();
    BattleHurtData hurt;
    hurt.mDamage = manager.GetDriveAwayEnemyPower();
    hurt.mPrintDamage = false;
    mBattleUnitObjectData->Onhurt(hurt);
    if (BreedScene* scene = manager.mScene.Get()) scene->CreateEffectUnit("Hit", pos, 0, 1);
    GameUi::PlaySound(kHitSound, true, 1);
    if (!manager.mIsGuideAttackBoss) return;
    if (GuideManager* guide = GuideManager::Instance())
        guide->FinishedCommand(GuideCommand::WaitAttackIntruder);
    // Cleared with the first hit, so later hits on the intruder return above and do not report the
    // command again.
    manager.mIsGuideAttackBoss = false;
}

// A hero's card opens even during an intrusion; a farm mantis's details wait for its end and for the
// start tutorial.
void BreedMantisComponent::OpenDetails(const BattleMantisObjectData& mantis) const {
    if (mantis.mIsHero) {
        if (mantis.mMyHeroMantisInfo)
            GameUi::CreateDialog(Constant::MantisHeroMsgDialog,
                                 std::make_shared<GameUi::Parameters>(
                                     GameUi::Parameters{{"heroMantisBaseInfo", *mantis.mMyHeroMantisInfo}}));
        return;
    }
    const BreedManager& manager = BreedManager::Instance();
    if (manager.mIsIntrusion || manager.mIsGuideStart) return;
    GoodsInfo goods;
    goods.type = GoodsType::Mantis;
    // The details show the player model's entry, found by uid. If the mantis is no longer there,
    // the dialog opens with the default mantisInfo.
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    if (mantis.mMyMantisInfo)
        if (const auto found = owned.find(mantis.mMyMantisInfo->uid); found != owned.end())
            goods.mantisInfo = found->second;
    GameFunction::OpenGoodsMsgDialog(goods);
}
