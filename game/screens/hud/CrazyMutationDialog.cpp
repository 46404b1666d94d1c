/*
 * Shows the helper time left and the gain from the next ad, and runs the ad flow: cap check,
 * rewarded ad, server request, then a redraw from the user model. The time left is redrawn every
 * second, while the gain is redrawn only at the start and after a successful request, because it
 * depends on the use count.
 */
#include "screens/hud/CrazyMutationDialog.h"

#include <sstream>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& CrazyMutationDialog::Fields() {
    using engine::Field;
    using D = CrazyMutationDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mQualityImg", &D::mQualityImg), Field("mDesTxt", &D::mDesTxt),
         Field("mDownTimeTxt", &D::mDownTimeTxt), Field("mAddDownTimeTxt", &D::mAddDownTimeTxt),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void CrazyMutationDialog::Start() {
    RefreshAddTime();
    RefreshTime();
    StartScheduler([this] { RefreshTime(); }, 1, -1);
}

void CrazyMutationDialog::RefreshAddTime() {
    const int64_t seconds = GameFunction::GetBreedHelperAddTime(UserModel::Instance().mBreedHelperUseTimes);
    engine::Text* add = mAddDownTimeTxt.Get();
    if (!add) return;
    // Written through a stream: GCC 12 warns wrongly about a literal joined to a number text.
    std::ostringstream out;
    // Whole minutes, rounded down: 1800 seconds show as +30 and 90 seconds as +1.
    out << "+" << seconds / 60 << "分钟";
    add->text = out.str();
}

void CrazyMutationDialog::RefreshTime() {
    if (engine::Text* time = mDownTimeTxt.Get())
        time->text = Utils::GetTimeHMS(UserModel::Instance().mBreedHelperTime);
}

void CrazyMutationDialog::ButtonClick(const std::string& param) {
    PlayClickSound();
    if (param == "Ads") return Ads();
    if (param == "Close") Close();
}

void CrazyMutationDialog::Ads() {
    const UserModel& model = UserModel::Instance();
    const int64_t added = GameFunction::GetBreedHelperAddTime(model.mBreedHelperUseTimes);
    // The whole gain must fit under the cap, and landing exactly on it is allowed. With a cap of
    // 7200 and a gain of 1800, 5400 seconds left still pass, while 5401 are refused before an ad
    // is shown.
    if (StaticDataInterface::Configs.GetIntDataById("HelperMaxTime") < added + model.mBreedHelperTime) {
        GameUi::AddTipDialog("已达最大累计时间");
        return;
    }
    engine::Handle<CrazyMutationDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Breed_AdsCrazyMutation, [self] {
        // Runs in the ad's reward callback, and the labels change only on code 0. The handle is
        // looked up again here because the dialog may have closed during the ad or the request.
        ApiHelper::StartBreedBianYiDuring([self](int code) {
            CrazyMutationDialog* dialog = self.Get();
            if (code != 0 || !dialog) return;
            dialog->RefreshAddTime();
            dialog->RefreshTime();
        });
    });
}
