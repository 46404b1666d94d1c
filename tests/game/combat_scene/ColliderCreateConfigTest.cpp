/*
 * Checks how collider and create settings are read from JSON: defaults for absent fields, given
 * values, and refusal of bad input. SetUp builds a small asset folder with one buff and points the
 * static FrameworkAssetReader at its catalogue, so a buff named in a setting can be looked up.
 * Each test passes JSON text to Collider or Create, which both go through ReadAs, and examines the
 * returned struct or expects a SkillAssetError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/ColliderConfig.h"
#include "skill_assets/combat/CreateConfig.h"
#include "skill_assets/combat/FrameworkAssetReader.h"
#include "support/EngineTest.h"

namespace {

using Vorn::Combat::ActionExcutionReason;
using Vorn::Combat::ColliderConfig;
using Vorn::Combat::CreateConfig;
using Vorn::Combat::FrameworkAssetReader;
using Vorn::Combat::SkillAssetError;
using Vorn::Combat::SkillAssetReader;

// Reads the settings from a scratch asset folder holding one buff, the way the validator reads.
class ColliderCreateConfigTest : public testing_support::EngineTest {
  protected:
    // Serves as file path below the asset root, as catalogue key and as the reference inside the
    // JSON, so the three have to stay the same.
    static constexpr const char* kBuffKey = "Common/Data/Buff/Buff_Collider.asset";

    void SetUp() override {
        EngineTest::SetUp();
        const std::filesystem::path root = std::filesystem::path(mDataDir) / "assets";
        std::filesystem::create_directories((root / kBuffKey).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the catalogue opens the folder. The same holds for the buff file.
        std::ofstream(root / "AssetIndex.json") << R"({"assets": []})";
        std::ofstream(root / kBuffKey) << R"({"Id": "41", "Name": "毒雾"})";
        ASSERT_TRUE(mCatalogue.Open(root.string()));
        // The index file lists no assets, so the buff becomes known through this call, which has
        // to follow Open.
        mCatalogue.Add({kBuffKey, kBuffKey, {}});
        FrameworkAssetReader::ReadFrom(&mCatalogue);
    }
    void TearDown() override {
        // The reader holds a pointer to mCatalogue, a member of this fixture. It is taken back
        // here so that no later test reads through a catalogue that is gone.
        FrameworkAssetReader::ReadFrom(nullptr);
        EngineTest::TearDown();
    }
    // Parses the text, lets the given function fill a default-built Config and then closes the
    // reader. Fields the text leaves out keep the values the struct starts with. Errors are not
    // caught here, so a test can expect them from Collider or Create.
    template <typename Config, typename Read>
    static Config ReadAs(const std::string& text, Read read) {
        const nlohmann::json object = nlohmann::json::parse(text);
        SkillAssetReader reader(object, "Skill_Collider.asset");
        Config config;
        read(reader, config);
        // Has to come after the read, once the function has taken the fields it knows.
        reader.Finish();
        return config;
    }
    static ColliderConfig Collider(const std::string& text) {
        return ReadAs<ColliderConfig>(text, &FrameworkAssetReader::ReadColliderConfig);
    }
    static CreateConfig Create(const std::string& text) {
        return ReadAs<CreateConfig>(text, &FrameworkAssetReader::ReadCreateConfig);
    }

    engine::AssetCatalogue mCatalogue;
};

TEST_F(ColliderCreateConfigTest, AColliderKeepsItsDefaultsAndTakesGivenValues) {
    const ColliderConfig defaults = Collider("{}");
    EXPECT_FALSE(defaults.mColliderEffect.Enable);
    EXPECT_EQ(defaults.mColliderEffect.Scale, 1);
    EXPECT_TRUE(defaults.mAttackedUnitEffect.IsAutoDestory);
    EXPECT_EQ(defaults.mAttackedUnitEffect.AutoDestoryTime, 2);
    EXPECT_EQ(defaults.mBuffData, nullptr);
    // The enter and exit events share the same defaults, so both are checked through pointers in
    // one loop.
    for (const auto* eventData : {&defaults.mEventDataEnter, &defaults.mEventDataExit}) {
        EXPECT_EQ(eventData->mReason, ActionExcutionReason::SkillRelease);
        EXPECT_EQ(eventData->EventExecType, Vorn::Combat::EventExecType::Now);
        EXPECT_TRUE(eventData->ActionList.empty());
    }

    // The raw string is broken up to splice in kBuffKey, because a constant cannot be named inside
    // it. Numbers such as 2.5 and 0.5 are exact in binary, so plain equality works on the floats.
    const ColliderConfig given = Collider(std::string(R"({
        "mColliderEffect": {"Enable": true, "Scale": 2.5, "ViewPointType": "Foot"},
        "mBuffData": ")") + kBuffKey + R"(",
        "mAttackedUnitEffect": {"AutoDestoryTime": 0.5, "EffectDirection": "Backward"},
        "mEventDataEnter": {"EventExecType": "DelayTime"},
        "mEventDataExit": {"IsEventTrigger": true, "mReason": "Buff"}})");
    EXPECT_TRUE(given.mColliderEffect.Enable);
    EXPECT_EQ(given.mColliderEffect.Scale, 2.5f);
    EXPECT_EQ(given.mColliderEffect.ViewPointType, Vorn::Combat::ViewPointType::Foot);
    // An assertion that stops the test, as the next line goes through the pointer.
    ASSERT_NE(given.mBuffData, nullptr);
    EXPECT_EQ(given.mBuffData->Id, "41");
    EXPECT_EQ(given.mAttackedUnitEffect.AutoDestoryTime, 0.5f);
    EXPECT_EQ(given.mAttackedUnitEffect.EffectDirection, Vorn::Combat::EffectDirectionType::Backward);
    // The event object was given without a reason, so the default stays: a partly filled object
    // does not lose its other defaults.
    EXPECT_EQ(given.mEventDataEnter.mReason, ActionExcutionReason::SkillRelease);
    EXPECT_EQ(given.mEventDataEnter.EventExecType, Vorn::Combat::EventExecType::DelayTime);
    EXPECT_TRUE(given.mEventDataExit.IsEventTrigger);
    EXPECT_EQ(given.mEventDataExit.mReason, ActionExcutionReason::Buff);
}

TEST_F(ColliderCreateConfigTest, AColliderBuffMustBeInTheIndexAndItsFieldsKnown) {
    // One fault per case: a buff that the catalogue does not hold, a field the effect does not
    // have, and an Interval event whose interval is 0.
    const char* cases[] = {
        R"({"mBuffData": "Common/Data/Buff/Buff_Nope.asset"})",
        R"({"mColliderEffect": {"Radius": 1}})",
        R"({"mEventDataEnter": {"EventExecType": "Interval", "ExecInterval": 0}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Collider(text), SkillAssetError);
    }
}

TEST_F(ColliderCreateConfigTest, ACreateConfigIsAllZeroUnlessGiven) {
    const CreateConfig defaults = Create("{}");
    EXPECT_EQ(defaults.mOffsetAngel, 0);
    EXPECT_EQ(defaults.mOffset, engine::Vector3(0, 0, 0));
    EXPECT_EQ(defaults.mDelayTime, 0);

    const CreateConfig given = Create(R"({"mOffsetAngel": 45, "mOffset": [1, 2, 3], "mDelayTime": 0.25})");
    EXPECT_EQ(given.mOffsetAngel, 45);
    EXPECT_EQ(given.mOffset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(given.mDelayTime, 0.25f);
    // An offset needs all three numbers; a shorter array is refused and not filled up with zero.
    EXPECT_THROW(Create(R"({"mOffset": [1, 2]})"), SkillAssetError);
}

}  // namespace
