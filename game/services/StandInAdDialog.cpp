/*
 * Shows an ad countdown through a parameter map that the caller and the open dialog share.
 * ShowCountdown writes the seconds into the map and Update reads them back, so the open dialog
 * needs no direct call.
 */
#include "services/StandInAdDialog.h"

#include "engine/platform/PublisherSdk.h"
#include "engine/platform/StandInSdk.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"

const engine::FieldTable& StandInAdDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mCountdownText", &StandInAdDialog::mCountdownText),
                               engine::Handler("ButtonClick", &StandInAdDialog::ButtonClick)});
    return table;
}

void StandInAdDialog::ShowCountdown(const DialogParametersPtr& parameters, int secondsLeft) {
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) {
        Log::Debug(CountdownText(secondsLeft));
        return;
    }
    (*parameters)[kSecondsLeft] = secondsLeft;
    // Zero or less closes the dialog and never opens one.
    if (secondsLeft <= 0) {
        dialogs->DestroyDialog(kPath);
        return;
    }
    // Only the first positive count creates the dialog; later ones, say 2 after 3, just change the
    // shared map.
    if (!dialogs->IsDialogExist(kPath)) dialogs->CreateDialog(kPath, parameters);
}

std::string StandInAdDialog::CountdownText(int secondsLeft) {
    return "广告播放中，剩余" + std::to_string(secondsLeft) + "秒";
}

void StandInAdDialog::Update() {
    BaseDialog::Update();
    if (mCountdownText) mCountdownText->text = CountdownText(GetParameter<int>(kSecondsLeft).value_or(0));
}

void StandInAdDialog::ButtonClick(const std::string& name) {
    if (name != "Close") return;
    // The cast gives null when another SDK is current, and then the button only closes the dialog.
    if (auto* standIn = dynamic_cast<engine::StandInSdk*>(&engine::PublisherSdk::Current()))
        standIn->SkipAd();
    DialogManager::Instance()->DestroyDialog(this);
}
