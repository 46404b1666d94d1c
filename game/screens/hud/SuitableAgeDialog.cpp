/*
 * Puts the SDK's age-limit tips into the dialog's text on start and closes the dialog on a click,
 * whatever parameter the click carries.
 */
#include "screens/hud/SuitableAgeDialog.h"

#include "engine/ui/Text.h"
#include "services/SDKManager.h"

const engine::FieldTable& SuitableAgeDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mText", &SuitableAgeDialog::mText),
                               engine::Handler("ButtonClick", &SuitableAgeDialog::ButtonClick)});
    return table;
}

void SuitableAgeDialog::Start() {
    SDKManager* sdk = SDKManager::Instance();
    engine::Text* text = mText.Get();
    // With no SDK instance or no bound text nothing is fetched.
    if (!sdk || !text) return;
    const std::string tips = sdk->FetchAgeLimitTips();
    if (!tips.empty()) text->text = tips;
}

void SuitableAgeDialog::ButtonClick(const std::string& /*parameter*/) {
    ClickAndClose();
}
