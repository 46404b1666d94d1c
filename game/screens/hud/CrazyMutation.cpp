/*
 * Keeps the helper widget in step with the user model by polling: after the first refresh a
 * scheduler repeats the same refresh every second, so unlocking, starting and running out need no
 * message. A click opens the helper's dialog.
 */
#include "screens/hud/CrazyMutation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& CrazyMutation::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mFireSkeltonG", &CrazyMutation::mFireSkeltonG),
                               Field("mContentObj", &CrazyMutation::mContentObj),
                               Field("mDownTimeTxt", &CrazyMutation::mDownTimeTxt),
                               engine::Handler("ButtonClick", &CrazyMutation::ButtonClick)});
    return table;
}

void CrazyMutation::Start() {
    const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue("BreedAssistantUnlock");
    // Read once, as the chapter comes from the table. Without a row it is 0, so any chapter from 0
    // up counts as unlocked.
    mCrazyMutationsUnlockChapter = row ? Utils::IntParseByString(row->Parameter) : 0;
    // Returns before the scheduler starts, so the hidden widget is not refreshed.
    if (!GameFunction::AdsIsOpen()) {
        GetGameObject()->SetActive(false);
        return;
    }
    Init();
    StartScheduler([this] { Init(); }, 1, -1);
}

void CrazyMutation::Init() {
    const UserModel& model = UserModel::Instance();
    const bool unlocked = model.mChapterID >= mCrazyMutationsUnlockChapter;
    // Only the content is hidden while locked; this object stays active and its refresh can show
    // the content once the chapter is reached.
    SetShown(mContentObj, unlocked);
    if (!unlocked) return;
    const bool running = model.mBreedHelperTime > 0;
    SetShown(mFireSkeltonG, running);
    engine::Text* time = mDownTimeTxt.Get();
    if (!time) return;
    time->GetGameObject()->SetActive(running);
    time->text = Utils::GetTimeHMS(model.mBreedHelperTime);
}

void CrazyMutation::ButtonClick(const std::string& /*parameter*/) {
    PlayClickSound();
    GameUi::CreateDialog(Constant::CrazyMutationDialog);
}
