/*
 * Runs a hub of three stalls that lead to other dialogs. Start asks GameFunction for each stall's
 * lock state and loops the matching animation, and ButtonClick asks again on a press before it
 * opens anything.
 */
#include "screens/daily/MarketDialog.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "screens/kit/ScreenLook.h"

namespace {

// An empty handle or a stall without an animation is skipped, so the other stalls still play. The
// choice is made once, when Start runs.
void PlayStall(const engine::Handle<engine::SkeletonGraphic>& stall, bool unlocked) {
    engine::SkeletonAnimation* skeleton = stall ? stall->Animation() : nullptr;
    if (!skeleton) return;
    skeleton->GetState().SetAnimation(
        0, unlocked ? MarketDialog::kUnlockedAnimation : MarketDialog::kLockedAnimation, true);
}

}  // namespace

const engine::FieldTable& MarketDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mSanXianGuidong", &MarketDialog::mSanXianGuidong),
         Field("mSpecimen", &MarketDialog::mSpecimen), Field("mOneByOne", &MarketDialog::mOneByOne),
         engine::Handler("ButtonClick", &MarketDialog::ButtonClick)});
    return table;
}

void MarketDialog::Start() {
    PlayStall(mSanXianGuidong, GameFunction::IsUnlockSanXianGuiDong(false));
    PlayStall(mSpecimen, GameFunction::IsUnlcokSpecimen(false));
    PlayStall(mOneByOne, GameFunction::IsUnlcokOneByOne(false));
}

void MarketDialog::ButtonClick(const std::string& parameter) {
    ScreenLook::PlayClick();
    if (parameter == "close") return ScreenLook::Close(this);
    if (parameter == "SanXianGuiDong") {
        // The check is made with true here and with false in Start; a locked stall opens no dialog
        // from this branch.
        if (GameFunction::IsUnlockSanXianGuiDong(true)) GameUi::CreateDialog(Constant::SanYuanGuiDongDialog);
        return;
    }
    if (parameter == "Specimen") {
        if (GameFunction::IsUnlcokSpecimen(true)) GameUi::CreateDialog(Constant::MantisSpecimenDialog);
        return;
    }
    // Unlike the other two stalls, this one opens a dialog in both states: the duel when unlocked,
    // the unlock dialog when not.
    if (parameter == "oneByOne")
        GameUi::CreateDialog(GameFunction::IsUnlcokOneByOne(false) ? Constant::OneByOneDialog
                                                                   : Constant::UnlockOneByOneDialog);
}
