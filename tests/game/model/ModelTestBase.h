/*
 * Gives the model tests a small, known world: static tables with a handful of rows, a clock
 * component, and a record of received messages. SetUp fills the tables, adds the clock and steps
 * the world once. The static row helpers write straight into StaticDataInterface, so a derived
 * fixture or a single test can add or replace rows afterwards. Restart puts back only the rows of
 * FillTables, so a test that restarts must add its own gates, caps and upgrades again.
 */
#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageManager.h"
#include "model/UserModel.h"
#include "services/WorldTimeManager.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

// Small design tables for the player model, a trusted world clock, and a journal of bus routes.
class ModelTestBase : public testing_support::EngineTest, public IMessageHandler {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FillTables();
        mTime =
            engine::World::Instance().GetActiveScene().CreateObject("Time")->AddComponent<WorldTimeManager>();
        Step();
    }

    void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
        // Keeps messages in order of arrival, repeats included, with a copy of the payload that
        // outlives the call.
        mRoutes.emplace_back(route, msg);
    }
    // A route has to be listened to before the action under test, or RouteCount stays at 0 for it.
    void Listen(const std::string& route) { MessageManager::Instance().AddListener(route, this); }
    int RouteCount(const std::string& route) const {
        int n = 0;
        for (const auto& [r, msg] : mRoutes) n += r == route;
        return n;
    }

    static void Config(const std::string& key, const std::string& value) {
        // A second call with the same key replaces the row, so a test can override a value set by
        // FillTables.
        StaticDataInterface::Configs.EditRows([&](auto& rows) {
            rows.insert_or_assign(key, Static_Config_t{key, value, ""});
        });
    }
    static void Species(const std::string& id, int quality, const std::string& talents = "",
                        const std::string& talentLevels = "") {
        // The whole row is replaced, so a column not given here falls back to its default.
        Static_MantisType_t row;
        row.Id = id;
        row.Quality = quality;
        row.UniqueTalent = talents;
        row.UniqueTalentLevel = talentLevels;
        StaticDataInterface::MantisType.mDatas.insert_or_assign(id, row);
    }
    static void Quality(int quality, int aptitudeMin) {
        Static_Quality_t row;
        row.Quality = quality;
        row.LastAptitudeMin = aptitudeMin;
        StaticDataInterface::Quality.mDatas.insert_or_assign(quality, row);
    }
    static void Task(const std::string& id, TaskKind kind) {
        Static_Task_t row;
        row.ID = id;
        row.TaskKind = static_cast<int>(kind);
        StaticDataInterface::Task.mDatas.insert_or_assign(id, row);
    }
    static void RoundReward(const std::string& id, int round) {
        Static_SevenDayTaskReward_t row;
        row.Id = id;
        row.Round = round;
        StaticDataInterface::SevenDayTaskReward.mDatas.insert_or_assign(id, row);
    }
    // Opens the gate once the current chapter is above `chapter`.
    static void Gate(const std::string& key, int chapter) {
        StaticDataInterface::Unlock.EditRows([&](auto& rows) {
            // The threshold is stored as text: chapter 0 is written as "0".
            rows.insert_or_assign(key, Static_Unlock_t{key, 1, std::to_string(chapter), ""});
        });
    }
    static void Upgrade(StrengthType type, int level, float value) {
        Static_StrengthenLevel_t row;
        row.Id = static_cast<int>(type);
        row.Level = level;
        row.ATRValue = value;
        // This table is a list without keys. Adding the same type and level twice leaves two rows
        // instead of replacing the first.
        StaticDataInterface::StrengthenLevel.EditRows([&](auto& rows) { rows.push_back(row); });
    }
    static void IdleCap(int seconds) {
        // The fixed key means that a later call replaces the earlier cap.
        StaticDataInterface::PublicAttribute.mDatas.insert_or_assign(
            20901, Static_PublicAttribute_t{20901, "", seconds});
    }

    static void FillTables() {
        Config("StartGold", "500");
        Config("StartStatueIDs", "Shard_1_1;Shard_2_1");
        Config("StartGameLevelID", "1");
        Config("StartMantis1", "M1");
        Config("StartMantis2", "M2");
        Config("MaxHunger", "100");
        Config("EventPointMax", "5");
        Config("EventPointCD", "60");
        Config("EventTriggerCD", "300");
        Config("EventMaxCount", "3");
        Config("ButterflyOutputTime", "120");
        Config("CardDrawMaxCount", "10");
        Config("CardDrawCDTime", "100");
        Species("M1", 100, "T1;TX", "2;1");
        // The species use qualities 100, 101 and 103, the same three that get a quality row below;
        // 102 has none.
        Species("M2", 101);
        Species("M3", 103);
        Quality(100, 10);
        Quality(101, 12);
        Quality(103, 20);
        // Only T1 gets a talent row, so M1's list "T1;TX" also names a talent that the table
        // lacks.
        Static_Talent_t talent;
        talent.ID = "T1";
        StaticDataInterface::Talent.mDatas.insert_or_assign("T1", talent);
        Task("Ach_1", TaskKind::Achievement);
        Task("Ach_2", TaskKind::Achievement);
        Task("Challenge_1_101", TaskKind::Challenge);
        Task("Challenge_1_201", TaskKind::Challenge);
        Task("Challenge_2_101", TaskKind::Challenge);
        // R1 and R2 share round 1, while R3 is alone in round 2.
        RoundReward("R1", 1);
        RoundReward("R2", 1);
        RoundReward("R3", 2);
        // The three Hp levels all carry the value 0, so going up a level changes no amount.
        Upgrade(StrengthType::Hp, 0, 0);
        Upgrade(StrengthType::Hp, 1, 0);
        Upgrade(StrengthType::Hp, 2, 0);
    }

    // The start guide group of an empty guide table.
    static constexpr int kStartGuideGroup = 999;

    // As after a restart of the game: every singleton and the tables fresh, the data folder kept.
    void Restart() {
        // Pending writes must reach the folder before the reset, because the folder is all that
        // carries over.
        WaitForFiles();
        engine::ResetAll();
        // The folder and the tables are set after ResetAll, so that the reset cannot undo them.
        engine::DataFolder::SetOverride(mDataDir);
        FillTables();
    }

    static void FinishStartGuide(UserModel& model) {
        model.mFinishedGuideGroupList.push_back(kStartGuideGroup);
    }
    static void WaitForFiles() { engine::FileWriter::Instance().Flush(); }

    // Set by SetUp and not owned here. It must not be used once its game object has been
    // destroyed.
    WorldTimeManager* mTime = nullptr;
    std::vector<std::pair<std::string, std::any>> mRoutes;
};
