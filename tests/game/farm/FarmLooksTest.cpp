#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetCatalogue.h"
#include "support/ShippedMantisSkeleton.h"

namespace {

std::shared_ptr<const engine::AnimatorControllerData> ShippedController(const std::string& key) {
    const auto file = engine::AssetCatalogue::Instance().PathOf(key);
    EXPECT_TRUE(file) << key;
    if (!file) return nullptr;
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::AnimatorControllerData::Parse(text.str());
}

// Every look the farm asks of a mantis (courting, the flower, four ways of eating grass, hunger,
// being dragged) is a state of the unit animator that plays a skeleton animation of its own, which
// the mantis skeleton has; none borrows a battle animation.
TEST(FarmLooksTest, TheFarmsLooksPlayAnimationsOfTheirOwn) {
    const auto skeleton = testing_support::OpenShippedMantisSkeleton();
    ASSERT_TRUE(skeleton);
    const auto controller = ShippedController("Common/Battle/Prefab/BattleUnit.controller");
    ASSERT_TRUE(controller);
    const std::set<std::string> battle{"idle", "move", "attack", "dead"};
    for (const char* look : {"Love", "ShiFa", "Chi1", "Chi2", "Chi3", "Chi4", "Hunger", "Controlled"}) {
        SCOPED_TRACE(look);
        const auto* state = controller->FindState(look);
        ASSERT_NE(state, nullptr);
        EXPECT_FALSE(battle.contains(state->skeletonAnimation));
        EXPECT_NE(skeleton->FindAnimation(state->skeletonAnimation), nullptr) << state->skeletonAnimation;
        bool entered = false;
        for (const auto& t : controller->transitions)
            entered = entered || (t.to == look && !t.conditions.empty() && t.conditions[0].parameter == look);
        EXPECT_TRUE(entered);
    }
}

// The shadows of the two special kinds are attachments of the mantis skeleton's shadow slot, drawn
// from sprites of their own.
TEST(FarmLooksTest, TheSpecialKindsShadowsAreSkeletonAttachments) {
    const auto skeleton = testing_support::OpenShippedMantisSkeleton();
    ASSERT_TRUE(skeleton);
    ASSERT_GE(skeleton->FindSlot("yingzi"), 0);
    for (const char* shadow : {"yingzi_4", "yingzi_5"}) {
        const engine::RegionData* region = skeleton->FindRegion(shadow);
        ASSERT_NE(region, nullptr) << shadow;
        EXPECT_TRUE(engine::AssetCatalogue::Instance().PathOf(region->sprite)) << region->sprite;
    }
}

// The farm's creatures draw on an animator of their own with the looks their steps switch.
TEST(FarmLooksTest, TheCreaturesAnimatorHasTheirLooks) {
    testing_support::OpenShippedMantisSkeleton();
    const auto controller = ShippedController("Common/Battle/Prefab/FarmCreature.controller");
    ASSERT_TRUE(controller);
    for (const char* look : {"Moving", "Flying", "Attack", "Picking", "Dead"})
        EXPECT_NE(controller->FindState(look), nullptr) << look;
}

}  // namespace
