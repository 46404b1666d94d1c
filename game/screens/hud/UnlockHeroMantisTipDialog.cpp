/*
 * Writes the unlock notice for kUnlockKey into the dialog's text on start, through UnlockNotice,
 * and closes on a click without looking at the parameter.
 */
#include "screens/hud/UnlockHeroMantisTipDialog.h"

#include "engine/ui/Text.h"
#include "screens/hud/UnlockNotice.h"

const engine::FieldTable& UnlockHeroMantisTipDialog::Fields() {
    // Built on the first call and reused afterwards.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mUnLockTxt", &UnlockHeroMantisTipDialog::mUnLockTxt),
                               engine::Handler("ButtonClick", &UnlockHeroMantisTipDialog::ButtonClick)});
    return table;
}

void UnlockHeroMantisTipDialog::Start() {
    UnlockNotice::Show(mUnLockTxt, kUnlockKey);
}

void UnlockHeroMantisTipDialog::ButtonClick(const std::string& /*parameter*/) {
    ClickAndClose();
}
