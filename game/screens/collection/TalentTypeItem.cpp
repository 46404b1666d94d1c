/*
 * Draws one candidate and reports a tap on it. Init must run before a tap can have any effect,
 * since it supplies both the callback and the talent that is passed to it.
 */
#include "screens/collection/TalentTypeItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& TalentTypeItem::Fields() {
    static const engine::FieldTable table{engine::Field("mBgImg", &TalentTypeItem::mBgImg),
                                          engine::Field("mTalentItemUi", &TalentTypeItem::mTalentItemUi),
                                          engine::Field("mTalentDesTxt", &TalentTypeItem::mTalentDesTxt),
                                          engine::Handler("ButtonClick", &TalentTypeItem::ButtonClick)};
    return table;
}

void TalentTypeItem::Init(const TalentInfo& talentInfo, CallBack callBack) {
    // The row keeps its own copy, so the talent handed out on a tap does not depend on the
    // caller's list. A second Init, as after an ad refresh, replaces talent and callback together.
    mTalentInfo = talentInfo;
    mCallBack = std::move(callBack);
    if (SkillItemUI* icon = mTalentItemUi.Get()) icon->Init(talentInfo, false);
    // The level picks the numbered background, and the same level goes into the description, so
    // the two agree.
    ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(kBackground, talentInfo.level));
    ScreenLook::SetText(
        mTalentDesTxt, StaticDataInterface::Talent.GetTalentDescription(talentInfo.Id, talentInfo.level));
}

void TalentTypeItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (mCallBack) mCallBack(mTalentInfo);
}
