/*
 * Draws the egg of one farm nest and opens the egg screen when it is tapped. The slot's egg is
 * looked up in the player model on every call and not cached, so an egg that is added, replaced or
 * removed there shows from the next update. mIsNeedShow can hold an existing egg back from both
 * the drawing and the tap.
 */
#include "farm/BreedNestComponent.h"

#include "engine/core/Log.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "guide/GuideManager.h"
#include "model/EggSourceType.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

// Points into the model's own container, so the result is used within the call and not kept.
const MantisEggInfo* EggIn(int slot) {
    const auto& eggs = UserModel::Instance().mMantisEggInfos;
    const auto found = eggs.find(slot);
    return found == eggs.end() ? nullptr : &found->second;
}

// The three slots are dressed from one mod: "3" gives luan_3, luan2_3 and luan3_3. Hidden eggs are
// dressed too, so the switch to the finished look needs no extra step.
void Dress(engine::SkeletonAnimation* egg, const std::string& mod, bool shown) {
    if (!egg) return;
    egg->GetGameObject()->SetActive(shown);
    for (const char* slot : {"luan", "luan2", "luan3"})
        egg->GetSkeleton().SetAttachment(slot, std::string(slot) + "_" + mod);
}

}  // namespace

const engine::FieldTable& BreedNestComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mIndexId", &BreedNestComponent::mIndexId),
        engine::Field("mEggObject", &BreedNestComponent::mEggObject),
        engine::Field("mAnimEggNormal", &BreedNestComponent::mAnimEggNormal),
        engine::Field("mAnimEggFinish", &BreedNestComponent::mAnimEggFinish),
        engine::Field("mIsNeedShow", &BreedNestComponent::mIsNeedShow),
    };
    return table;
}

void BreedNestComponent::SetActive(bool key) {
    mIsActive = key;
    GetGameObject()->SetActive(key);
}

bool BreedNestComponent::CanOpen() const {
    const MantisEggInfo* egg = EggIn(mIndexId);
    // A countdown of exactly 0 already counts as over, the same test BattleUpdate uses for the
    // finished look.
    return egg && egg->downTime <= 0;
}

void BreedNestComponent::BattleUpdate(float /*time*/) {
    const MantisEggInfo* egg = EggIn(mIndexId);
    engine::GameObject* shown = mEggObject.Get();
    if (!egg || !mIsNeedShow) {
        if (shown) shown->SetActive(false);
        return;
    }
    if (shown) shown->SetActive(true);
    const Static_MantisEgg_t* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg->quality);
    // Without a ManTisEgg row for the quality the mod falls back to 0, so the attachment names end
    // in _0.
    const std::string mod = std::to_string(row ? row->Mod : 0);
    const bool ready = egg->downTime <= 0;
    Dress(mAnimEggFinish.Get(), mod, ready);
    Dress(mAnimEggNormal.Get(), mod, !ready);
}

// Eggs still counting down open the screen too; the egg tutorial takes the tap through the interface.
void BreedNestComponent::OnMouseUpAsButton(engine::PointerEventData& /*data*/) {
    BreedManager& manager = BreedManager::Instance();
    if (!manager.mIsGuideClickEgg && BreedScene::IsPointerOverUi()) return;
    ENGINE_LOG_INFO("BreedNestComponent OnMouseUpAsButton OnMouseUpAsButton");
    const MantisEggInfo* egg = EggIn(mIndexId);
    if (!egg || !mIsNeedShow) return;
    if (manager.mIsGuideClickEgg) {
        // Reached just for a shown egg: a tap on an empty nest returns above and leaves the
        // tutorial waiting.
        manager.mIsGuideClickEgg = false;
        if (GuideManager* guide = GuideManager::Instance())
            guide->FinishedCommand(GuideCommand::FinishClickEgg);
    }
    auto parameters = std::make_shared<GameUi::Parameters>();
    (*parameters)["eggSourceType"] = EggSourceType::Scene;
    (*parameters)["eggInfo"] = *egg;
    (*parameters)["slotIndex"] = mIndexId;
    GameUi::CreateDialog(Constant::CocoonBreakDialog, parameters);
}
