/*
 * Checks that the shipped mantis skeleton, body-part table and sprites fit together. The fixture
 * opens the shipped skeleton data, and tests that change attachments build their own Skeleton on
 * it. Attachment names are put together from a slot name and a suffix, then followed to regions
 * and sprite files. The last test loads battle sprites through the resource manager and looks up
 * the files they resolve to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ResourceManager.h"
#include "support/EngineTest.h"
#include "support/ShippedMantisSkeleton.h"
#include "tables/StaticDataInterface.h"

namespace {

// The skeleton slots of each body part, by MantisBodyParts position; wings take the body rows.
struct PartSlots {
    int position;
    std::vector<std::string> slots;
};

// Position 3 appears twice, once for the body slots and once for the wings. The wings have to stay
// last, because the wing bud test takes them with back().
const std::vector<PartSlots> kPartSlots = {
    {1, {"tou", "chujiao1", "chujiao2"}},
    {2, {"qianbi1", "qianbi2", "qianbi3", "qianbi4", "dao1", "dao2"}},
    {3,
     {"qiantui1", "qiantui2", "qiantui3", "qiantui4", "qiantui5", "qianjiao1", "qianjiao2", "houtui1",
      "houtui2", "houtui3", "houtui4", "houtui5", "houjiao1", "houjiao2", "shenti", "weiba"}},
    {3, {"chibang1", "chibang2", "chibang3", "chibang4"}},
};

// The shipped mantis skeleton, the shipped asset catalogue and body-part table.
class MantisSkeletonContentTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mData = testing_support::OpenShippedMantisSkeleton();
        ASSERT_TRUE(mData);
    }
    std::shared_ptr<const engine::SkeletonData> mData;
};

TEST_F(MantisSkeletonContentTest, EveryBodyPartHasItsAttachmentOnEverySlotOfItsPart) {
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_FALSE(StaticDataInterface::MantisBodyParts.GetAllData().empty());
    engine::Skeleton skeleton(mData);
    for (const PartSlots& part : kPartSlots) {
        for (const std::string& slot : part.slots) {
            ASSERT_GE(mData->FindSlot(slot), 0) << slot;
            for (const auto& [id, row] : StaticDataInterface::MantisBodyParts.GetAllData()) {
                if (row.Position != part.position) continue;
                // The suffix comes from the row's Mod, so a Mod of 2 needs tou_2 on the slot tou.
                EXPECT_TRUE(skeleton.SetAttachment(slot, slot + "_" + row.Mod)) << slot << " " << id;
            }
        }
    }
}

TEST_F(MantisSkeletonContentTest, WingBudsAndShadows) {
    engine::Skeleton skeleton(mData);
    for (const std::string& slot : kPartSlots.back().slots) {
        EXPECT_TRUE(skeleton.SetAttachment(slot, slot + "_0")) << slot;
        // Reads the name back, so a call that returns true without switching the slot is noticed.
        EXPECT_EQ(skeleton.GetAttachment(slot), slot + "_0");
    }
    for (const char* shadow : {"yingzi_2", "yingzi_3"}) EXPECT_TRUE(skeleton.SetAttachment("yingzi", shadow));
}

TEST_F(MantisSkeletonContentTest, EveryAttachmentShowsAShippedSprite) {
    for (const engine::SlotData& slot : mData->slots) {
        for (const std::string& attachment : slot.attachments) {
            const engine::RegionData* region = mData->FindRegion(attachment);
            ASSERT_TRUE(region) << attachment;
            EXPECT_TRUE(engine::AssetCatalogue::Instance().Contains(region->sprite)) << region->sprite;
        }
    }
    for (const char* animation : {"idle", "move", "attack", "dead"})
        EXPECT_TRUE(mData->FindAnimation(animation));
}

TEST_F(MantisSkeletonContentTest, BattleSpritesResolveThroughTheirAtlases) {
    // LoadSprite is called statically, so the manager has to exist in the scene before the first
    // load.
    engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
    std::vector<std::string> keys = {"Scene/BattleScene/Image/tiao_pic_8.png",
                                     "Scene/BattleScene/Image/tiao_pic_1.png"};
    for (int level = 1; level <= 5; ++level) {
        keys.push_back("Common/ImageRes/TalentTag/race_tianfu_colour_" + std::to_string(level) + ".png");
    }
    // Sized before the loads start, since each callback writes to its own index. A failed load
    // leaves its string empty.
    std::vector<std::string> files(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        ResourceManager::LoadSprite(keys[i], [&files, i](ResourceManager::SpritePtr sprite) {
            if (sprite) files[i] = sprite->key;
        });
    }
    // The callbacks may arrive later, so the results are read after these steps; files has to
    // outlive them because it is captured by reference.
    Step(3);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Contains(files[i])) << keys[i] << " -> " << files[i];
    }
}

}  // namespace
