/*
 * Listens on the message bus from Awake until OnDestroy and answers a single route, choosing
 * between two replies by comparing the user's BreedSlot level with the table's maximum.
 */
#include "screens/main/MainDialog.h"

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

void MainDialog::Awake() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX, this);
}

void MainDialog::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void MainDialog::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route != Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX) return;
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto it = levels.find(StrengthType::BreedSlot);
    // A type without an entry counts as level 0, so a user who never upgraded gets the selling
    // dialog whenever the table's maximum is above 0.
    const int level = it == levels.end() ? 0 : it->second;
    if (level < StaticDataInterface::StrengthenLevel.GetMAxLevel(StrengthType::BreedSlot)) {
        GameUi::CreateDialog(Constant::SellMantisTipDialog);
        return;
    }
    GameUi::AddTipDialog("螳螂太多了,请先放生一些吧");
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
}
