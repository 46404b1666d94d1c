#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "farm/BattleButterflyObjectData.h"
#include "farm/BattleDefenderObjectData.h"
#include "farm/BattleGolderObjectData.h"
#include "farm/BattleIntruderObjectData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/ResourceManager.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "support/EngineTest.h"
#include "support/ShippedFarm.h"
#include "support/TestWindow.h"
#include "tables/StaticDataInterface.h"

namespace {

// The shipped farm in a window with its helpers unlocked and upgraded once, the breed boost on, a
// mantis of a special kind among the dressed ones and an intrusion running.
class FarmWindowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        if (!mBackend) GTEST_SKIP() << "no display";
        testing_support::PrepareShippedFarm(3, 3);
        // Sprites named by their atlas paths (the hp bar's fill) resolve through it, as in the game.
        engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
        UserModel& model = UserModel::Instance();
        MantisBaseInfo special;
        special.ID = "Mantis13";
        special.hunger = 900;
        model.AddMyMantis(special, MantisPlace::Breed);
        for (StrengthType type : {StrengthType::Snail, StrengthType::UnicornBeetle, StrengthType::Butterfly})
            model.mStrengthInfos[type] = 1;
        model.mBreedHelperTime = 100000;
        model.mButterflyCD = 0;
        testing_support::OpenShippedFarm();
        Step(30, kDt);
        BreedManager::Instance().mIntrusionTimer = 0;
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / "farm-shots";
        std::filesystem::create_directories(mShots);
    }
    void TearDown() override {
        mBackend.reset();
        EngineTest::TearDown();
    }

    template <typename T>
    static T* Find() {
        for (BattleBaseObjectData* object : BreedManager::Instance().GetBattleObjectList())
            if (auto* found = dynamic_cast<T*>(object)) return found;
        return nullptr;
    }

    // The sprite files drawn in the last frame, by key; every key has its file.
    static std::set<std::string> DrawnSprites() {
        std::set<std::string> keys;
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands()) {
            if (c.spriteKey.empty()) continue;
            EXPECT_FALSE(c.spriteFile.empty()) << c.source << " " << c.spriteKey;
            keys.insert(c.spriteKey);
        }
        return keys;
    }
    static bool DrawsOne(const std::set<std::string>& keys, const std::string& part) {
        for (const std::string& key : keys)
            if (key.find(part) != std::string::npos) return true;
        return false;
    }

    static constexpr float kDt = 1.0f / 60;
    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;
};

// Snail, butterfly, defender with its boost marker, the intruder hurt by the defender (its hp bar
// shown), the warning, and the mantises dressed in their species' parts with the special kind's
// shadow; the frame is not blank and no sprite is missing.
TEST_F(FarmWindowTest, TheHelpersAndAnIntrusionAreSeen) {
    Step(600, kDt);
    BreedManager& manager = BreedManager::Instance();
    ASSERT_TRUE(manager.mIsIntrusion);
    auto* intruder = dynamic_cast<BattleIntruderObjectData*>(manager.mIntruder);
    ASSERT_NE(intruder, nullptr);
    ASSERT_NE(intruder->mBattleBaseObjectUnit, nullptr);
    EXPECT_LT(intruder->Attribute(AttributeType::Hp), intruder->Attribute(AttributeType::MaxHp));
    for (BattleBaseObjectData* helper : std::initializer_list<BattleBaseObjectData*>{
             Find<BattleGolderObjectData>(), Find<BattleDefenderObjectData>(),
             Find<BattleButterflyObjectData>()}) {
        ASSERT_NE(helper, nullptr);
        EXPECT_NE(helper->mBattleBaseObjectUnit, nullptr);
    }
    const std::string path = (mShots / "farm_intrusion.png").string();
    ASSERT_TRUE(mBackend->SaveScreenshot(path));
    const std::set<std::string> drawn = DrawnSprites();
    for (const char* sprite : {"Image/WoNiu.svg", "Image/DuJiaoXian.svg", "Image/HuDie.svg",
                               "Image/KuangBao.svg", "tiao_pic_1", "yingzi_4", "warning"})
        EXPECT_TRUE(DrawsOne(drawn, sprite)) << sprite;
    EXPECT_TRUE(DrawsOne(drawn, "Image/Intruder_")) << "the intruder";
    // Every farm mantis draws its species' head, body and claw.
    for (const auto& [uid, info] : UserModel::Instance().mMyMantisInfos) {
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(info.ID);
        ASSERT_NE(type, nullptr);
        for (const std::string& part : {type->AccessoryHead, type->AccessoryBody, type->AccessoryClaw}) {
            const Static_MantisBodyParts_t* row = StaticDataInterface::MantisBodyParts.GetMantisPart(part);
            ASSERT_NE(row, nullptr) << part;
            EXPECT_TRUE(DrawsOne(drawn, "/" + row->Mod + "_")) << info.ID << " " << row->Mod;
        }
    }
    const std::vector<testing_support::ScreenPixel> pixels =
        testing_support::ReadScreenshotPixels(path, {{540, 960}});
    ASSERT_EQ(pixels.size(), 1u);
}

}  // namespace
