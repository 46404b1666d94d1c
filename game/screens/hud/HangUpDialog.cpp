/*
 * Shows the idle time gathered so far with the rewards it is worth, and lets the player claim them
 * once or twofold. UpdateUI recomputes everything from UserModel's mOnHookCumulativeTime, so the
 * panel keeps no count of its own. Both claim buttons first pass HasLeastTime and end in Claim,
 * which asks ApiHelper for the reward and refreshes the panel on success.
 */
#include "screens/hud/HangUpDialog.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/DialogManager.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/main/GoodsItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

int32_t LeastMinutes() {
    return StaticDataInterface::Configs.GetIntDataById("MinTimeReceiveOnhookReward");
}

// Hours in their shortest decimal form: 8, 7.5.
std::string Hours(float seconds) {
    std::ostringstream out;
    // The default stream format drops trailing zeros, which std::to_string would keep: 27000
    // seconds give "7.5" and 28800 give "8".
    out << seconds / 60 / 60;
    return out.str();
}

}  // namespace

const engine::FieldTable& HangUpDialog::Fields() {
    using engine::Field;
    using D = HangUpDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mRemainTxt", &D::mRemainTxt), Field("mDownTimeTxt", &D::mDownTimeTxt),
         Field("mGoodItemPrefab", &D::mGoodItemPrefab), Field("mRewardParentTran", &D::mRewardParentTran),
         Field("mAdsObject", &D::mAdsObject), Field("mMinCount", &D::mMinCount),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void HangUpDialog::Start() {
    if (engine::Text* remain = mRemainTxt.Get())
        remain->text = "*最多累计离线" + Hours(GameFunction::GetOnHookMaxOffLineTime()) + "小时奖励*";
    if (engine::GameObject* ads = mAdsObject.Get()) ads->SetActive(GameFunction::AdsIsOpen());
    // Prepares the minimum number of cells before the first refresh; UpdateUI adds more when the
    // rewards need them.
    for (int i = 0; i < mMinCount; ++i) AddCell();
    UpdateUI();
    StartScheduler([this] { UpdateUI(); }, 1, -1);
}

void HangUpDialog::AddCell() {
    engine::GameObject* cell = engine::Template::Instantiate(mGoodItemPrefab, mRewardParentTran.Get()).root;
    if (!cell) return;
    cell->GetTransform().localScale = {kCellScale, kCellScale, kCellScale};
    // A new cell has no content yet, so it stays hidden until UpdateUI assigns it a reward.
    cell->SetActive(false);
    mGoodItemObjs.emplace_back(cell->GetComponent<GoodsItem>());
}

void HangUpDialog::UpdateUI() {
    const int64_t seconds = UserModel::Instance().mOnHookCumulativeTime;
    if (engine::Text* time = mDownTimeTxt.Get()) time->text = Utils::GetTimeHMS(seconds);
    mGoodInfos = GameFunction::GetOnHookGoldReward(static_cast<float>(seconds), 1, PropType::None);
    while (mGoodItemObjs.size() < mGoodInfos.size()) AddCell();
    // Cells are reused and not removed when the reward list shrinks: with five cells and two
    // rewards, cells 0 and 1 are filled and cells 2 to 4 are hidden.
    for (size_t k = 0; k < mGoodItemObjs.size(); ++k) {
        GoodsItem* cell = mGoodItemObjs[k].Get();
        if (!cell) continue;
        const bool shown = k < mGoodInfos.size();
        cell->GetGameObject()->SetActive(shown);
        if (shown) cell->Init(mGoodInfos[k], true);
    }
}

void HangUpDialog::ButtonClick(const std::string& param) {
    PlayClickSound();
    if (param == "OneGet") return OneGet();
    if (param == "MultGet") return MultGet();
    if (param == "Close") Close();
}

bool HangUpDialog::HasLeastTime() {
    const int32_t minutes = LeastMinutes();
    // The configured minimum is in minutes and the gathered time in seconds: a minimum of 10 needs
    // 600 seconds, and exactly 600 is enough. The cast makes the product 64 bits wide.
    if (UserModel::Instance().mOnHookCumulativeTime >= static_cast<int64_t>(minutes) * 60) return true;
    GameUi::AddTipDialog("最少" + std::to_string(minutes) + "分钟才可以领取");
    return false;
}

void HangUpDialog::OneGet() {
    if (!HasLeastTime()) return;
    // The limit itself already gets the offer: 3599 seconds are claimed singly at once, 3600 bring
    // up the question.
    if (UserModel::Instance().mOnHookCumulativeTime < kDoubleOfferSeconds) return Claim(1);
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    engine::Handle<HangUpDialog> self(this);
    dialogs->AddPopDialog(
        "当前奖励较多，是否观看广告双倍领取？",
        [self] {
            // The double claim sits in the ad's own callback, so agreeing to the pop-up alone
            // grants nothing. Declining falls to the single claim below.
            GameFunction::ShowRewardAd(DataConstant::AdPosition_AdHangUpDoubleReward, [self] {
                if (HangUpDialog* dialog = self.Get()) dialog->Claim(2);
            });
        },
        [self] {
            if (HangUpDialog* dialog = self.Get()) dialog->Claim(1);
        });
}

void HangUpDialog::MultGet() {
    if (!HasLeastTime()) return;
    engine::Handle<HangUpDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_AdHangUpDoubleReward, [self] {
        if (HangUpDialog* dialog = self.Get()) dialog->Claim(2);
    });
}

void HangUpDialog::Claim(int multiple) {
    engine::Handle<HangUpDialog> self(this);
    // A non-zero code ends the claim without opening a reward dialog. On success the rewards are
    // shown even if this panel has been closed meanwhile; only the refresh needs it to be alive.
    ApiHelper::RececiveOnHookReward(multiple, [self](int code, const GoodsList* goods) {
        if (code != 0) return;
        GameFunction::OpenRewardDialog(goods);
        if (HangUpDialog* dialog = self.Get()) dialog->UpdateUI();
    });
}
