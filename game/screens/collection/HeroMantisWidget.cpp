/*
 * Draws one hero cell and keeps it current. Init stores a copy of the hero, draws the parts that
 * depend on ownership and the table row, then calls RefreshLVANDSTAR for level, star and shards.
 * That method reads through Record on each call, so it can run again alone once the player's data
 * has changed. A click opens the hero card and passes this refresh along as its callback.
 */
#include "screens/collection/HeroMantisWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

const engine::FieldTable& HeroMantisWidget::Fields() {
    using engine::Field;
    using W = HeroMantisWidget;
    static const engine::FieldTable table{Field("mBgQualityImg", &W::mBgQualityImg),
                                          Field("mMantisIcon", &W::mMantisIcon),
                                          Field("mQualityLabelImg", &W::mQualityLabelImg),
                                          Field("mNameBgImg", &W::mNameBgImg),
                                          Field("mAttackTypeIconImg", &W::mAttackTypeIconImg),
                                          Field("mStarImg", &W::mStarImg),
                                          Field("mLvTxt", &W::mLvTxt),
                                          Field("mStarTxt", &W::mStarTxt),
                                          Field("mSuiPianTxt", &W::mSuiPianTxt),
                                          Field("mSuiPianFillImg", &W::mSuiPianFillImg),
                                          Field("mSuiPianCanUpObj", &W::mSuiPianCanUpObj),
                                          Field("mNameTxt", &W::mNameTxt),
                                          engine::Handler("ButtonClick", &W::ButtonClick),
                                          engine::Handler("CarrarClick", &W::CarrarClick)};
    return table;
}

// Looks the hero up by uid on each call and returns a reference, not a copy, so an owned hero
// shows its present level and star even though mHeroBaseInfo still holds the values from Init.
HeroMantisBaseInfo& HeroMantisWidget::Record() {
    auto& owned = UserModel::Instance().mMyHeroMantisInfos;
    const auto it = owned.find(mHeroBaseInfo.uid);
    return it == owned.end() ? mHeroBaseInfo : static_cast<HeroMantisBaseInfo&>(it->second);
}

void HeroMantisWidget::Init(const HeroMantisBaseInfo& heroMantisBaseInfo) {
    // The copy has to be stored first: the ownership test below and Record both search by its uid.
    mHeroBaseInfo = heroMantisBaseInfo;
    mHeroBaseInfo.ClearCacheData();
    const bool owned = UserModel::Instance().mMyHeroMantisInfos.contains(mHeroBaseInfo.uid);
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(mHeroBaseInfo.ID);
    const int quality = row ? row->Quality : 0;
    const std::string icon = row ? row->Icon : "";
    // A hero that is not owned uses number 0 for frame and name background, whatever its quality.
    // Its label keeps the quality but takes another ending: quality 3 gives "3_hei.png" instead of
    // "3.png".
    Look::SetSprite(mBgQualityImg, Look::Numbered(kFrame, owned ? quality : 0));
    Look::SetSprite(mQualityLabelImg, owned ? Look::Numbered(Look::kHeroQualityLabel, quality)
                                            : Look::kHeroQualityLabel + std::to_string(quality) + "_hei.png");
    Look::SetSprite(mNameBgImg, Look::Numbered(Look::kHeroNameBg, owned ? quality : 0));
    Look::SetSprite(mMantisIcon, Look::kHeroHead + std::string(owned ? "" : "hui_") + icon + ".png");
    // Name and career come from the computed view, not from the table row used above, so they are
    // set even when the row is missing.
    const HeroMantisProperty& view = Record().GetRealData();
    Look::SetText(mNameTxt, view.name);
    Look::SetSprite(mAttackTypeIconImg, Look::Numbered(Look::kCareer, view.career));
    RefreshLVANDSTAR();
}

void HeroMantisWidget::RefreshLVANDSTAR() {
    HeroMantisBaseInfo& hero = Record();
    const HeroMantisProperty& view = hero.GetRealData();
    Look::SetText(mLvTxt, "Lv." + std::to_string(hero.level));
    Look::SetText(mStarTxt, std::to_string(hero.star));
    const auto& props = UserModel::Instance().mProps;
    const auto held = props.find(view.starUpMaterialID);
    // A material the player has never held has no entry in mProps and counts as 0.
    const int64_t count = held == props.end() ? 0 : held->second;
    const Static_MantisHeroStar_t* star = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(hero.star);
    engine::Image* fill = mSuiPianFillImg.Get();
    // At the last star, or when the star has no table row, there is no price to compare with: the
    // text is the bare count, the bar is full and the upgrade mark is hidden.
    if (StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(hero.star) || !star) {
        Look::SetText(mSuiPianTxt, GameFunction::GetScienceNumber(count));
        SetShown(mSuiPianCanUpObj, false);
        if (fill) fill->SetFillAmount(1);
    } else {
        Look::SetText(mSuiPianTxt, GameFunction::GetScienceNumber(count) + "/" +
                                       GameFunction::GetScienceNumber(star->PropValue));
        // Both numbers are cast to float so that the ratio keeps its fraction: 30 shards of 40
        // fill the bar to 0.75.
        if (fill)
            fill->SetFillAmount(
                SafeMath::Div(static_cast<float>(count), static_cast<float>(star->PropValue)));
        // The price is passed as a negative amount, the form PropsIsEnough is given for costs in
        // the hero card as well.
        SetShown(mSuiPianCanUpObj,
                        ApiHelper::PropsIsEnough(view.starUpMaterialID, -star->PropValue, false));
    }
    Look::SetSprite(mStarImg, Look::Numbered(Look::kHeroStar, GameFunction::GetStarImageIndex(hero.star)));
}

void HeroMantisWidget::ButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    // The card may outlive this cell, so the callback holds a handle and does nothing once the
    // widget is gone.
    engine::Handle<HeroMantisWidget> self(this);
    // Declared as std::function<void()> and not auto, because the card asks for its "callBack"
    // parameter by exactly that type.
    const std::function<void()> refresh = [self] {
        if (HeroMantisWidget* widget = self.Get()) widget->RefreshLVANDSTAR();
    };
    GameUi::CreateDialog(Constant::MantisHeroMsgDialog,
                         std::make_shared<DialogParameters>(
                             DialogParameters{{"heroMantisBaseInfo", Record()}, {"callBack", refresh}}));
}

void HeroMantisWidget::CarrarClick(const std::string& /*name*/) {
    Look::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
