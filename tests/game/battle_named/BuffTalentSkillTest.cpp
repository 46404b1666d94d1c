/*
 * Runs the shipped talent skills on units in a fake battle world, and compares the numbers in the
 * talents' description texts with those in the skill assets. The running tests go in a fixed
 * order: Holder caches the asset and makes the holder, a teammate and an enemy, the talent's event
 * is fired, and UpdateExecutionList is stepped so that the started execution can act. What they
 * measure is the change in an attribute between a reading taken before the event and one after the
 * steps. The description tests make no units and load the asset straight from its text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/EventComponent.h"
#include "battle/units/TriggerData.h"
#include "game/battle/FakeBattleWorld.h"
#include "game/battle/SkillAssets.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_Common.h"
#include "skill_assets/SkillConfig_CommonBuff.h"
#include "skill_assets/SkillConfig_NormalAttack.h"
#include "skill_assets/SkillDataObject.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

using TalentCamp = BattleObjectCampType;
using TalentEvent = EventTriggerBaseType;

// A file that cannot be opened gives an empty string and no error here, so a wrong id only shows
// once a caller uses the text.
std::string ShippedSkillText(const std::string& id) {
    std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/" + Vorn::Combat::SkillDataObject::AssetPath(id));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The talents whose skills are attribute skills, each with the attribute its first record changes.
struct BuffTalent {
    const char* talent;
    AttributeType attribute;
};
constexpr BuffTalent kBuffTalents[] = {
    {"T1001", AttributeType::Attack},
    {"T1002", AttributeType::MaxHp},
    {"T1003", AttributeType::MoveSpeed},
    {"T1007", AttributeType::CritProbability},
    {"T1008", AttributeType::CommonDamageReduce},
    {"T1010", AttributeType::CommonDamageReduce},
    {"T1011", AttributeType::Attack},
    {"T1012", AttributeType::AttackSpeed},
};

// A player unit holding one shipped talent at a level, beside a teammate and an enemy, in a battle
// of its own; the talent's event is fired as the battle would and the unit's actions run.
class BuffTalentSkillTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleSkillsRegistration::Register();
        testing_support::UseShippedTables();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mAssets.emplace();
    }
    // Health starts full at 1000 of 1000, and the round numbers keep expected results easy to work
    // out: a 20% rise in MaxHp, for example, gives 1200.
    BattleUnitObjectData* Fighter(TalentCamp camp, engine::Vector3 pos) {
        BattleUnitObjectData* unit = mWorld.AddUnit(camp, pos);
        for (auto [type, value] : {std::pair{AttributeType::MaxHp, 1000.0f},
                                   {AttributeType::Hp, 1000.0f},
                                   {AttributeType::Attack, 10.0f},
                                   {AttributeType::MoveSpeed, 2.0f},
                                   {AttributeType::AttackSpeed, 50.0f}})
            unit->SetAttribute(type, value);
        return unit;
    }
    const Static_Talent_t& Row(const std::string& talent) const {
        const Static_Talent_t* row = StaticDataInterface::Talent.GetTalentByID(talent);
        // An unknown id throws with the talent's name in the message, so the test fails there
        // instead of reading through a null row.
        if (!row) throw std::runtime_error("no talent row " + talent);
        return *row;
    }
    // The talent's skill on a new unit, its asset cached from the shipped file.
    BattleSkillData* Holder(const std::string& talent, int level) {
        const std::string& id = Row(talent).SkillConfig;
        // The text has to be in the cache before AddSkillById below asks for the same id.
        mAssets->Put(id, ShippedSkillText(id));
        // Each call adds three new units and points the members at them. A loop over talents
        // therefore measures a holder that carries no buffs from the case before, though the
        // earlier units are not removed from the world here.
        mHolder = Fighter(TalentCamp::PLAYER, {0, 0, 0});
        mMate = Fighter(TalentCamp::PLAYER, {1, 0, 0});
        mEnemy = Fighter(TalentCamp::ENEMY, {0, 2, 0});
        return mHolder->AddSkillById(id, level);
    }
    // Sends the event by the route that fits its type: a hurt goes through the holder's own Onhurt
    // with hurt data from the enemy, a death through a real Dead call, and the others straight to
    // the event component. It relies on the units that Holder made, so Holder must have run first.
    void FireTheTalentsEvent(TalentEvent trigger) {
        if (trigger == TalentEvent::OnHurt) {
            mHolder->Onhurt(*mEnemy->GetBattleHurtData(1, nullptr));
        } else if (trigger == TalentEvent::SelfDead) {
            // It is the teammate who dies, so the holder is still there to run the execution that
            // the event should start.
            mMate->Dead();
        } else {
            TriggerData data;
            // The trigger data is left at its defaults, which means that a skill started this way
            // gets no details of the event.
            mHolder->mEventComponent->TriggerEvent(trigger, data);
        }
    }

    FakeBattleWorld mWorld;
    // Made once the test's scene exists.
    std::optional<SkillAssets> mAssets;
    // The three units are null until Holder is called and are replaced by its next call.
    BattleUnitObjectData* mHolder = nullptr;
    BattleUnitObjectData* mMate = nullptr;
    BattleUnitObjectData* mEnemy = nullptr;
};

TEST_F(BuffTalentSkillTest, EachBuffTalentsSkillFiresOnItsEventAndChangesItsAttribute) {
    for (const BuffTalent& c : kBuffTalents) {
        SCOPED_TRACE(c.talent);
        BattleSkillData* skill = Holder(c.talent, 3);
        ASSERT_TRUE(skill && skill->mSkillData);
        // Read after the skill was added but before the event, so only a change that follows the
        // event can satisfy the comparison below.
        const float before = mHolder->Attribute(c.attribute);
        FireTheTalentsEvent(skill->mSkillData->TriggerType);
        // Exactly one execution is expected: none would mean that the event did not reach the
        // skill, two that it started the skill twice.
        ASSERT_EQ(mHolder->mBattleExecutionList.size(), 1u) << "the skill started";
        // Thirty frames of 1/60 s give the skill half a second to apply its buff.
        for (int frame = 0; frame < 30; ++frame) mHolder->UpdateExecutionList(1.0f / 60);
        EXPECT_GT(mHolder->Attribute(c.attribute), before) << "its effect";
        EXPECT_FALSE(mHolder->mBuffDataList.empty());
    }
}

// The talents whose skills strike or heal on an attack or a hurt, and whose unit their effect shows on.
struct StrikeTalent {
    const char* talent;
    bool healsHolder;  // else it hurts the lock-on target
};
constexpr StrikeTalent kStrikeTalents[] = {
    {"T1004", false},
    {"T1005", true},
    {"T1006", false},
};
// Times the event is fired at most, so a skill at its chance comes up on the seeded draws.
constexpr int kStrikeTries = 60;

TEST_F(BuffTalentSkillTest, EachStrikeTalentsSkillFiresOnItsEventAndTakesEffect) {
    for (const StrikeTalent& c : kStrikeTalents) {
        SCOPED_TRACE(c.talent);
        BattleSkillData* skill = Holder(c.talent, 3);
        ASSERT_TRUE(skill && skill->mSkillData);
        // The strike cases are judged by the enemy's health, so the holder is locked on to that
        // same unit.
        mHolder->mCurLockOnTarget = mEnemy;
        // Half of the 1000 maximum leaves room for a heal to show.
        mHolder->SetAttribute(AttributeType::Hp, 500);
        // Read before the tries, so a heal has to outweigh whatever the holder loses while the
        // event is being fired.
        const float holderBefore = mHolder->Attribute(AttributeType::Hp);
        const float enemyBefore = mEnemy->Attribute(AttributeType::Hp);
        // Stops at the first try that starts an execution, so a skill that comes up early is not
        // started again. If no try succeeds, the assertion after the loop fails.
        for (int i = 0; i < kStrikeTries && mHolder->mBattleExecutionList.empty(); ++i) {
            // The cool-down is cleared before each try, so that time, which does not pass in this
            // loop, cannot hold the skill back.
            skill->mCooldownTime = 0;
            FireTheTalentsEvent(skill->mSkillData->TriggerType);
        }
        ASSERT_FALSE(mHolder->mBattleExecutionList.empty()) << "the skill started";
        for (int frame = 0; frame < 60; ++frame) mHolder->UpdateExecutionList(1.0f / 60);
        if (c.healsHolder) {
            EXPECT_GT(mHolder->Attribute(AttributeType::Hp), holderBefore);
        } else {
            EXPECT_LT(mEnemy->Attribute(AttributeType::Hp), enemyBefore) << "its blow landed";
        }
    }
}

TEST_F(BuffTalentSkillTest, TheHitPointTalentLeavesItsHolderAtFullHealth) {
    Holder("T1002", 5);
    // The event is named outright here instead of being read from the asset, so the test also
    // fails if this talent stops answering to the start of battle.
    FireTheTalentsEvent(TalentEvent::BattleStart);
    for (int frame = 0; frame < 30; ++frame) mHolder->UpdateExecutionList(1.0f / 60);
    // From 1000 the level 5 talent adds 20%, giving 1200. Current health must rise by the same
    // 200; if only the maximum grew, Hp would stay at 1000 and the next check would fail.
    EXPECT_FLOAT_EQ(mHolder->Attribute(AttributeType::MaxHp), 1200);
    EXPECT_FLOAT_EQ(mHolder->Attribute(AttributeType::Hp), 1200);
}

// "{4%/8%/…}" of a Describe text: the level values, percent signs dropped.
std::vector<float> DescribedLevelValues(const std::string& text) {
    const size_t open = text.find('{');
    // With no opening brace the search starts at npos and finds nothing either, so the check below
    // covers a text without braces as well as an unclosed one.
    const size_t close = text.find('}', open);
    if (open == std::string::npos || close == std::string::npos) return {};
    std::vector<float> values;
    std::stringstream list(text.substr(open + 1, close - open - 1));
    // std::stof stops at the first character that is not part of the number, which is what drops
    // the percent sign: "{4%/8%}" is cut to "4%/8%" and gives 4 and 8. An item that does not begin
    // with a number would throw.
    for (std::string item; std::getline(list, item, '/');) values.push_back(std::stof(item));
    return values;
}

TEST_F(BuffTalentSkillTest, TheDescribedValuesAreTheSkillsLevelValues) {
    for (const auto& [id, row] : StaticDataInterface::Talent.mDatas) {
        // Only rows with a skill and a braced list are compared; the test for talents without
        // level values takes the rows with no brace.
        if (row.SkillConfig.empty() || row.Describe.find('{') == std::string::npos) continue;
        SCOPED_TRACE(id);
        const std::shared_ptr<Vorn::Combat::SkillDataObject> asset =
            Vorn::Combat::SkillDataObject::Load(row.SkillConfig, ShippedSkillText(row.SkillConfig));
        const auto* config = dynamic_cast<const SkillConfig_CommonBuff*>(asset->SkillTemplateConfig.get());
        // A braced list is only accepted on a buff skill with at least one record, and it is the
        // first record that the text must describe.
        ASSERT_TRUE(config && !config->mAttributeBuffDataList.empty());
        const AttributeBuffData& record = config->mAttributeBuffDataList.front();
        const std::vector<float> described = DescribedLevelValues(row.Describe);
        ASSERT_EQ(described.size(), 5u) << row.Describe;
        // Level 1 has the base value and each later level adds one step, as a fraction that is
        // scaled to percent. A base of 0.04 with a step of 0.04 gives 100 * (0.04 + 2 * 0.04) = 12
        // at level 3.
        for (int level = 1; level <= 5; ++level)
            EXPECT_NEAR(described[level - 1],
                        100 * (record.mAttributeValue + (level - 1) * record.mLevelChangeValue), 1e-3)
                << "level " << level;
    }
}

// The number before "%" in the first match of the pattern, or -1.
float StatedPercent(const std::string& text, const char* pattern) {
    std::smatch match;
    // Both patterns used here capture only digits and dots, so a match is never negative and -1 is
    // free to mean that nothing was stated.
    if (!std::regex_search(text, match, std::regex(pattern))) return -1;
    return std::stof(match[1].str());
}

// A talent whose skill has no level growth states one value: its chance is the skill's trigger
// chance and its damage the skill's damage rate.
TEST_F(BuffTalentSkillTest, TalentsWithoutLevelValuesStateTheSkillsChanceAndDamage) {
    // Counts the values compared, so the test cannot pass just because the patterns matched
    // nothing. One row can add two, a chance and a damage.
    int stated = 0;
    for (const auto& [id, row] : StaticDataInterface::Talent.mDatas) {
        if (row.SkillConfig.empty() || row.Describe.find('{') != std::string::npos) continue;
        SCOPED_TRACE(id + " " + row.Describe);
        const auto asset =
            Vorn::Combat::SkillDataObject::Load(row.SkillConfig, ShippedSkillText(row.SkillConfig));
        ASSERT_TRUE(asset);
        if (const float chance = StatedPercent(row.Describe, "([0-9.]+)%几率"); chance >= 0) {
            // The asset stores the chance in hundredths of a percent: 3500 there must read as 35
            // in the text.
            EXPECT_FLOAT_EQ(chance, asset->TriggerProbability / 100.0f);
            ++stated;
        }
        const float damage = StatedPercent(row.Describe, "造成([0-9.]+)%攻击");
        if (damage < 0) continue;
        // If the template is neither of the two types below, the rate stays at -1 and the
        // comparison with a stated damage fails.
        float rate = -1;
        if (const auto* common = dynamic_cast<const SkillConfig_Common*>(asset->SkillTemplateConfig.get()))
            rate = common->mDefaultDamageRate;
        if (const auto* melee =
                dynamic_cast<const SkillConfig_NormalAttack*>(asset->SkillTemplateConfig.get()))
            rate = melee->mDefaultDamageRate;
        EXPECT_NEAR(damage, rate * 100, 1e-3);
        ++stated;
    }
    EXPECT_GE(stated, 8);
}

}  // namespace
