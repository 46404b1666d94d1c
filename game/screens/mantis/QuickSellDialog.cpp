/*
 * Sends the bulk sale through ApiHelper and, once it is done, opens the reward dialog and closes
 * itself.
 */
#include "screens/mantis/QuickSellDialog.h"

#include "model/ApiHelper.h"
#include "model/GameFunction.h"

const engine::FieldTable& QuickSellDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("SellClick", &QuickSellDialog::SellClick),
                               engine::Handler("CloseClick", &QuickSellDialog::CloseClick)});
    return table;
}

void QuickSellDialog::SellClick(const std::string& /*name*/) {
    PlayClickSound();
    ApiHelper::QuicklySellMantis([this](int code, const GoodsList* goods) {
        // Any code but kDone ends here, so rewards are shown only for a completed sale and the
        // player can press again.
        if (code != ApiHelper::kDone) return;
        GameFunction::OpenRewardDialog(goods);
        Close();
    });
}

void QuickSellDialog::CloseClick(const std::string& /*name*/) {
    ClickAndClose();
}
