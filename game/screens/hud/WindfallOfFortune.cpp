/*
 * Keeps the ad box button and its countdown in line with UserModel, refreshing them from a
 * scheduler, and opens the offer dialog on a click.
 */
#include "screens/hud/WindfallOfFortune.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/UserModel.h"

const engine::FieldTable& WindfallOfFortune::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mContentObj", &WindfallOfFortune::mContentObj),
                               Field("mDownTimeTxt", &WindfallOfFortune::mDownTimeTxt),
                               engine::Handler("ButtonClick", &WindfallOfFortune::ButtonClick)});
    return table;
}

void WindfallOfFortune::Start() {
    // The first refresh runs at once, so the button does not wait for the scheduler with its
    // template state.
    Init();
    StartScheduler([this] { Init(); }, 1, -1);
}

void WindfallOfFortune::Init() {
    // Triggered before the model is read, so a status it changes at once shows in this same pass.
    ApiHelper::TriggerAdsBox();
    const UserModel& model = UserModel::Instance();
    if (engine::GameObject* box = mContentObj.Get())
        box->SetActive(model.mAdsBoxStatus == AdsBoxStatus::Appear);
    if (engine::Text* time = mDownTimeTxt.Get()) time->text = Utils::GetTimeHMS(model.mAdsBoxDownTime);
}

void WindfallOfFortune::ButtonClick(const std::string& /*parameter*/) {
    PlayClickSound();
    GameUi::CreateDialog(Constant::WindfallOfFortuneDialog);
}
