/*
 * Keeps the counters of the top bar equal to the player model. Start subscribes to a few message
 * routes, and a message serves merely as a signal: the values are read afresh from UserModel and
 * GameFunction. Two of the routes swap the breeding counter for the gold leaves and back as the
 * hero area is entered and left. The GM handler grants goods from a table and is gated by a
 * setting.
 */
#include "screens/hud/HeadWidget.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/hud/HeldProps.h"

namespace {

// Start subscribes to exactly these routes, so a new branch in MessageCallbackHandler also needs
// its route here.
const char* const kHeadRoutes[] = {Constant::MSG_UPDATE_PROPS, Constant::MSG_UPDATE_REFRESH_MANTISCOUNT,
                                   Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD,
                                   Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD};

// What one hidden GM button of the bar adds; the tip's "{0}" is the amount.
struct GmGrant {
    const char* param;
    const char* propID;
    int64_t count;
    const char* tipBefore;
    const char* tipAfter;
};
// A row joins a button parameter to the prop it grants. The amount is written out in full in the
// tip, so "addGold" announces 1000000, whereas the counters go through GetScienceNumber.
constexpr std::array<GmGrant, 4> kGmGrants{{
    {"addGold", "Gold", 1000000, "获得", "金币"},
    {"addDiamond", "Diamond", 5000, "获得", "钻石"},
    {"addExp", "Exp", 5000, "获得", "经验"},
    {"addDiamondGod", "Diamond_God", 5000, "获得", "金树叶"},
}};
constexpr const char* kGmTipOpening = "仅GM版本开启,";

void SetCount(const engine::Handle<engine::Text>& text, const std::string& propID) {
    // HeldProps answers 0 for a prop the player does not hold, so the counter still gets a number
    // instead of keeping an old one.
    if (engine::Text* t = text.Get()) t->text = GameFunction::GetScienceNumber(HeldProps(propID));
}

}  // namespace

const engine::FieldTable& HeadWidget::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("_BreedCountTxt", &HeadWidget::_BreedCountTxt),
        Field("_DiamondCountTxt", &HeadWidget::_DiamondCountTxt),
        Field("_GoldCountTxt", &HeadWidget::_GoldCountTxt),
        Field("_ExpCountTxt", &HeadWidget::_ExpCountTxt),
        Field("_Gold_DiamondCountTxt", &HeadWidget::_Gold_DiamondCountTxt),
        engine::Handler("ButtonClick", &HeadWidget::ButtonClick),
        engine::Handler("ButtonSetting", &HeadWidget::ButtonSetting),
        engine::Handler("GMButtonClick", &HeadWidget::GMButtonClick),
    };
    return table;
}

void HeadWidget::Start() {
    // The widget registers itself under each route, which is why OnDestroy has to remove them all:
    // the bus would otherwise go on addressing a destroyed object.
    for (const char* route : kHeadRoutes) MessageManager::Instance().AddListener(route, this);
    // The gold leaves belong to the hero area: hidden until the player enters it.
    ShowGroup(_Gold_DiamondCountTxt, false);
    // Messages report later changes only, so the first values are fetched here.
    RefreshBreedCount();
    RefreshPropsCount();
}

void HeadWidget::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void HeadWidget::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_UPDATE_PROPS) return RefreshPropsCount();
    if (route == Constant::MSG_UPDATE_REFRESH_MANTISCOUNT) return RefreshBreedCount();
    if (route == Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD) return ShowHeroArea(true);
    if (route == Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD) ShowHeroArea(false);
}

void HeadWidget::ButtonClick(const std::string& parameter) {
    // The click sounds for whatever parameter arrives, before it is known whether it opens
    // anything.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (parameter == "setting") GameUi::CreateDialog(Constant::SettingDialog);
}

void HeadWidget::ButtonSetting(const std::string& /*parameter*/) {}

void HeadWidget::GMButtonClick(const std::string& param) {
    // The check is made at the press and not just when the buttons are shown, so a press does
    // nothing while the GM setting is off.
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    for (const GmGrant& grant : kGmGrants) {
        if (param != grant.param) continue;
        ApiHelper::UpdateProps(grant.propID, grant.count, ShowRewardEffectType::Fly);
        // Rewrites the counters directly instead of depending on an MSG_UPDATE_PROPS message for
        // this change.
        RefreshPropsCount();
        GameUi::AddTipDialog(std::string(kGmTipOpening) + grant.tipBefore + std::to_string(grant.count) +
                             grant.tipAfter);
        return;
    }
    GameUi::AddTipDialog(kGmTipOpening);
}

void HeadWidget::RefreshBreedCount() {
    engine::Text* text = _BreedCountTxt.Get();
    if (!text) return;
    // Occupied against available slots, so three breeding mantises in five slots read "3/5".
    text->text = std::to_string(GameFunction::GetInBreedMantis().size()) + "/" +
                 std::to_string(GameFunction::GetBreedSlotNumber());
}

void HeadWidget::RefreshPropsCount() {
    SetCount(_GoldCountTxt, "Gold");
    SetCount(_DiamondCountTxt, "Diamond");
    SetCount(_ExpCountTxt, "Exp");
    SetCount(_Gold_DiamondCountTxt, "Diamond_God");
}

void HeadWidget::ShowGroup(const engine::Handle<engine::Text>& text, bool isShow) {
    engine::Text* t = text.Get();
    if (!t) return;
    // The text is only a part of its group, so the parent is switched to take the rest of the
    // group along with it.
    engine::GameObject* group = t->GetGameObject()->GetParent();
    if (group) group->SetActive(isShow);
}

void HeadWidget::ShowHeroArea(bool isInHeroArea) {
    // The two calls always get opposite values, so of the two groups one is shown while the other
    // is hidden.
    ShowGroup(_BreedCountTxt, !isInHeroArea);
    ShowGroup(_Gold_DiamondCountTxt, isInHeroArea);
}
