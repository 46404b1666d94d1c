/*
 * Routes the dialog's three buttons by name to the upgrades, the sell hint or a plain close; a
 * click under another name only makes the sound. Both longer paths are static, so they need
 * nothing from this dialog, which goes down with all the others on the way.
 */
#include "screens/mantis/SellMantisTipDialog.h"

#include "engine/assets/AssetCatalogue.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "guide/GuideManager.h"

const engine::FieldTable& SellMantisTipDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClick", &SellMantisTipDialog::ButtonClick)});
    return table;
}

void SellMantisTipDialog::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "goTo") return GoToUpgrades();
    if (name == "cancle") return ShowSellHint();
    if (name == "close") Close();
}

void SellMantisTipDialog::GoToUpgrades() {
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    // This must come before CreateDialog, or the new upgrade screen would be destroyed with the
    // rest. It also means that the dialogs are already closed when the template is absent.
    dialogs->DestroyAllDialog();
    // The upgrade screen comes with the daily features; until its template ships the way there is
    // only noted.
    if (!engine::AssetCatalogue::Instance().Contains(Constant::EnvironmentalUPDialog)) {
        Log::Debug(std::string("环境升级界面尚未开放：") + Constant::EnvironmentalUPDialog);
        return;
    }
    dialogs->CreateDialog(Constant::EnvironmentalUPDialog);
}

void SellMantisTipDialog::ShowSellHint() {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(GuideCommand::SellMantis);
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyAllDialog();
}
