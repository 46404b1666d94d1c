/*
 * Offers the ad box's goods and pays them out after a rewarded ad. Start builds a cell for each
 * reward, picks the currency picture and shows the count to the next milestone. The claim is a
 * chain of callbacks: ad, box reward, then milestone mantis, each step starting from the one
 * before it.
 */
#include "screens/hud/WindfallOfFortuneDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/main/GoodsItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

// The picture of the box's currency; empty for any other kind of prop.
std::string PictureOf(const GoodsInfo& goods) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(goods.ID);
    // A prop without a table row is treated as type 0.
    const auto type = static_cast<PropType>(prop ? prop->Type : 0);
    if (type == PropType::Gold || type == PropType::TimeGold) return WindfallOfFortuneDialog::kGoldPicture;
    if (type == PropType::Diamond || type == PropType::TimeDiamond)
        return WindfallOfFortuneDialog::kDiamondPicture;
    return {};
}

}  // namespace

const engine::FieldTable& WindfallOfFortuneDialog::Fields() {
    using engine::Field;
    using D = WindfallOfFortuneDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mGoodsItem", &D::mGoodsItem), Field("content", &D::content),
                               Field("mAdNum", &D::mAdNum), Field("mGoodsImage", &D::mGoodsImage),
                               engine::Handler("GetGoodsButtonClick", &D::GetGoodsButtonClick),
                               engine::Handler("CloseButtonClick", &D::CloseButtonClick)});
    return table;
}

void WindfallOfFortuneDialog::Start() {
    for (const GoodsInfo& goods : GameFunction::GetAdsBoxReward()) {
        engine::GameObject* cell = engine::Template::Instantiate(mGoodsItem, content.Get()).root;
        // The cell is filled before the picture is looked up, so goods of another kind still get
        // their cell and only the picture is skipped.
        if (GoodsItem* item = cell ? cell->GetComponent<GoodsItem>() : nullptr) item->Init(goods, true);
        const std::string picture = PictureOf(goods);
        if (picture.empty()) {
            GameUi::AddTipDialog("不存在的道具类型");
            continue;
        }
        // There is one picture for the whole dialog, so with several rewards the last gold or
        // diamond entry decides it.
        if (engine::Image* image = mGoodsImage.Get()) image->sprite = picture;
    }
    ShowMilestone();
}

// Past the last milestone there is none to count down to: the line is hidden.
void WindfallOfFortuneDialog::ShowMilestone() {
    engine::Text* text = mAdNum.Get();
    if (!text) return;
    const int64_t received = UserModel::Instance().mAdsBoxReceiveTimes;
    // With 3 boxes received and the next milestone at 5 the text reads 2; a negative result means
    // no milestone is left.
    const int64_t next = StaticDataInterface::AdsCountReward.GetNextTimes(received);
    // The text's parent is switched, which hides everything on that line along with the number.
    engine::GameObject* line = text->GetGameObject()->GetParent();
    if (line) line->SetActive(next >= 0);
    if (next >= 0) text->text = std::to_string(next - received);
}

void WindfallOfFortuneDialog::GetGoodsButtonClick(const std::string& /*parameter*/) {
    PlayClickSound();
    // The ad and the requests may finish after the dialog is gone, so the callbacks carry a handle
    // instead of this.
    engine::Handle<WindfallOfFortuneDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_WindfallOfFortune, [self] {
        ApiHelper::ReceiveAdsBoxReward([self](int code, const GoodsList* goods) {
            // A failed claim leaves the dialog open and shows no reward.
            if (code != 0) return;
            // Only the closing depends on the dialog still being there; the reward is shown either
            // way.
            if (WindfallOfFortuneDialog* dialog = self.Get()) dialog->Close();
            auto parameters = std::make_shared<GameUi::Parameters>();
            // The goods are copied into the parameters, so the reward dialog does not depend on
            // the callback's pointer.
            if (goods) (*parameters)["goodlist"] = *goods;
            GameUi::CreateDialog(Constant::ShowRewardPropsDialog, parameters);
            // Asked only after the box reward succeeded; a nonzero code here is passed over
            // silently, as the box reward has already been shown.
            ApiHelper::ReceiveAdsBoxTimesMantis([](int timesCode, const GoodsList* mantis) {
                if (timesCode == 0) GameFunction::OpenRewardDialog(mantis);
            });
        });
    });
}

void WindfallOfFortuneDialog::CloseButtonClick(const std::string& /*parameter*/) {
    Close();
}
