/*
 * Drives one ace button from its prefab and compares its fields with the state of the hero it is
 * bound to. Init binds the hero and picks the pictures, BattleUpdate copies the cool-down and the
 * death state into the shade, text and markers, and a press goes through the simulated UI to the
 * hero's ace. The tests write the skill and unit fields directly and then call BattleUpdate,
 * because the button shows a change only after an update. Most updates pass zero time, so the
 * written values are the ones compared.
 */
#include "battle/scenes/BattleSuperSkillComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "BattleEventsFixture.h"
#include "battle/BattleRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"

namespace {

constexpr const char* kButton = "UI/Battle/BattleSuperSkillItem.prefab";
constexpr const char* kHeadSprites = "SpriteAtlas/common_imageres/MantisHead/";

// One ace button of the battle screen on a canvas, bound by the test to a hero with a 10 s ace.
class BattleSuperSkillComponentTest : public BattleEventsFixture {
  protected:
    void SetUp() override {
        BattleEventsFixture::SetUp();
        BattleRegistration::Register();
        engine::GameObject* canvas = engine::World::Instance().GetActiveScene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        const engine::Template::Result r = engine::Template::Instantiate(kButton, canvas);
        // Template errors are reported one by one before the root is asserted, so a broken prefab
        // says what is wrong with it.
        for (const std::string& error : r.errors) ADD_FAILURE() << error;
        ASSERT_TRUE(r.root);
        mRoot = r.root;
        mButton = r.root->GetComponent<BattleSuperSkillComponent>();
        ASSERT_TRUE(mButton);
        PutSkill("AceTest", SkillJson("AceTest", R"("ColdTime": 10)"));
        mHero = Hero("H1004");
        // Later tests dereference mAceSkill without a check, so the fixture stops here if the ace
        // cannot be added.
        ASSERT_TRUE(mHero->AddSuperSkillById("AceTest"));
    }
    // Tests the whole parent chain, so an object under a hidden parent counts as hidden even when
    // its own flag is on.
    static bool Shown(engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Handle<T>& c) {
        // The handle is resolved first; an empty one counts as not shown instead of being
        // dereferenced.
        return c.Get() && c->GetGameObject()->IsActiveInHierarchy();
    }
    std::string Seconds() const { return mButton->mTextCoolDown->text; }
    float Fill() const { return mButton->mImageCoolDown->GetFillAmount(); }

    engine::GameObject* mRoot = nullptr;
    BattleSuperSkillComponent* mButton = nullptr;
    BattleUnitObjectData* mHero = nullptr;
    // The driver is given Step as its way to advance frames, so a press can be processed by the
    // engine loop.
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(BattleSuperSkillComponentTest, AnUnboundButtonIsHiddenAndAHeroShowsItsOwnHeadGreyHeadAndQualityBack) {
    // No hero is bound yet: the freshly instantiated button hides itself until Init.
    EXPECT_FALSE(mRoot->IsActiveInHierarchy());
    EXPECT_FALSE(mButton->mIsUse);
    mButton->Init(mHero);
    Step();
    EXPECT_TRUE(mButton->mIsUse);
    EXPECT_TRUE(mButton->mIsActive);
    EXPECT_TRUE(mRoot->IsActiveInHierarchy());
    // H1004: icon Hero_H1004, quality 3.
    EXPECT_EQ(mButton->mImageHead->overrideSprite, std::string(kHeadSprites) + "img_shenpin_Hero_H1004.svg");
    EXPECT_EQ(mButton->mImageDeadHead->overrideSprite,
              std::string(kHeadSprites) + "img_shenpin_hui_Hero_H1004.svg");
    EXPECT_EQ(mButton->mImageBack->overrideSprite,
              "SpriteAtlas/common_imageres/MantisQuality/img_shenpin_pinzhidi3.svg");
    // SetActive has to change both the flag and the object; a flag alone would leave the button on
    // screen.
    mButton->SetActive(false);
    EXPECT_FALSE(mButton->mIsActive);
    EXPECT_FALSE(mRoot->IsActiveInHierarchy());
}

TEST_F(BattleSuperSkillComponentTest, AUnitThatIsNotAHeroKeepsTheTemplatesPictures) {
    // The ID still names a hero with a row, so only the isHero flag can keep the pictures from
    // being replaced.
    mHero->mBattleMantisInfo->isHero = false;
    mButton->Init(mHero);
    Step();
    EXPECT_EQ(mButton->mImageHead->overrideSprite, "");
    EXPECT_EQ(mButton->mImageBack->overrideSprite, "");
    // A unit that is no hero is a normal case, so the missing-hero message must not appear.
    EXPECT_FALSE(LogContains("战斗单位英雄不存在"));
}

TEST_F(BattleSuperSkillComponentTest, AHeroWithoutARowKeepsTheTemplatesPicturesAndIsLogged) {
    // H9999 has no row in the tables while isHero stays true, so the lookup is made and fails. The
    // button must survive that with the prefab's pictures and a log line naming the ID.
    mHero->mBattleMantisInfo->ID = "H9999";
    mButton->Init(mHero);
    Step();
    EXPECT_EQ(mButton->mImageHead->overrideSprite, "");
    EXPECT_TRUE(LogContains("战斗单位英雄不存在：H9999"));
}

TEST_F(BattleSuperSkillComponentTest, TheShadeFillsWithTheFractionLeftAndTheTextShowsWholeSecondsRoundedUp) {
    struct Case {
        float remaining;
        float length;
        const char* seconds;
        float fill;
        bool ready;
    };
    // The fill is remaining / length: 0.2 of 10 gives 0.02, while the text rounds 0.2 up to "1".
    // Only at exactly 0 does the text go empty and the ready mark appear. With a length of 0 or
    // below the fill is 0 instead of a division, yet the text still counts 2 s and the ace is not
    // ready.
    const Case cases[] = {
        {0.2f, 10, "1", 0.02f, false},
        {3, 10, "3", 0.3f, false},
        {9.5f, 10, "10", 0.95f, false},
        {0, 10, "", 0, true},
        // A cool-down of no length has nothing to fill.
        {2, 0, "2", 0, false},
        {2, -1, "2", 0, false},
    };
    mButton->Init(mHero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        mHero->mAceSkill->mCooldownValue = c.length;
        mHero->mAceSkill->mCooldownTime = c.remaining;
        // Zero time passes, so the remaining time stays exactly what the case set.
        mButton->BattleUpdate(0);
        EXPECT_EQ(Seconds(), c.seconds);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(Shown(mButton->mImageCanUse), c.ready);
        EXPECT_FALSE(Shown(mButton->mDeadObject.Get()));
    }
}

TEST_F(BattleSuperSkillComponentTest, AFallenUnitShowsTheDeadMarkerAndNeverItsHeadAgain) {
    mButton->Init(mHero);
    // The ace is still cooling when the unit falls, so the update after death has a text and a
    // shade to clear.
    mHero->mAceSkill->mCooldownTime = 4;
    mButton->BattleUpdate(0);
    mHero->mIsDead = true;
    mButton->BattleUpdate(0);
    EXPECT_TRUE(Shown(mButton->mDeadObject.Get()));
    EXPECT_TRUE(Shown(mButton->mImageDeadHead));
    EXPECT_FALSE(Shown(mButton->mImageHead));
    EXPECT_FALSE(Shown(mButton->mImageCanUse));
    EXPECT_EQ(Seconds(), "");
    EXPECT_FLOAT_EQ(Fill(), 0);
    // Even were it alive again, the head stays hidden.
    mHero->mIsDead = false;
    // The ace is made ready too, so neither death nor a cool-down is left as a reason to hide the
    // head. Hiding it at death is final for this button.
    mHero->mAceSkill->mCooldownTime = 0;
    mButton->BattleUpdate(0);
    EXPECT_FALSE(Shown(mButton->mImageHead));
}

TEST_F(BattleSuperSkillComponentTest, AButtonWithoutALiveBoundUnitChangesNothing) {
    // The "x" is a marker: an update that wrote the text at all would replace it, even with an
    // empty string.
    mButton->mTextCoolDown->text = "x";
    mButton->BattleUpdate(0);
    EXPECT_EQ(Seconds(), "x");
    mButton->Init(mHero);
    // The unit is inactive as well as dead. The inactive check has to win, otherwise the dead
    // marker would appear.
    mHero->mIsActive = false;
    mHero->mIsDead = true;
    mButton->BattleUpdate(0);
    EXPECT_EQ(Seconds(), "x");
    EXPECT_FALSE(Shown(mButton->mDeadObject.Get()));
}

TEST_F(BattleSuperSkillComponentTest, APressUsesAReadyAceAndDoesNothingWhileItCoolsDown) {
    mButton->Init(mHero);
    Step();  // the button on screen
    BattleSkillData& ace = *mHero->mAceSkill;
    // The smallest useful remainder: the shade is nearly gone, but a press must still be refused.
    // An accepted press would reset the time to 10 and play the sound.
    ace.mCooldownTime = 0.2f;
    mButton->BattleUpdate(0);
    EXPECT_EQ(Seconds(), "1");
    EXPECT_FLOAT_EQ(Fill(), 0.02f);
    ASSERT_TRUE(ui.Press(mRoot, "Press"));
    EXPECT_FLOAT_EQ(ace.mCooldownTime, 0.2f);
    EXPECT_EQ(Played(BattleUnitObjectData::kSuperSkillSound), 0);

    ace.mCooldownTime = 0;
    mButton->BattleUpdate(0);
    EXPECT_TRUE(Shown(mButton->mImageCanUse));
    ASSERT_TRUE(ui.Press(mRoot, "Press"));
    // The accepted press starts the full 10 s of the asset's ColdTime, with no update needed in
    // between.
    EXPECT_FLOAT_EQ(ace.mCooldownTime, 10);
    EXPECT_EQ(Played(BattleUnitObjectData::kSuperSkillSound), 1);
    // The button's picture catches up only here: the press changed the skill, and the update turns
    // that into "10" and hides the ready mark.
    mButton->BattleUpdate(0);
    EXPECT_EQ(Seconds(), "10");
    EXPECT_FALSE(Shown(mButton->mImageCanUse));
}

}  // namespace
