/*
 * Shows a hero before and after a star-up, from parameters handed over by the opener. The new
 * figures are read from the hero record itself, while the old power and attributes must be passed
 * in, because the record already holds the new star. All drawing is done once in Start; the two
 * button handlers close the dialog or open the career dialog.
 */
#include "screens/collection/HeroMantisUpStarDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameUi.h"
#include "model/MantisAttributes.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

// Extends the base dialog's table, so inherited fields and handlers stay bound along with the ones
// listed here.
const engine::FieldTable& HeroMantisUpStarDialog::Fields() {
    using engine::Field;
    using D = HeroMantisUpStarDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mCircleImg", &D::mCircleImg), Field("mOldStarImgs", &D::mOldStarImgs),
         Field("mNewStarImgs", &D::mNewStarImgs), Field("mCarrerImg", &D::mCarrerImg),
         Field("mQualityLabelImg", &D::mQualityLabelImg), Field("mNameBgImg", &D::mNameBgImg),
         Field("mNameTxt", &D::mNameTxt), Field("mOldPowerTxt", &D::mOldPowerTxt),
         Field("mNewPowerTxt", &D::mNewPowerTxt), Field("mOldHpTxt", &D::mOldHpTxt),
         Field("mNewHpTxt", &D::mNewHpTxt), Field("mOldAttackTxt", &D::mOldAttackTxt),
         Field("mNewAttackTxt", &D::mNewAttackTxt), Field("mMantisUiRoot", &D::mMantisUiRoot),
         engine::Handler("ButtonClick", &D::ButtonClick),
         engine::Handler("CarrerButtonClick", &D::CarrerButtonClick)});
    return table;
}

void HeroMantisUpStarDialog::Start() {
    if (auto hero = GetParameter<HeroMantisBaseInfo>("mantisBaseInfo")) mHeroMantisBaseInfo = *hero;
    // The copied record may bring along values computed earlier, so they are dropped before
    // GetRealData is asked for the view.
    mHeroMantisBaseInfo.ClearCacheData();
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(mHeroMantisBaseInfo.ID);
    // Without a table row the dialog keeps its template content; no picture, star or figure is
    // set.
    if (!row) return;
    const HeroMantisProperty& view = mHeroMantisBaseInfo.GetRealData();
    Look::SetText(mNameTxt, row->Name);
    Look::SetSprite(mQualityLabelImg, Look::Numbered(Look::kHeroQualityLabel, row->Quality));
    Look::SetSprite(mNameBgImg, Look::Numbered(Look::kHeroNameBg, row->Quality));
    Look::SetSprite(mCarrerImg, Look::Numbered(Look::kCareer, row->CareerTendency));
    // Plate numbers run against quality: each step up in quality lowers the number by one from
    // kHeroPlateBase.
    Look::SetSprite(mCircleImg, Look::Numbered(Look::kQualityPlate, Look::kHeroPlateBase - row->Quality));
    if (MantisHeroUIRoot* picture = mMantisUiRoot.Get()) picture->InitMantisHero(row->Id);
    // The old star is not a parameter but derived as one less: a hero now at star 6 has the old
    // row drawn for 5.
    Look::ShowStars(mOldStarImgs, mHeroMantisBaseInfo.star - 1, true);
    Look::ShowStars(mNewStarImgs, mHeroMantisBaseInfo.star, true);
    // A missing oldAttr becomes an empty map and a missing oldPower becomes 0, so the lines below
    // need no check for absent parameters.
    const auto oldAttr = GetParameter<engine::OrderedMap<AttributeType, float>>("oldAttr").value_or(
        engine::OrderedMap<AttributeType, float>{});
    Look::SetText(mOldPowerTxt, Look::Whole(GetParameter<float>("oldPower").value_or(0)));
    Look::SetText(mNewPowerTxt, Look::Whole(view.fightPower));
    Look::SetText(mOldHpTxt, Look::RoundedUp(Look::Attribute(oldAttr, MantisAttributes::MaxHp)));
    Look::SetText(mNewHpTxt, Look::RoundedUp(Look::Attribute(view.attributes, MantisAttributes::MaxHp)));
    Look::SetText(mOldAttackTxt, Look::RoundedUp(Look::Attribute(oldAttr, MantisAttributes::Attack)));
    Look::SetText(mNewAttackTxt, Look::RoundedUp(Look::Attribute(view.attributes, MantisAttributes::Attack)));
}

void HeroMantisUpStarDialog::ButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    Look::Close(this);
}

void HeroMantisUpStarDialog::CarrerButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
