#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/assets/AssetCatalogue.h"
#include "game/battle/SkillAssets.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "skill_assets/SkillConfig_NormalAttack.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/FrameworkAssetReader.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

class BaseAttackCooldownTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::UseShippedTables();
        mAssets.emplace();
        for (const auto& entry : std::filesystem::directory_iterator(MANTIS_ASSET_DIR "/Common/Data/Skill")) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string name = entry.path().stem().string();  // Skill_<id>
            mAssets->Put(name.substr(6), text.str());
        }
        BattleManager::Instance().Init();
    }
    // Every fighter the campaign can set up: each level's enemies, and a new game owning every
    // species and every hero.
    static std::vector<BattleMantisInfo> EveryFighter() {
        std::vector<BattleMantisInfo> fighters;
        for (const auto& [id, level] : StaticDataInterface::Chapter.mDatas)
            for (BattleMantisInfo& enemy : GameFunction::GetChapterEnemyBattleData(id))
                fighters.push_back(enemy);
        UserModel& model = UserModel::Instance();
        model.Init();
        for (const auto& [id, species] : StaticDataInterface::MantisType.GetAllData())
            ApiHelper::AddMyMantisByReward(id, MantisPlace::Breed);
        for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas) model.AddHeroMantis(id);
        for (BattleMantisInfo& own : GameFunction::GetMyMantisBattleDataByChapter()) fighters.push_back(own);
        return fighters;
    }

    std::optional<SkillAssets> mAssets;
};

// Attack speeds are on the scale where 50 is neutral, so a shipped base attack cools down for its
// ColdTime scaled by the unit's speed.
TEST_F(BaseAttackCooldownTest, EveryShippedUnitAttacksEveryHalfSecondToThreeSeconds) {
    const std::vector<BattleMantisInfo> fighters = EveryFighter();
    ASSERT_GT(fighters.size(), 20u);
    for (const BattleMantisInfo& fighter : fighters) {
        SCOPED_TRACE(fighter.ID + " " + fighter.name + " " + fighter.baseAttack);
        BattleUnitObjectData* unit = BattleManager::Instance().CreateEnemyData();
        unit->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(fighter), true);
        ASSERT_NE(unit->mBaseAttackSkill, nullptr);
        const float cooldown = unit->mBaseAttackSkill->GetCurCooldownValue();
        EXPECT_GE(cooldown, 0.5f);
        EXPECT_LE(cooldown, 3.0f);
    }
}

// Every shipped melee asset loads as a melee template whose hit test comes before its stage ends, so
// every use can land.
TEST_F(BaseAttackCooldownTest, EveryShippedMeleeAssetCanLandItsBlow) {
    // The folder also holds the combat framework's skills, which read their buffs from the index.
    engine::AssetCatalogue catalogue;
    ASSERT_TRUE(catalogue.Open(MANTIS_ASSET_DIR));
    Vorn::Combat::FrameworkAssetReader::ReadFrom(&catalogue);
    int melee = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MANTIS_ASSET_DIR "/Common/Data/Skill")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<Vorn::Combat::SkillDataObject> asset;
        ASSERT_NO_THROW(asset = Vorn::Combat::SkillDataObject::Load(entry.path().string(), text.str()));
        EXPECT_EQ("Skill_" + asset->Id, entry.path().stem().string());
        const auto* config = dynamic_cast<const SkillConfig_NormalAttack*>(asset->SkillTemplateConfig.get());
        if (!config) continue;
        ++melee;
        EXPECT_LT(config->mDamageCheckTime, config->mNeedTime);
        EXPECT_GT(config->mDefaultDamageRate, 0);
        EXPECT_GT(asset->ColdTime, 0);
    }
    Vorn::Combat::FrameworkAssetReader::ReadFrom(nullptr);
    EXPECT_GE(melee, 6);
}

}  // namespace
