/*
 * Shows one week of sign-in days with a large preview of that week's last reward. Init picks the
 * first day to show, passes that week's final row to ShowReward, and numbers the day cells from
 * the first day onward. ShowReward then branches to a mantis or a prop view, which switch the same
 * shared objects on and off.
 */
#include "screens/daily/SignInDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SetShown.h"
#include "model/GoodsInfo.h"
#include "screens/daily/SignInItem.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& SignInDialog::Fields() {
    using engine::Field;
    using S = SignInDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("_SignInItems", &S::_SignInItems), Field("_SignInMantiName", &S::_SignInMantiName),
         Field("_MantiQulity", &S::_MantiQulity), Field("_MantiKind", &S::_MantiKind),
         Field("_RewardIcon", &S::_RewardIcon), Field("_RewardSpineRoot", &S::_RewardSpineRoot),
         Field("_MantisTip", &S::_MantisTip), Field("_PropTip", &S::_PropTip),
         engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

void SignInDialog::Start() {
    Init();
}

// Week 2 once today's calendar day is past the first week; its days repeat from then on.
void SignInDialog::Init() {
    constexpr int kWeek = _LoopRound * _AWeekTime;
    // The comparison is strict: when today equals kWeek the first week is still shown, and from
    // kWeek + 1 the cells start at kWeek + 1.
    const int firstDay = kWeek < SignInItem::TodayCalendarDay() ? kWeek + 1 : 1;
    // Both ends count, hence the minus 1: starting from day 1, the preview is day _AWeekTime.
    ShowReward(StaticDataInterface::SignIn.GetSignInData(firstDay + _AWeekTime - 1));
    for (size_t i = 0; i < _SignInItems.size(); ++i)
        if (SignInItem* item = _SignInItems[i].Get()) item->Init(firstDay + static_cast<int>(i));
}

// A missing row or another goods type leaves the preview as it was.
void SignInDialog::ShowReward(const Static_SignIn_t* row) {
    if (!row) return;
    if (row->GoodsType == static_cast<int>(GoodsType::Mantis)) return ShowMantis(*row);
    if (row->GoodsType == static_cast<int>(GoodsType::Props)) ShowProp(*row);
}

// Switches the parent of the name text, so whatever shares that group appears and disappears with
// the name.
void SignInDialog::ShowMantisName(bool show) {
    if (engine::Text* name = _SignInMantiName.Get())
        if (engine::GameObject* group = name->GetGameObject()->GetParent()) group->SetActive(show);
}

// A goods ID without a mantis type returns before anything is changed.
void SignInDialog::ShowMantis(const Static_SignIn_t& row) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(row.GoodsID);
    if (!type) return;
    ScreenLook::SetText(_SignInMantiName, type->Name);
    ShowMantisName(true);
    // The joined path is a temporary string that lives until the end of this full expression, so
    // the pointer from c_str stays valid during the Numbered call. Splitting the statement would
    // need a named string.
    ScreenLook::SetSprite(
        _MantiQulity, ScreenLook::Numbered(
                          (std::string(_MantisShenYiPath) + "txt_tongyong_pinzhi").c_str(), type->Quality));
    SetShown(_RewardSpineRoot, true);
    if (MantisSpineRoot* spine = _RewardSpineRoot.Get()) spine->SetMantis(type->Id, nullptr);
    SetShown(_RewardIcon, false);
    // SpecialUnits is 0 when there is no kind to show; the image is then hidden and no sprite is
    // looked up for it.
    SetShown(_MantiKind, type->SpecialUnits != 0);
    if (type->SpecialUnits != 0)
        ScreenLook::SetSprite(
            _MantiKind, ScreenLook::Numbered((std::string(_MantisShenYiPath) + "img_liebiao_").c_str(),
                                                 type->SpecialUnits));
    SetShown(_MantisTip, true);
}

// The counterpart of ShowMantis: the icon replaces the spine and the name group is hidden. The
// sprite is chosen by the prop's Type, not by its ID, so props of one type share an icon.
void SignInDialog::ShowProp(const Static_SignIn_t& row) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(row.GoodsID);
    if (!prop) return;
    SetShown(_RewardIcon, true);
    ScreenLook::SetSprite(_RewardIcon, ScreenLook::Numbered(_PropPath, prop->Type));
    ShowMantisName(false);
    SetShown(_PropTip, true);
    SetShown(_RewardSpineRoot, false);
}

// The parameter is ignored, so each button bound to this handler closes the dialog.
void SignInDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}
