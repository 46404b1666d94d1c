/*
 * Fills one reward view with different goods and checks its visible group, the light behind it,
 * the endless turning of that light and the popup a click asks for. Init does most of the work: it
 * picks the group and the light sprite and starts a tween that later frames move. Clicks end in a
 * recorder set on GameUi, which keeps the paths in order and the last parameters. Tests call Init
 * again on the same view, so what the previous goods left has to be replaced.
 */
#include "screens/main/GoodsReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mantis/MantisScreenTest.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameUi.h"
#include "screens/main/MainScreensRegistration.h"
#include "tables/StaticDataInterface.h"

namespace {

// Light() completes this path with the quality number, so 103 gives "img_sxgd_pinzhi103.svg" at
// its end.
constexpr const char* kLights = "SpriteAtlas/dialog_sanyuanguidongdialog/img_sxgd_pinzhi";

// The shell game's reward on the canvas; the popups a click asks for are recorded.
class GoodsRewardTest : public MantisScreenTest {
  protected:
    // The recorder takes the place of the real dialog opening, so no popup is built. Only the
    // parameters of the latest request are kept, which is enough because the tests read them after
    // a single click.
    void SetUp() override {
        MantisScreenTest::SetUp();
        MainScreensRegistration::Register();
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                                GameUi::CompleteCallback) {
            mOpened.push_back(path);
            mLastParameters = parameters;
        };
        mReward = Instantiate<GoodsReward>("UI/Main/GoodsReward.prefab");
        ASSERT_TRUE(mReward);
    }
    // Only a hero gets its info record here. A mantis is left without mantisInfo, so a test that
    // needs one adds it.
    static GoodsInfo Goods(GoodsType type, const std::string& id, int64_t count = 1) {
        GoodsInfo goods;
        goods.type = type;
        goods.ID = id;
        goods.count = count;
        if (type == GoodsType::HeroMantis) goods.heroMantisInfo = HeroMantisBaseInfo{.ID = id};
        return goods;
    }
    template <typename T>
    static bool Shown(const engine::Handle<T>& c) {
        // One template serves objects and components. The branch not chosen is discarded at
        // compile time, so a game object does not need a GetGameObject of its own.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return c.Get() && c->IsActiveInHierarchy();
        else
            return c.Get() && c->GetGameObject()->IsActiveInHierarchy();
    }
    static std::string Light(int quality) { return kLights + std::to_string(quality) + ".svg"; }
    float LightAngle() const { return mReward->mLightImg->GetGameObject()->GetTransform().localRotation; }

    GoodsReward* mReward = nullptr;
    std::vector<std::string> mOpened;
    GameUi::ParametersPtr mLastParameters;
};

TEST_F(GoodsRewardTest, EachGoodsKindShowsItsGroupOverTheLightOfItsQuality) {
    struct Case {
        GoodsInfo goods;
        // Kept apart from the quality, because props have a light sprite set while the light
        // itself stays hidden.
        bool light;
        int lightQuality;  // 0: no light sprite is set
        bool prop, mantis, hero, plainIcon;
    };
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType("Mantis1");
    ASSERT_TRUE(species);
    const Case cases[] = {
        {Goods(GoodsType::Props, "SkipTime", 2), false, 101, true, false, false, true},
        {Goods(GoodsType::Props, "HeroSui_H1001", 3), false, 103, true, false, false, false},
        {Goods(GoodsType::Mantis, "Mantis1"), true, species->Quality, false, true, false, false},
        {Goods(GoodsType::HeroMantis, "H1001"), true, 103, false, false, true, false},  // hero quality 1
    };
    // All cases run on one view, so each Init must also hide the group of the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods.ID);
        mReward->Init(c.goods, true);
        Step(3);
        EXPECT_EQ(Shown(mReward->mLightImg), c.light);
        EXPECT_EQ(mReward->mLightImg->overrideSprite, Light(c.lightQuality));
        EXPECT_EQ(Shown(mReward->mPropRootObj), c.prop);
        EXPECT_EQ(Shown(mReward->mMantisRootObj), c.mantis);
        EXPECT_EQ(Shown(mReward->mHeroMantisRootObj), c.hero);
        // The plain icon is checked only for props; it tells an ordinary prop from a shard, which
        // shows its hero picture instead.
        if (c.prop) {
            EXPECT_EQ(Shown(mReward->mPropIconImg), c.plainIcon);
        }
        EXPECT_TRUE(Shown(mReward->mClickBtnObj));
    }
    // Relies on the hero being the last case, so the label still holds its quality.
    EXPECT_EQ(mReward->mHeroMantisQualityLabelIcon->overrideSprite,
              "SpriteAtlas/common_imageres/MantisHeroQuality/img_hero_quality_1.svg");
}

TEST_F(GoodsRewardTest, TimeWorthGoldShowsTheGoldOfItsMinutes) {
    mReward->Init(Goods(GoodsType::Props, "TimeGold_30", 3), true);
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps("TimeGold_30");
    // Builds the expected worth of one prop from the same minutes, taken from the row's Parameter.
    // With a worth of 500 and count 3 the text must be the formatted 1500.
    int64_t gold = 0;
    for (const GoodsInfo& g :
         GameFunction::GetGoldNotEnoughReward(prop->Parameter, false).value_or(GoodsList{}))
        if (g.ID == "Gold") gold += g.count;
    // With a worth of 0 the comparison below would prove nothing about the multiplication.
    ASSERT_GT(gold, 0);
    EXPECT_EQ(mReward->mPropCountTxt->text, GameFunction::GetScienceNumber(3 * gold));
}

TEST_F(GoodsRewardTest, TheLightTurnsOnceEveryThirtySecondsForEverAndStopsWithTheReward) {
    // Other tweens may already be running, so later checks compare with this count and not with
    // zero.
    const size_t before = engine::Tweens::ActiveCount();
    mReward->Init(Goods(GoodsType::Mantis, "Mantis1"), true);
    Advance(15.0f);
    // 15 of 30 seconds is half a turn, and the angle runs negative. The tolerance of one degree
    // equals about 0.08 s of turning.
    EXPECT_NEAR(LightAngle(), -180.0f, 1.0f);
    Advance(20.0f);
    EXPECT_NEAR(LightAngle(), -60.0f, 1.0f);  // 35 s: the second turn, a sixth of the way round
    // Init runs again with no clean-up by the caller, so it has to stop the old tween itself;
    // otherwise the count would be two above the start.
    mReward->Init(Goods(GoodsType::Mantis, "Mantis2"), true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);  // the previous turn was stopped
    // The view is gone after the Step, so mReward must not be used from here on. The tween has to
    // end with it, or it would go on turning a destroyed object.
    engine::World::Instance().Destroy(mReward->GetGameObject());
    Step();
    EXPECT_EQ(engine::Tweens::ActiveCount(), before);
}

TEST_F(GoodsRewardTest, ABodyPartShowsNothingButTheLightStillTurnsAndAClickOpensNothing) {
    mReward->Init(Goods(GoodsType::MantisPart, "Head_1"), true);
    EXPECT_FALSE(Shown(mReward->mPropRootObj));
    EXPECT_FALSE(Shown(mReward->mMantisRootObj));
    EXPECT_FALSE(Shown(mReward->mHeroMantisRootObj));
    // No group is visible for a body part, yet the turn is still started, so a playing tween does
    // not mean that goods are shown.
    ASSERT_TRUE(mReward->mSequeue);
    EXPECT_TRUE(mReward->mSequeue->IsPlaying());
    mReward->ButtonClick("");
    EXPECT_TRUE(mOpened.empty());
}

TEST_F(GoodsRewardTest, AClickOpensTheSpeciesCardNotTheGrantedMantisAndANonClickableRewardHidesItsArea) {
    GoodsInfo mantis = Goods(GoodsType::Mantis, "Mantis1");
    mantis.mantisInfo = MantisBaseInfo{};
    // A marker uid: it would appear in the popup's parameters if the granted mantis were passed
    // on.
    mantis.mantisInfo->uid = 77;
    mantis.mantisInfo->ID = "Mantis1";
    mReward->Init(mantis, true);
    mReward->ButtonClick("");
    // Comparing the whole list also proves that one click asks for exactly one popup.
    ASSERT_EQ(mOpened, std::vector<std::string>{Constant::MantisMsgDialog});
    const auto shown = std::any_cast<MantisBaseInfo>(mLastParameters->at("MantisBaseInfo"));
    EXPECT_EQ(shown.ID, "Mantis1");
    EXPECT_NE(shown.uid, 77);
    mOpened.clear();
    mReward->Init(mantis, false);
    EXPECT_FALSE(Shown(mReward->mClickBtnObj));
    // Called directly although the area is hidden, so the handler must check the click flag
    // itself.
    mReward->ButtonClick("");
    EXPECT_TRUE(mOpened.empty());
}

}  // namespace
