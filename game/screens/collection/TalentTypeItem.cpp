#include "screens/collection/TalentTypeItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/CollectionLook.h"
#include "screens/mantis/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& TalentTypeItem::Fields() {
    static const engine::FieldTable table{engine::Field("mBgImg", &TalentTypeItem::mBgImg),
                                          engine::Field("mTalentItemUi", &TalentTypeItem::mTalentItemUi),
                                          engine::Field("mTalentDesTxt", &TalentTypeItem::mTalentDesTxt),
                                          engine::Handler("ButtonClick", &TalentTypeItem::ButtonClick)};
    return table;
}

void TalentTypeItem::Init(const TalentInfo& talentInfo, CallBack callBack) {
    mTalentInfo = talentInfo;
    mCallBack = std::move(callBack);
    if (SkillItemUI* icon = mTalentItemUi.Get()) icon->Init(talentInfo, false);
    CollectionLook::SetSprite(mBgImg, CollectionLook::Numbered(kBackground, talentInfo.level));
    CollectionLook::SetText(
        mTalentDesTxt, StaticDataInterface::Talent.GetTalentDescription(talentInfo.Id, talentInfo.level));
}

void TalentTypeItem::ButtonClick(const std::string& /*name*/) {
    CollectionLook::PlayClick();
    if (mCallBack) mCallBack(mTalentInfo);
}
