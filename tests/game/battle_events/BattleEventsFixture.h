#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../battle_skills/RecordingBattleWorld.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/AudioManager.h"
#include "framework/ResourceManager.h"
#include "model/BattleMantisInfo.h"
#include "skill_assets/SkillDataObject.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"

// A battle world whose game-over and auto-fight flags the test sets, recording the effects asked for.
class EventsBattleWorld : public RecordingBattleWorld {
  public:
    bool IsGameOver() const override { return mGameOver; }
    bool IsAutoFight() const override { return mAutoFight; }

    bool mGameOver = false;
    bool mAutoFight = false;
};

// A chapter battle of its own (the fake world, seeded), the shipped catalogue and tables, the
// resource cache the battle opening fills, and recorded sounds.
class BattleEventsFixture : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleSkillsRegistration::Register();
        mAudio = new engine::RecordingAudio();
        engine::Audio::Install(std::unique_ptr<engine::Audio>(mAudio));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        testing_support::UseShippedTables();
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Resources")->AddComponent<ResourceManager>();
        scene.CreateObject("Audio")->AddComponent<AudioManager>();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
    }
    void TearDown() override {
        BattleWorld::UnbindAll();
        EngineTest::TearDown();
    }

    // Caches a skill asset as the battle opening's preload would.
    static void PutSkill(const std::string& id, const std::string& json) {
        ResourceManager::Instance()->SaveResourceItem(
            "Assets/Game/" + Vorn::Combat::SkillDataObject::AssetPath(id),
            std::make_shared<const std::string>(json));
    }
    // A hero of the player with a lock-on target in front of it.
    BattleUnitObjectData* Hero(const std::string& heroId) {
        BattleUnitObjectData* unit = mWorld.AddUnit(BattleObjectCampType::PLAYER, {0, -2, 0});
        auto info = std::make_shared<BattleMantisInfo>();
        info->isHero = true;
        info->ID = heroId;
        unit->mBattleMantisInfo = info;
        unit->mCurLockOnTarget = mWorld.AddUnit(BattleObjectCampType::ENEMY, {0, 2, 0});
        return unit;
    }
    int Played(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : mAudio->SoundsPlayed()) n += s == sound;
        return n;
    }

    // A skill asset on the generic template: it runs as a plain skill use.
    static std::string SkillJson(const std::string& id, const std::string& rules) {
        return R"({"Id": ")" + id + R"(", "Name": "技能)" + id + R"(", )" + rules +
               R"(, "SkillTemplateConfig": {"class": "SkillConfig_Common"}})";
    }

    EventsBattleWorld mWorld;
    engine::RecordingAudio* mAudio = nullptr;
};
