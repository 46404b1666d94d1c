/*
 * Pins down how projectile templates are built, cloned and read from JSON, and how the battle's
 * projectile record and its view start out. The reading tests go through ReadBullets, which either
 * returns the parsed list or lets the SkillAssetError through with the file and field where
 * reading stopped. Default values matter across the tests, because a field absent from the JSON
 * keeps the value a fresh template has.
 */
#include "skill_assets/CommonBulletConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/units/BattleHurtData.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillAssetReader.h"

namespace {

using Vorn::Combat::Range;
using Vorn::Combat::SkillAssetError;
using Vorn::Combat::SkillAssetReader;

// Reads the "mBullets" list of a JSON object the way a skill template reads its own.
CommonBulletList ReadBullets(const std::string& text) {
    // Malformed JSON throws the parser's own exception here, not a SkillAssetError, so the test
    // texts have to be well-formed. The parsed object is a named local and outlives the reader
    // built on it.
    const nlohmann::json object = nlohmann::json::parse(text);
    SkillAssetReader reader(object, "Skill_Bullets.asset");
    CommonBulletList list;
    CommonBulletConfig::ReadList(reader, "mBullets", list);
    reader.Finish();
    return list;
}

// Changing one of these defaults changes each asset that leaves the field out, so a failure here
// means more than a stale number.
TEST(CommonBulletConfigTest, AFreshTemplateHoldsEveryDefault) {
    const CommonBulletConfig c;
    EXPECT_EQ(c.mAdditionalDamageRate, 1);
    EXPECT_EQ(c.mStartSpeed, 15);
    EXPECT_EQ(c.mDurationTime, 4);
    EXPECT_EQ(c.mScale, 1);
    EXPECT_EQ(c.mBulletScale, 1);
    EXPECT_EQ(c.mBoomScale, 1);
    EXPECT_EQ(c.mBulletDamageType, BulletDamageType::None);
    EXPECT_EQ(c.mBulletTriggerProbability, 10000);
    EXPECT_EQ(c.mBulletCanAttackEnemyNum, 1);
    EXPECT_FALSE(c.mCanAttackRepeatEnemy);
    // The f suffix is needed: 0.4 has no exact binary form, and the float nearest to it differs
    // from the double.
    EXPECT_EQ(c.mCollisionRange, 0.4f);
    EXPECT_TRUE(c.mIsResRotate);
    EXPECT_TRUE(c.mIsFixX);
    EXPECT_TRUE(c.mIsFixY);
    EXPECT_EQ(c.mSelfSurroundNum, 2);
    EXPECT_EQ(c.mCanContagionMaxNum, 3);
    EXPECT_EQ(c.mContagionTargetNum, 1);
    EXPECT_EQ(c.mContagionProbability, 1);
    EXPECT_EQ(c.mContagionRange, 1);
    EXPECT_EQ(c.mCanContagionMinNum, 1);
    EXPECT_EQ(c.mContagionDivisionProbability, 1);
    EXPECT_EQ(c.mBattleObjectHierarchyType, BattleObjectHierarchyType::DEFAULT);
    EXPECT_EQ(c.mTriggerBulletsType, TriggerBulletsType::None);
    EXPECT_EQ(c.mTriggerBulletsProbability, 0);
    EXPECT_EQ(c.mStartDirRange, Range(0, 0));
    EXPECT_TRUE(c.mBulletRes.empty());
    EXPECT_TRUE(c.mBoomRes.empty());
    ASSERT_NE(c.mBullets, nullptr);
    EXPECT_TRUE(c.mBullets->empty());
    // Each template needs a child list of its own. With a shared default list, a child added to
    // one template would appear in the others.
    EXPECT_NE(CommonBulletConfig().mBullets, c.mBullets);
}

// The clone is shallow: plain settings become independent, while the child list stays one object
// held by both templates.
TEST(CommonBulletConfigTest, CloneCopiesEverySettingAndSharesTheChildList) {
    CommonBulletConfig source;
    source.mStartSpeed = 7;
    source.mBulletRes = "Common/Battle/Prefab/Bullet_Arrow.prefab";
    source.mOffsetXRange = Range(-1, 2);
    source.mBulletDamageType = BulletDamageType::Interval;
    source.mBullets->push_back(std::make_shared<CommonBulletConfig>());

    const auto copy = source.MakeClone();
    EXPECT_EQ(copy->mStartSpeed, 7);
    EXPECT_EQ(copy->mBulletRes, source.mBulletRes);
    EXPECT_EQ(copy->mOffsetXRange, Range(-1, 2));
    EXPECT_EQ(copy->mBulletDamageType, BulletDamageType::Interval);
    // This compares the pointers, not the contents, so an equal but separate list would fail.
    EXPECT_EQ(copy->mBullets, source.mBullets);

    copy->mStartSpeed = 1;
    EXPECT_EQ(source.mStartSpeed, 7);
    copy->mBullets->push_back(std::make_shared<CommonBulletConfig>());
    // One child was added through the source and one through the copy, and both end up in the same
    // list.
    EXPECT_EQ(source.mBullets->size(), 2u);
}

// Enum fields are given both by name ("Interval", "TOP_LAYER") and by number (4 for Hit), so both
// spellings have to keep working in assets.
TEST(CommonBulletConfigTest, ReadsTemplatesWithTheirChildrenAndKeepsDefaultsOfAbsentFields) {
    const CommonBulletList list = ReadBullets(R"({"mBullets": [
        {"mStartSpeed": 20, "mBulletRes": "Common/Battle/Prefab/Bullet_Arrow.prefab",
         "mBulletDamageType": "Interval", "mTriggerBulletsType": 4, "mStartDirRange": [-15, 15],
         "mTargetPos": [1.5, -2], "mBattleObjectHierarchyType": "TOP_LAYER", "mIsUseTriggerBullets": true,
         "mBullets": [{"mStartDir": 90}, {"mStartDir": 270, "mBullets": [{"mDelayTime": 0.5}]}]},
        {}]})");
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(list.size(), 2u);
    const CommonBulletConfig& first = *list[0];
    EXPECT_EQ(first.mStartSpeed, 20);
    EXPECT_EQ(first.mBulletRes, "Common/Battle/Prefab/Bullet_Arrow.prefab");
    EXPECT_EQ(first.mBulletDamageType, BulletDamageType::Interval);
    EXPECT_EQ(first.mTriggerBulletsType, TriggerBulletsType::Hit);
    EXPECT_EQ(first.mStartDirRange, Range(-15, 15));
    EXPECT_EQ(first.mTargetPos.x, 1.5f);
    EXPECT_EQ(first.mTargetPos.y, -2);
    EXPECT_EQ(first.mBattleObjectHierarchyType, BattleObjectHierarchyType::TOP_LAYER);
    // The first template sets many fields but not this one, so defaults hold field by field and
    // not only for an empty object.
    EXPECT_EQ(first.mCollisionRange, 0.4f);
    ASSERT_EQ(first.mBullets->size(), 2u);
    EXPECT_EQ((*first.mBullets)[0]->mStartDir, 90);
    ASSERT_EQ((*first.mBullets)[1]->mBullets->size(), 1u);
    // The third level of nesting shows that children are read by the same rules as their parents.
    EXPECT_EQ((*(*first.mBullets)[1]->mBullets)[0]->mDelayTime, 0.5f);
    EXPECT_EQ(list[1]->mStartSpeed, 15);
    EXPECT_TRUE(list[1]->mBullets->empty());
}

TEST(CommonBulletConfigTest, BrokenTemplatesNameTheFieldWhereReadingStopped) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The cases cover a wrong container, a wrong element, an unknown key, a wrong value type, an
    // unknown enum name, an enum number out of range and a fraction in a whole-number field. In
    // the last case the path starts at mBullets[1], because the empty template before it loads
    // without error.
    const Case cases[] = {
        {R"({"mBullets": {}})", "mBullets"},
        {R"({"mBullets": [5]})", "mBullets[0]"},
        {R"({"mBullets": [{"mSpeed": 3}]})", "mBullets[0].mSpeed"},
        {R"({"mBullets": [{"mStartSpeed": "fast"}]})", "mBullets[0].mStartSpeed"},
        {R"({"mBullets": [{"mBulletDamageType": "Sometimes"}]})", "mBullets[0].mBulletDamageType"},
        {R"({"mBullets": [{"mBattleObjectHierarchyType": 7}]})", "mBullets[0].mBattleObjectHierarchyType"},
        {R"({"mBullets": [{}, {"mBullets": [{"mBulletCanAttackEnemyNum": 1.5}]}]})",
         "mBullets[1].mBullets[0].mBulletCanAttackEnemyNum"},
    };
    for (const Case& c : cases) {
        try {
            ReadBullets(c.json);
            // Reached only when nothing was thrown. The failure is recorded and the loop goes on,
            // so one run shows each text that wrongly loads.
            ADD_FAILURE() << c.json << " loaded";
        } catch (const SkillAssetError& error) {
            EXPECT_EQ(error.Field(), c.field) << c.json;
            EXPECT_EQ(error.File(), "Skill_Bullets.asset");
        }
    }
}

TEST(CommonBulletConfigTest, ChildListsNestedBeyondTheCapAreRefused) {
    std::string text = "{}";
    // Each pass wraps the text in one more list, so the loop nests kMaxDepth + 2 of them. The test
    // shows that the cap exists, not the exact depth at which it takes effect.
    for (int i = 0; i < SkillAssetReader::kMaxDepth + 2; ++i) text = R"({"mBullets": [)" + text + "]}";
    EXPECT_THROW(ReadBullets(text), SkillAssetError);
}

TEST(BattleBulletObjectDataTest, StartsAsTheTemplateOfAProjectileRecord) {
    BattleBulletObjectData data;
    EXPECT_EQ(data.mCurSurroundRange, -9999);
    EXPECT_EQ(data.mCurChangeRangeSpeed, -9999);
    EXPECT_TRUE(data.mBelongSkill.empty());
    EXPECT_NE(data.mBattleHurtData, nullptr);
    EXPECT_EQ(data.mUniqueKey, 1);
    EXPECT_TRUE(data.mIsActive);
    EXPECT_EQ(data.mCurDirection, BattleObjectDirectionType::LEFT);
    // A position other than zero is set first, so that the check after Init proves a reset and not
    // just an untouched default.
    data.SetPos({1, 2, 3});
    data.Init();
    EXPECT_EQ(data.mPos, engine::Vector3(0, 0, 0));
    EXPECT_EQ(data.mBaseType, BattleBaseObjectType::BULLET);
    ASSERT_NE(data.mAlreadyAttackUnit, nullptr);
    EXPECT_TRUE(data.mAlreadyAttackUnit->empty());

    const BattleBulletObjectUnit view;
    // A view built on its own already carries hurt data, so its damage can be read before any
    // record is attached.
    ASSERT_NE(view.mBattleHurtData, nullptr);
    EXPECT_EQ(view.mBattleHurtData->mDamage, 0);
}

}  // namespace
