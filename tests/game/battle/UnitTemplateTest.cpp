/*
 * Checks the shipped unit templates against what the battle code looks up on them. The fixture
 * opens the asset catalogue and registers the game's components, after which each template is
 * instantiated, inspected through its BattleUnitConfig, animated for two short steps and
 * destroyed. A second test goes from the mantis config to its skeleton and tries the wing
 * attachments.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "battle/units/BattleUnitConfig.h"
#include "battle/units/UnitCanvasComponent.h"
#include "boot/GameScenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// One template for the normal mantises and one per Mod of the hero and enemy tables.
const char* const kTemplates[] = {"Mantis",      "Hero_H1001",  "Hero_H1002",  "Hero_H1003",
                                  "Hero_H1004",  "Hero_H1005",  "Hero_H1006",  "Hero_H1007",
                                  "Enemy_Boss1", "Enemy_Boss2", "Enemy_Boss3", "Enemy_DuelBoss1"};

class UnitTemplateTest : public testing_support::EngineTest {
  protected:
    // The base set-up runs first, and both the catalogue and the registration have to be in place
    // before a test instantiates a template.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
    }
};

TEST_F(UnitTemplateTest, EveryUnitTemplateCarriesWhatItsViewReads) {
    for (const char* name : kTemplates) {
        SCOPED_TRACE(name);
        // The name is turned into a key, so Mantis becomes Common/Battle/Prefab/Mantis.prefab.
        const engine::Template::Result r =
            engine::Template::Instantiate(std::string("Common/Battle/Prefab/") + name + ".prefab", nullptr);
        // A failed ASSERT leaves the whole test, so later templates go unchecked; it is used where
        // the following lines dereference the result.
        ASSERT_NE(r.root, nullptr);
        EXPECT_TRUE(r.errors.empty());
        const BattleUnitConfig* config = r.root->GetComponent<BattleUnitConfig>();
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(config->mHpBarObject && config->mHpBarValue1 && config->mHpBarValue2 &&
                    config->mHpBarObjectCanvasGroup);
        EXPECT_TRUE(config->mTalkObject && config->mTalkObjectCanvasGroup && config->mTextTalk);
        EXPECT_TRUE(config->mBreedMantisComponent && config->mBattlePositionControllComponent);
        ASSERT_TRUE(config->mUnitCanvasComponent);
        const UnitCanvasComponent& canvas = *config->mUnitCanvasComponent;
        ASSERT_GE(canvas.mSkillEffectObject.size(), 3u);
        for (const auto& item : canvas.mSkillEffectObject) {
            ASSERT_TRUE(item);
            // The CanvasGroup has to sit on the item itself, while the text and image may sit on a
            // child.
            EXPECT_NE(item->GetComponent<engine::CanvasGroup>(), nullptr);
            EXPECT_NE(item->GetComponentInChildren<engine::Text>(true), nullptr);
            EXPECT_NE(item->GetComponentInChildren<engine::Image>(true), nullptr);
        }
        EXPECT_TRUE(canvas.mCanvasGroupStatusObject);
        EXPECT_EQ(canvas.mSkeletonGraphicExpressionList.size(), 5u);  // TALK to BREED
        EXPECT_NE(r.root->GetComponent<engine::BoxCollider2D>(), nullptr);
        EXPECT_NE(r.root->GetComponentInChildren<engine::Renderer>(true), nullptr);
        engine::Animator* animator = r.root->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        animator->SetBool("Moving", true);
        animator->StepAnimation(0.02f);
        EXPECT_EQ(animator->CurrentStateName(), "Move");
        // Moving is still true here, so the Dead trigger has to win over the running Move state
        // within one step.
        animator->SetTrigger("Dead");
        animator->StepAnimation(0.02f);
        EXPECT_EQ(animator->CurrentStateName(), "Dead");
        // Each instance is removed before the next template is made, so they don't pile up in the
        // scene.
        engine::World::Instance().Destroy(r.root);
    }
}

TEST_F(UnitTemplateTest, MantisSkeletonNamesEveryAttachmentSlotUnderscoreKey) {
    const engine::Template::Result r =
        engine::Template::Instantiate("Common/Battle/Prefab/Mantis.prefab", nullptr);
    ASSERT_NE(r.root, nullptr);
    const BattleUnitConfig* config = r.root->GetComponent<BattleUnitConfig>();
    ASSERT_TRUE(config && config->mSkeletonMecanim);
    engine::Skeleton& skeleton = config->mSkeletonMecanim->GetSkeleton();
    // The attachment name is the slot name plus _0, so chibang1 has to offer chibang1_0.
    for (const char* slot : {"chibang1", "chibang2", "chibang3", "chibang4"})
        EXPECT_TRUE(skeleton.SetAttachment(slot, std::string(slot) + "_0")) << slot;
}

}  // namespace
