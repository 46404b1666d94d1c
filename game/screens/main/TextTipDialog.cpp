/*
 * Writes the "Tip" parameter into the text at start, using an empty text when it is missing, and
 * closes on a click whatever the button's name.
 */
#include "screens/main/TextTipDialog.h"

#include "engine/ui/Text.h"

const engine::FieldTable& TextTipDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mTip", &TextTipDialog::mTip),
                               engine::Handler("ButtonClick", &TextTipDialog::ButtonClick)});
    return table;
}

void TextTipDialog::Start() {
    if (engine::Text* tip = mTip.Get()) tip->text = GetParameter<std::string>("Tip").value_or("");
}

void TextTipDialog::ButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
