/*
 * Reports to the user model that the prompt was shown, then turns the pressed button into a
 * rating, a feedback form or a plain close.
 */
#include "screens/hud/FiveStarAppraiseDialog.h"

#include "framework/Constant.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/SDKManager.h"

const engine::FieldTable& FiveStarAppraiseDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClick", &FiveStarAppraiseDialog::ButtonClick)});
    return table;
}

void FiveStarAppraiseDialog::Start() {
    UserModel::Instance().ShowFiveStar();
}

void FiveStarAppraiseDialog::ButtonClick(const std::string& parameter) {
    PlayClickSound();
    if (parameter == "five") {
        // The rating needs the SDK manager, but the model is told of the choice even when there is
        // none.
        if (SDKManager* sdk = SDKManager::Instance()) sdk->InAppRating();
        UserModel::Instance().OpenFiveStar();
    } else if (parameter == "roast") {
        GameUi::CreateDialog(Constant::AppraiseDialog);
    }
    Close();
}
