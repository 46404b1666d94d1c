/*
 * Runs the shortage prompt from a table with one row per kind of prop. Start reads the "propID"
 * parameter, finds the row and fills in the icon, the counter text and the reward cells. A
 * "GetReward" click finds the row again through mPropType, shows the ad, then sends the row's
 * claim; a successful claim ends in OnClaimed, which notifies the rest of the game and closes the
 * prompt. A prop without a row leaves the prompt unfilled and its ad button without effect.
 */
#include "screens/main/PropNoEnoughDialog.h"

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/UnityHelper.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/main/GoodsItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

// One kind of shortage: what the prompt shows, which day's counter and cap limit it, what it grants
// and where its ad is placed.
struct PropShortageKind {
    PropType type;
    PropType alias;  // the time-worth prop of the same currency, if any
    const char* icon;
    const char* capKey;
    // Member pointers let one code path serve every row: this one names the dialog field that
    // receives the cap, the next the user's counter shown beside it.
    int PropNoEnoughDialog::*cap;
    int64_t UserModel::*counter;
    // An empty result is treated as an empty list, so the prompt then shows no cells.
    std::optional<GoodsList> (*reward)();
    void (*claim)(ApiHelper::GoodsCallback);
    const char* adPosition;
};

namespace {

// These wrappers fix the arguments, so that functions with parameters fit the table's
// parameterless reward pointer.
std::optional<GoodsList> GoldReward() {
    return GameFunction::GetGoldNotEnoughReward(60, true);
}
std::optional<GoodsList> DiamondReward() {
    return GameFunction::GetDiamondNotEnoughReward(60, true);
}
std::optional<GoodsList> ExpReward() {
    return GameFunction::GetExpNotEnoughReward(60, true);
}
std::optional<GoodsList> SoulReward() {
    return GameFunction::GetMantisSoulNoEnoughReward();
}
std::optional<GoodsList> GodDiamondReward() {
    return GameFunction::GetDiamondGodNoEnoughReward();
}

using D = PropNoEnoughDialog;
using U = UserModel;
constexpr PropType kNoAlias = PropType::None;

// Souls and god diamonds share gold's cap key and counter, so with a counter of 2 and a cap of 5
// all three prompts read "2/5". Experience shares only the cap field and has its own key and
// counter.
const std::array<PropShortageKind, 6> kKinds{{
    {PropType::Gold, PropType::TimeGold, "Dialog/Common/Res/img_qiandao_1.png", "ADGoldInadequateCount",
     &D::mMaxGetGoldCount, &U::mGoldEnoughAdsTimes, GoldReward, ApiHelper::ReceiveGoldNotEnoughAdsReward,
     DataConstant::AdPosition_Gold_IsEnough},
    {PropType::Diamond, PropType::TimeDiamond, "Dialog/Common/Res/img_qiandao_2.png",
     "ADDiamondInadequateCount", &D::mMaxGetDiamondCount, &U::mDiamondEnoughAdsTimes, DiamondReward,
     ApiHelper::ReceiveDiamondNotEnoughAdsReward, DataConstant::AdPostion_Diamand_IsEnough},
    {PropType::Exp, kNoAlias, "Dialog/Common/Res/img_qiandao_jingyan.png", "ADExpInadequateCount",
     &D::mMaxGetGoldCount, &U::mExpEnoughAdsTimes, ExpReward, ApiHelper::ReceiveExpNotEnoughAdsReward,
     DataConstant::AdPostion_Exp_IsEnough},
    {PropType::MantisSoul, kNoAlias, "Dialog/Common/Res/img_qiandao_1.png", "ADGoldInadequateCount",
     &D::mMaxGetGoldCount, &U::mGoldEnoughAdsTimes, SoulReward,
     ApiHelper::ReceiveMantisSoulNotEnoughAdsReward, DataConstant::AdPostion_MantisSoul_IsEnough},
    {PropType::DiamondGod, kNoAlias, "Dialog/Common/Res/img_qiandao_1.png", "ADGoldInadequateCount",
     &D::mMaxGetGoldCount, &U::mGoldEnoughAdsTimes, GodDiamondReward,
     ApiHelper::ReceiveDiamondGodNotEnoughAdsReward, DataConstant::AdPostion_DiamondGod_IsEnough},
    {PropType::SkipBreedEgg, kNoAlias, "Dialog/Common/Res/img_qiandao_tiaoguo.png",
     "ADSkipTimeInadequateCount", &D::mMaxGetSkipBreedEggCount, &U::mSkipBreedEggAdsTimes,
     GameFunction::GetSkipBreedEggNotEnoughReward, ApiHelper::ReceiveSkipBreedEggAdsReward,
     DataConstant::AdPostion_SkipBreedEgg_IsEnough},
}};

const PropShortageKind* KindOf(PropType type) {
    // Rows without an alias store None there, so without this check None would match the
    // experience row, the first such row. TimeGold, by contrast, is meant to match through the
    // alias and yields the gold row.
    if (type == PropType::None) return nullptr;
    for (const PropShortageKind& kind : kKinds)
        if (kind.type == type || kind.alias == type) return &kind;
    return nullptr;
}

}  // namespace

const engine::FieldTable& PropNoEnoughDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mGoodItemObj", &PropNoEnoughDialog::mGoodItemObj),
                               Field("mGoodItemParentTran", &PropNoEnoughDialog::mGoodItemParentTran),
                               Field("mContenIconImg", &PropNoEnoughDialog::mContenIconImg),
                               Field("mRemainCountTxt", &PropNoEnoughDialog::mRemainCountTxt),
                               engine::Handler("ButtonClick", &PropNoEnoughDialog::ButtonClick)});
    return table;
}

void PropNoEnoughDialog::Start() {
    Init();
}

void PropNoEnoughDialog::Init() {
    const std::string propID = GetParameter<std::string>("propID").value_or("");
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) return;
    // Kept for OfferAd, which looks the row up again; if the prop is unknown it stays None and no
    // ad is offered.
    mPropType = static_cast<PropType>(prop->Type);
    const PropShortageKind* kind = KindOf(mPropType);
    if (!kind) return;
    UnityHelper::UpdateSprite(kind->icon, mContenIconImg, true);
    // The arrow binds tighter than the member-pointer operator, so this writes the field that the
    // row's cap names. It must come before the text below, which reads that field back.
    this->*kind->cap = StaticDataInterface::Configs.GetIntDataById(kind->capKey);
    if (engine::Text* remain = mRemainCountTxt.Get())
        remain->text =
            std::to_string(UserModel::Instance().*kind->counter) + "/" + std::to_string(this->*kind->cap);
    engine::GameObject* parent = mGoodItemParentTran.Get();
    if (!parent) return;
    for (const GoodsInfo& goods : kind->reward().value_or(GoodsList{})) {
        engine::GameObject* cell = engine::Template::Instantiate(mGoodItemObj, parent).root;
        if (!cell) continue;
        cell->GetTransform().localScale = {0.8f, 0.8f, 0.8f};
        if (GoodsItem* item = cell->GetComponent<GoodsItem>()) item->Init(goods, true);
    }
}

void PropNoEnoughDialog::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "GetReward") OfferAd();
    if (name == "Close") Close();
}

void PropNoEnoughDialog::OfferAd() {
    const PropShortageKind* kind = KindOf(mPropType);
    if (!kind) return;
    // The callbacks may run after the prompt is gone, so they hold a handle instead of a bare
    // pointer. The row pointer can be captured as it is, because the table lives as long as the
    // program.
    GameFunction::ShowRewardAd(kind->adPosition, [self = engine::Handle<PropNoEnoughDialog>(this), kind] {
        kind->claim([self, kind](int code, const GoodsList* granted) {
            PropNoEnoughDialog* dialog = self.Get();
            // The claim is sent even if the prompt has closed; only the follow-up needs it. Any
            // code other than kDone leaves the prompt open and unchanged.
            if (code != ApiHelper::kDone || !dialog) return;
            dialog->OnClaimed(*kind, granted ? *granted : GoodsList{});
        });
    });
}

void PropNoEnoughDialog::OnClaimed(const PropShortageKind& kind, const GoodsList& granted) {
    // The caller's callback runs before the refresh messages and the reward popup, and while this
    // dialog still holds its parameters.
    if (const auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack)
        (*callBack)();
    if (kind.type == PropType::SkipBreedEgg) {
        // The list passed by address is a temporary made in OfferAd that lives only until this
        // method returns. Egg skips take this path and send none of the messages below.
        GameFunction::OpenRewardDialog(&granted, nullptr);
    } else {
        MessageManager& bus = MessageManager::Instance();
        if (kind.type == PropType::DiamondGod)
            bus.EmitMessage(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD);
        bus.EmitMessage(Constant::MSG_NOTIFY_REFRESH_BREEDGOLD);
        bus.EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, StrengthType::None);
        // The popup gets its own copy of the list under "goodlist", the key that
        // ShowRewardPropsDialog reads.
        GameUi::CreateDialog(Constant::ShowRewardPropsDialog,
                             std::make_shared<DialogParameters>(DialogParameters{{"goodlist", granted}}));
    }
    Close();
}
