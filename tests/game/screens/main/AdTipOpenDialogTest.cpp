/*
 * Opens the ad offer popup for each AdTipType and checks what it shows, how it closes and when it
 * pays. OpenOffer passes the kind and a bonus callback as parameters, and a test then presses the
 * popup's buttons or its background. A press on the ad button goes through the optional judge,
 * then the ad, then the callback, and only an ad watched to the end pays and closes the offer. The
 * tests read the result from mBonuses, the ad's show count and whether the popup is still open.
 */
#include "screens/main/AdTipOpenDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../mantis/PopupTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "services/DataConstant.h"

namespace {

class AdTipOpenDialogTest : public PopupTest {
  protected:
    // The kind and the callback are written after the caller's extras, so they win over entries
    // with the same keys. The lambda is wrapped so that the parameter holds a
    // std::function<void()> and not the closure's own type.
    AdTipOpenDialog* OpenOffer(AdTipType kind, DialogParameters extra = {}) {
        extra["adTipType"] = kind;
        extra["callBack"] = std::function<void()>([this] { ++mBonuses; });
        return Open<AdTipOpenDialog>(Constant::AdTipOpenDialog, std::move(extra));
    }
    static bool IsOfferOpen() { return IsOpen(Constant::AdTipOpenDialog); }
    int mBonuses = 0;
};

TEST_F(AdTipOpenDialogTest, EachKindShowsItsPicturesTextAndPlacement) {
    struct Case {
        AdTipType kind;
        bool background;
        engine::TextAlign alignment;
        const char* placement;
        const char* text;
    };
    // Adjacent literals are joined by the compiler, so a tag split as "</" and "color>" is
    // compared as one closing tag.
    const Case cases[] = {
        {AdTipType::Twin, false, engine::TextAlign::MiddleLeft, DataConstant::AdPosition_TwinCocoon,
         "恭喜你获得了一枚<color=#FD1D41>高资质卵</color>，开启后<color=#FD1D41>额外</"
         "color>获得一只螳螂，获得"
         "<color=#FD1D41>高资质</color>螳螂的概率提升<color=#FD1D41>300%</color>。"},
        {AdTipType::Surely, true, engine::TextAlign::MiddleCenter,
         DataConstant::AdPosition_InevitableInheritance, "主螳螂至少会继承副螳螂的一个最高天赋。"},
        {AdTipType::Variation, false, engine::TextAlign::MiddleLeft, DataConstant::AdPosition_StableVariation,
         "恭喜你获得了一枚<color=#FD1D41>变异卵</color>，开启后可获得一只<color=#FD1D41>异种螳螂</color>。"},
        {AdTipType::Formula, false, engine::TextAlign::MiddleCenter, DataConstant::AdPosition_StableFormula,
         "恭喜你获得了一枚<color=#FD1D41>进化卵</color>，开启后获得一只<color=#FD1D41>进化后的螳螂</"
         "color>。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        AdTipOpenDialog* offer = OpenOffer(c.kind);
        ASSERT_TRUE(offer);
        // The enum value is the index into the three sprite lists, so their order must match
        // AdTipType. A list that is too short makes at() throw and fails the test.
        const auto i = static_cast<size_t>(c.kind);
        EXPECT_EQ(offer->mTipImg->sprite, offer->mTipSprites.at(i));
        EXPECT_EQ(offer->mBtnLabelImg->sprite, offer->mBtnLabelSprites.at(i));
        EXPECT_EQ(offer->mContentDesImg->sprite, offer->mContentDecSprites.at(i));
        EXPECT_EQ(offer->mBgBtn->IsEnabled(), c.background);
        EXPECT_EQ(offer->mDesText->alignment, c.alignment);
        EXPECT_EQ(offer->mDesText->text, c.text);
        // The fixture's count runs on through all kinds, so each kind is judged by its increase of
        // one.
        const int before = mBonuses;
        EXPECT_TRUE(Press(Constant::AdTipOpenDialog, "AdBtn"));
        EXPECT_EQ(mAds->AdPosition(), c.placement);
        EXPECT_EQ(mBonuses, before + 1);
        EXPECT_FALSE(IsOfferOpen());
        Advance(2.5f);  // the next ad preloads
    }
}

TEST_F(AdTipOpenDialogTest, OnlyTheSurelyOfferClosesOnTheBackground) {
    ASSERT_TRUE(OpenOffer(AdTipType::Twin));
    // The tap must leave this offer open; only the close button ends it.
    TapBackground(Constant::AdTipOpenDialog);
    EXPECT_TRUE(IsOfferOpen());
    EXPECT_TRUE(Press(Constant::AdTipOpenDialog, "CloseBtn"));
    EXPECT_FALSE(IsOfferOpen());
    ASSERT_TRUE(OpenOffer(AdTipType::Surely));
    TapBackground(Constant::AdTipOpenDialog);
    EXPECT_FALSE(IsOfferOpen());
    // Neither way of closing may pay the bonus or start an ad.
    EXPECT_EQ(mBonuses, 0);
    EXPECT_EQ(mAd->mShown, 0);
}

TEST_F(AdTipOpenDialogTest, AnAdNotWatchedToTheEndLeavesTheOfferOpenAndUnpaid) {
    // Closing the ad early and failing to load it must end the same way: no bonus, and the offer
    // stays open for another try.
    for (AdCloseType close : {AdCloseType::CLOSE, AdCloseType::LOAD_FAILED}) {
        mAd->mClose = close;
        ASSERT_TRUE(OpenOffer(AdTipType::Variation));
        EXPECT_TRUE(Press(Constant::AdTipOpenDialog, "AdBtn"));
        EXPECT_EQ(mBonuses, 0);
        EXPECT_TRUE(IsOfferOpen());
        // The offer is still open here, so it is closed by hand before the next round opens a
        // fresh one.
        EXPECT_TRUE(Press(Constant::AdTipOpenDialog, "CloseBtn"));
        Advance(2.5f);
    }
    // One show per round, so the failed load counts as a show as well.
    EXPECT_EQ(mAd->mShown, 2);
}

TEST_F(AdTipOpenDialogTest, JudgeCanAdAnsweringNoShowsNoAd) {
    bool allowed = false;
    int asked = 0;
    // The judge refers to the locals, so changing allowed below alters its next answer without
    // reopening the offer.
    DialogParameters judge{{"JudgeCanAd", std::function<bool()>([&] {
                                ++asked;
                                return allowed;
                            })}};
    ASSERT_TRUE(OpenOffer(AdTipType::Surely, judge));
    EXPECT_TRUE(Press(Constant::AdTipOpenDialog, "AdBtn"));
    // The judge runs once for the press, and its no stops the flow before the ad.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_TRUE(IsOfferOpen());
    allowed = true;
    // The same open offer is pressed again, which proves that a refusal does not use it up.
    EXPECT_TRUE(Press(Constant::AdTipOpenDialog, "AdBtn"));
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_EQ(mBonuses, 1);
    EXPECT_FALSE(IsOfferOpen());
}

}  // namespace
