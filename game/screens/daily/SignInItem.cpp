/*
 * Draws one day of the sign-in calendar and handles taps on it. Init copies the day's table row
 * and fills in the reward, then SetState compares the day with the user model to choose between
 * claimed, open today and still to come. A tap either signs in, when the cell is today's and
 * unsigned, or opens the reward's details. After a successful sign-in the cell runs SetState
 * again.
 */
#include "screens/daily/SignInItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kTimeGoldType = 101;
constexpr int kTimeDiamondType = 102;
constexpr engine::Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kOpenTint{1, 1, 1, 1};

// Adds up every entry with the given ID, so duplicates count together; no list or no match gives
// 0.
int64_t SumOf(const std::optional<GoodsList>& goods, const std::string& id) {
    int64_t sum = 0;
    if (goods)
        for (const GoodsInfo& entry : *goods)
            if (entry.ID == id) sum += entry.count;
    return sum;
}

}  // namespace

const engine::FieldTable& SignInItem::Fields() {
    using engine::Field;
    using S = SignInItem;
    static const engine::FieldTable table(
        {Field("_ItemBG", &S::_ItemBG), Field("_ItemChoose", &S::_ItemChoose),
         Field("_ItemIcon", &S::_ItemIcon), Field("_ItemIndexIcon", &S::_ItemIndexIcon),
         Field("_ItemCount", &S::_ItemCount), Field("_LightFrame", &S::_LightFrame),
         Field("spineRoot", &S::spineRoot), engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

// Once today is signed, the model's index already points at the next day, so one is taken off.
// With index 9, a signed user gets the calendar day of 8 and an unsigned user that of 9.
int SignInItem::TodayCalendarDay() {
    const UserModel& model = UserModel::Instance();
    return StaticSignIn::GetCalendarDay(model.mIsSignIn ? model.mSignInDayIndex - 1 : model.mSignInDayIndex);
}

// A time-worth prop shows its present worth times the row's count: if one is worth 500 gold and
// the row gives 3, the cell shows 1500. A prop missing from the table falls back to the plain
// count.
int64_t SignInItem::ShownCount(const Static_SignIn_t& row) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(row.GoodsID);
    if (!prop) return row.GoodsCount;
    if (prop->Type == kTimeDiamondType)
        return SumOf(GameFunction::GetDiamondNotEnoughReward(prop->Parameter, false), Constant::Diamond_ID) *
               row.GoodsCount;
    if (prop->Type == kTimeGoldType)
        return SumOf(GameFunction::GetGoldNotEnoughReward(prop->Parameter, false), Constant::Gold_ID) *
               row.GoodsCount;
    return row.GoodsCount;
}

void SignInItem::Init(int index) {
    const Static_SignIn_t* row = StaticDataInterface::SignIn.GetSignInData(index);
    if (!row) return;
    _Data = *row;
    _ItemIndex = index;
    if (row->GoodsType == static_cast<int>(GoodsType::Mantis))
        ShowMantis(*row);
    else
        ShowProp(*row);
    // The remainder repeats the labels weekly: days 1 and 8 both use picture 1, and day 7 uses
    // picture 0.
    ScreenLook::SetSprite(_ItemIndexIcon, ScreenLook::Numbered(_ItemIndexPath, index % 7));
    SetState();
}

void SignInItem::ShowMantis(const Static_SignIn_t& row) {
    SetShown(spineRoot, true);
    if (MantisUIRoot* portrait = spineRoot.Get()) portrait->SetMantiParts(row.GoodsID, nullptr);
    SetShown(_ItemIcon, false);
    ScreenLook::SetText(_ItemCount, GameFunction::GetScienceNumber(row.GoodsCount));
}

void SignInItem::ShowProp(const Static_SignIn_t& row) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(row.GoodsID);
    SetShown(spineRoot, false);
    SetShown(_ItemIcon, true);
    if (prop) ScreenLook::SetSprite(_ItemIcon, std::string(_ItemIconPath) + prop->Icon + ".png");
    ScreenLook::SetText(_ItemCount, GameFunction::GetScienceNumber(ShownCount(row)));
}

// Needs _ItemIndex to be set first. If today is day 5 and unsigned, days 1 to 4 are claimed and
// day 5 has the frame; after signing, day 5 is claimed too and no cell has the frame.
void SignInItem::SetState() {
    mCurSignDay = TodayCalendarDay();
    const bool signedToday = UserModel::Instance().mIsSignIn;
    const bool claimed = _ItemIndex < mCurSignDay || (_ItemIndex == mCurSignDay && signedToday);
    SetShown(_ItemChoose, claimed);
    SetShown(_LightFrame, !signedToday && _ItemIndex == mCurSignDay);
    if (engine::Image* bg = _ItemBG.Get()) bg->color = claimed ? kClaimedTint : kOpenTint;
}

void SignInItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (mCurSignDay == _ItemIndex && !UserModel::Instance().mIsSignIn) return SignIn();
    if (!_Data) return;
    GoodsInfo goods;
    goods.type = static_cast<GoodsType>(_Data->GoodsType);
    goods.ID = _Data->GoodsID;
    goods.count = _Data->GoodsCount;
    GameFunction::OpenGoodsMsgDialog(goods);
}

void SignInItem::SignIn() {
    // The reply may arrive after the cell is gone, so it goes through a handle; the reward dialog
    // opens either way.
    engine::Handle<SignInItem> self(this);
    ApiHelper::SignIn([self](int code, const GoodsList* goods) {
        if (code != ApiHelper::kDone) return;
        GameFunction::OpenRewardDialog(goods);
        if (SignInItem* item = self.Get()) item->SetState();
    });
}
