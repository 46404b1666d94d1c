/*
 * Draws one upgrade row and raises its level. Init binds the row to a type, and UpdataInit redraws
 * it from the player's level in UserModel and two table rows: the current level's for the figures,
 * the next level's for costs and conditions. A click ends in UpLevel, for two types only after a
 * rewarded ad, and a successful reply emits the refresh message, plays the effect and redraws the
 * row. The static checks read only the model and their argument, so they also work without a row
 * on screen.
 */
#include "screens/daily/EnvironmentalUPItem.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
// A table value such as 0.35 is stored a little below itself; the slack keeps 0.35 × 100 at 35.
constexpr float kFloatSlack = 1e-3f;
constexpr engine::Color kShortLabel{141 / 255.0f, 163 / 255.0f, 202 / 255.0f, 190 / 255.0f};

// Gives null past the end of the list, so a table row with more costs than the row has slots still
// gets through ShowCosts.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

const engine::FieldTable& EnvironmentalUPItem::Fields() {
    using engine::Field;
    using E = EnvironmentalUPItem;
    static const engine::FieldTable table(
        {Field("mAdObj", &E::mAdObj), Field("mRedObj", &E::mRedObj),
         Field("_UPAttributeImage", &E::_UPAttributeImage), Field("_UPDes", &E::_UPDes),
         Field("_UPLevel", &E::_UPLevel), Field("_AdditionAttributeDes", &E::_AdditionAttributeDes),
         Field("_AdditionAttribute", &E::_AdditionAttribute), Field("_UPConsumeObj", &E::_UPConsumeObj),
         Field("_ConsumeImage", &E::_ConsumeImage), Field("_UPConsume", &E::_UPConsume),
         Field("_UpLevelMax", &E::_UpLevelMax), Field("_UPButtonObj", &E::_UPButtonObj),
         Field("_UPButton", &E::_UPButton), Field("_UPButton_Text", &E::_UPButton_Text),
         Field("_ConditionText", &E::_ConditionText), Field("_ConditionText1", &E::_ConditionText1),
         Field("mAnimatorTransform", &E::mAnimatorTransform), engine::Handler("ButtonClick", &E::ButtonClick),
         engine::Handler("GMBUTTONCLICK", &E::GMBUTTONCLICK)});
    return table;
}

int EnvironmentalUPItem::LevelOf(StrengthType type) {
    const auto& infos = UserModel::Instance().mStrengthInfos;
    const auto it = infos.find(type);
    return it == infos.end() ? 0 : it->second;
}

// Ids and counts are paired by position. An id with no count costs 0, and a row with no ids is
// affordable.
bool EnvironmentalUPItem::Affordable(const Static_StrengthenLevel_t& row) {
    const std::vector<std::string> ids = Utils::ParseStrings(row.ConsumeProp, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(row.ConsumeNum, ';');
    // Costs are passed as negative amounts. Taking the absolute value first makes 50 and -50 in
    // the table both arrive as -50.
    for (size_t i = 0; i < ids.size(); ++i)
        if (!ApiHelper::PropsIsEnough(ids[i], -std::llabs(i < counts.size() ? counts[i] : 0), false))
            return false;
    return true;
}

// The comparison is strict: with ChapterUnlock 5 the row stays locked while mChapterID is 5 and
// opens at 6.
bool EnvironmentalUPItem::ChapterPassed(const Static_StrengthenLevel_t& row) {
    return row.ChapterUnlock < UserModel::Instance().mChapterID;
}

// The type has to be stored first, because LevelOf and UpdataInit look everything up by it. Name
// and description are written only here; the redraw after a level-up leaves them alone.
void EnvironmentalUPItem::Init(StrengthType strengthType, LevelUpEffect action) {
    _Type = strengthType;
    PlayAnimator = std::move(action);
    if (const Static_StrengthenLevel_t* row =
            StaticDataInterface::StrengthenLevel.GetStrength(_Type, LevelOf(_Type))) {
        ScreenLook::SetText(_UPDes, row->Name);
        ScreenLook::SetText(_AdditionAttributeDes, row->Describe);
    }
    UpdataInit();
}

void EnvironmentalUPItem::UpdataInit() {
    // ShowCosts can only lower this flag, so without the reset one short cost would keep the red
    // dot off in later redraws.
    _isRed = true;
    const int level = LevelOf(_Type);
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(_Type, level);
    if (!row) return;
    SetShown(mAdObj, false);
    const bool atMax = level >= StaticDataInterface::StrengthenLevel.GetMAxLevel(_Type);
    SetShown(_UPButtonObj, !atMax);
    for (const auto& cost : _UPConsumeObj) SetShown(cost, !atMax);
    SetShown(_UpLevelMax, atMax);
    ScreenLook::SetText(_UPLevel, "lv." + std::to_string(row->Level));
    // The slack goes in before the floor: a product of 34.9999 becomes 35.0009 and shows 35, while
    // 34.5 still shows 34.
    ScreenLook::SetText(_AdditionAttribute,
                            std::to_string(static_cast<int64_t>(std::floor(
                                row->ATRValue * static_cast<float>(row->Condition) + kFloatSlack))) +
                                row->AddString);
    SetShown(mRedObj, false);
    SetShown(_ConditionText, false);
    SetShown(_ConditionText1, false);
    // The text's parent is hidden too; only ShowConditions brings it back, for a level 0 row whose
    // chapter is not passed.
    if (engine::Text* condition = _ConditionText.Get())
        if (engine::GameObject* holder = condition->GetGameObject()->GetParent()) holder->SetActive(false);
    ScreenLook::SetSprite(_UPAttributeImage,
                              ScreenLook::Numbered(_UPAttributeImagePath, static_cast<int>(_Type)));
    const Static_StrengthenLevel_t* next = StaticDataInterface::StrengthenLevel.GetStrength(_Type, level + 1);
    // With no row for the next level there is no cost or condition to draw, and the red dot and
    // condition texts stay hidden.
    if (!next) return;
    ShowCosts(*next);
    // Has to follow ShowCosts, which clears _isRed when a cost is short.
    SetShown(mRedObj, _isRed && ChapterPassed(*next));
    // Overrides what ShowCosts and the red dot line just set: an ad upgrade keeps a white label
    // even when a cost is short, and shows the ad mark in place of the dot.
    if (IsAdUpgrade()) {
        if (engine::Image* label = _UPButton_Text.Get()) label->color = kWhite;
        SetShown(mAdObj, !atMax);
        SetShown(mRedObj, false);
    }
    ShowConditions(*next, level);
    ScreenLook::SetSprite(_UPButton, ChapterPassed(*next) ? "Common/ImageBest/btn_tongyong_anniu.png"
                                                              : "Common/ImageBest/btn_tongyong_anniu5.png");
}

void EnvironmentalUPItem::ShowCosts(const Static_StrengthenLevel_t& next) {
    // The number of costs can differ between levels, so slots left from the previous draw are
    // hidden before the needed ones return.
    for (const auto& cost : _UPConsumeObj) SetShown(cost, false);
    const std::vector<std::string> ids = Utils::ParseStrings(next.ConsumeProp, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(next.ConsumeNum, ';');
    for (size_t i = 0; i < ids.size(); ++i) {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(ids[i]);
        // An id without a prop row leaves its slot hidden and does not count against _isRed.
        if (!prop) continue;
        const int64_t count = std::llabs(i < counts.size() ? counts[i] : 0);
        if (engine::Image* icon = At(_ConsumeImage, i))
            ScreenLook::SetSprite(engine::Handle<engine::Image>(icon),
                                      std::string(_ComsumePath) + prop->UpLevelIcon + ".png");
        engine::Text* amount = At(_UPConsume, i);
        if (amount) amount->text = GameFunction::GetScienceNumber(count);
        // Before the chapter is passed the slot stays hidden, though its icon, amount and share of
        // _isRed are still worked out.
        if (engine::GameObject* holder = At(_UPConsumeObj, i)) holder->SetActive(ChapterPassed(next));
        const bool enough = ApiHelper::PropsIsEnough(ids[i], -count, false);
        _isRed = _isRed && enough;
        if (amount) amount->color = ScreenLook::CostColor(enough);
        if (engine::Image* label = _UPButton_Text.Get()) label->color = enough ? kWhite : kShortLabel;
    }
}

// A row at level 0 uses _ConditionText with its parent; from level 1 on it uses _ConditionText1
// alone.
void EnvironmentalUPItem::ShowConditions(const Static_StrengthenLevel_t& next, int level) {
    const std::string chapter = std::to_string(next.ChapterUnlock);
    ScreenLook::SetText(_ConditionText1, "通过第" + chapter + "关可升级");
    ScreenLook::SetText(_ConditionText, "通过第" + chapter + "关");
    const bool waiting = !ChapterPassed(next);
    if (level > 0) return SetShown(_ConditionText1, waiting);
    SetShown(_ConditionText, waiting);
    if (engine::Text* condition = _ConditionText.Get())
        if (engine::GameObject* holder = condition->GetGameObject()->GetParent()) holder->SetActive(waiting);
}

void EnvironmentalUPItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (!IsAdUpgrade()) return UpLevel();
    // The ad can outlast the row, so the callback holds a handle and does nothing once that is
    // empty.
    engine::Handle<EnvironmentalUPItem> self(this);
    GameFunction::ShowRewardAd(_Type == StrengthType::MoltCount
                                   ? DataConstant::AdPosition_Strength_UpLv_MoltCount
                                   : DataConstant::AdPosition_Strength_UpLv_BreedSlot,
                               [self] {
                                   if (EnvironmentalUPItem* item = self.Get()) item->UpLevel();
                               });
}

void EnvironmentalUPItem::UpLevel() {
    engine::Handle<EnvironmentalUPItem> self(this);
    // Copied out of the row because the message below is sent even when the row is gone by the
    // time the reply arrives.
    const StrengthType type = _Type;
    ApiHelper::UpLevelStrength(type, [self, type](int code) {
        if (code != 0) return;
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, type);
        GameUi::AddTipDialog("升级成功");
        // Resolved after the message, since a listener may have removed the row while handling it.
        EnvironmentalUPItem* item = self.Get();
        if (!item) return;
        if (item->PlayAnimator) item->PlayAnimator(item->mAnimatorTransform.Get());
        item->UpdataInit();
    });
}

void EnvironmentalUPItem::GMBUTTONCLICK(const std::string& /*name*/) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    const int max = StaticDataInterface::StrengthenLevel.GetMAxLevel(_Type);
    // Raises one level per pass, so level 3 with a maximum of 10 makes seven calls; the message
    // and redraw then run once for the whole jump.
    for (int level = LevelOf(_Type); level < max; ++level) UserModel::Instance().UpLevelStrength(_Type);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, _Type);
    GameUi::AddTipDialog("GM升满级");
    UpdataInit();
}
