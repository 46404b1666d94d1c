/*
 * Shows one species' specimen card and starts a run for it. Start reads the species id from the
 * dialog parameters and fills in the name, portrait, making time and bonus rows. The start button
 * goes straight to a free bench if there is one; otherwise it goes through a question, an ad and
 * the unlocking of a bench before the same start call. The dialog closes itself only after a
 * successful start, having first run the callback its opener passed in.
 */
#include "screens/mantis/MantisSpecimenDoingDialog.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/mantis/BodyItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisSpecimenDoingDialog::Fields() {
    using engine::Field;
    using S = MantisSpecimenDoingDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mMantisUiRoot", &S::mMantisUiRoot), Field("mNameTxt", &S::mNameTxt),
         Field("mDownText", &S::mDownText), Field("mStartObj", &S::mStartObj),
         Field("mBodyItem", &S::mBodyItem), engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

void MantisSpecimenDoingDialog::Start() {
    mMantisID = GetParameter<std::string>("mantisID").value_or("");
    SetShown(mStartObj, true);
    // The parent of the time text is switched on, not just the text, so that the whole line shows.
    if (engine::Text* time = mDownText.Get())
        if (engine::GameObject* line = time->GetGameObject()->GetParent()) line->SetActive(true);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mMantisID);
    // With an unknown id the card stays open, but its name, portrait, time and bonus rows are left
    // as they were.
    if (!species) {
        Log::Error("不存在的" + mMantisID);
        return;
    }
    ScreenLook::SetText(mNameTxt, species->Name);
    if (MantisUIRoot* root = mMantisUiRoot.Get()) {
        root->SetMantisSpecimentParts(mMantisID, -1);
        root->SetMantisSpecimentLightOrMark(mMantisID);
    }
    ScreenLook::SetText(mDownText, GameFunction::GetTimeHM(species->SpecimenTime));
    ShowBonuses(species->SpecimenAttrValue, species->SpecimenAttrDescribe);
}

namespace {
// A number as the general format writes it: no trailing zeros.
std::string General(float value) {
    char buffer[32];
    // Six significant digits hide float noise: 5 prints as "5" and 12.5 as "12.5". The longest
    // result of this format fits well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
    return buffer;
}
}  // namespace

// Rows 1 to 3 light once their body piece is made; the fourth once all three are.
void MantisSpecimenDoingDialog::ShowBonuses(const std::string& values, const std::string& texts) {
    const std::vector<float> fractions = Utils::ParseFloatStrings(values, ';');
    const std::vector<std::string> describes = Utils::ParseStrings(texts, ';');
    // The order must match the rows, since row i lights by parts[i].
    const MantisPartType parts[] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
    bool allMade = true;
    for (const MantisPartType part : parts) allMade = allMade && ScreenLook::HasPart(mMantisID, part);
    // Stops at the shorter of the two lists, so surplus values are ignored and surplus rows keep
    // their look.
    for (size_t i = 0; i < fractions.size() && i < mBodyItem.size(); ++i) {
        BodyItem* row = mBodyItem[i].Get();
        if (!row) continue;
        const bool lit = i < 3 ? ScreenLook::HasPart(mMantisID, parts[i]) : allMade;
        const std::string describe = i < describes.size() ? describes[i] : "";
        // The table holds fractions: 0.05 becomes "5%" after its description. A row without a
        // description shows the percentage alone.
        row->Show(describe + General(fractions[i] * 100) + "%", lit);
    }
}

void MantisSpecimenDoingDialog::ButtonClick(const std::string& name) {
    ScreenLook::PlayClick();
    if (name == "Close") return ScreenLook::Close(this);
    if (name == "StartMake") StartMake();
}

void MantisSpecimenDoingDialog::StartMake() {
    // 0 stands for no locked bench, which relies on benches being numbered from 1.
    int locked = 0;
    for (const auto& [index, slot] : UserModel::Instance().mSpecimentSlotInfos) {
        // The first free bench ends the search at once, even when a locked one came earlier.
        // Otherwise the first locked bench met is remembered for the offer below.
        if (slot.statue == SpecimenSlotStatue::Free) return StartOnFreeBench();
        if (slot.statue == SpecimenSlotStatue::Lock && locked == 0) locked = index;
    }
    if (locked == 0) return GameUi::AddTipDialog("制作台没有空闲");
    engine::Handle<MantisSpecimenDoingDialog> self(this);
    // Each step runs inside the callback of the one before: consent, then the ad, then the
    // unlocking. The handle is checked at the end of the chain because the dialog may be gone by
    // then.
    DialogManager::Instance()->AddPopDialog("制作台没有空闲,是否观看广告解锁制作台?", [self, locked] {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_SpecimentMake, [self, locked] {
            if (MantisSpecimenDoingDialog* dialog = self.Get()) dialog->UnlockAndStart(locked);
        });
    });
}

void MantisSpecimenDoingDialog::UnlockAndStart(int slotIndex) {
    engine::Handle<MantisSpecimenDoingDialog> self(this);
    // The bench has to become Free before the run starts, so the start waits for the success code.
    // On failure nothing more happens and the card stays open.
    ApiHelper::UpdateSpeimentSlotInfo(slotIndex, SpecimenSlotStatue::Free, [self](int code) {
        MantisSpecimenDoingDialog* dialog = self.Get();
        if (dialog && code == ApiHelper::kDone) dialog->StartOnFreeBench();
    });
}

void MantisSpecimenDoingDialog::StartOnFreeBench() {
    engine::Handle<MantisSpecimenDoingDialog> self(this);
    // Passes the species but no bench, so the caller learns which bench was used only afterwards,
    // from the model. A failed call leaves the card open for another try.
    ApiHelper::StartMakeMantisSpecimen(mMantisID, [self](int code) {
        MantisSpecimenDoingDialog* dialog = self.Get();
        if (!dialog || code != ApiHelper::kDone) return;
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TASK);
        GameUi::AddTipDialog("开始制作");
        // Runs before the close, while the dialog and its parameters are still there to be read.
        // Both a missing parameter and an empty function are passed over.
        if (const auto callBack = dialog->GetParameter<std::function<void()>>("callBack");
            callBack && *callBack)
            (*callBack)();
        ScreenLook::Close(dialog);
    });
}
