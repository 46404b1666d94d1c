/*
 * Checks how skill assets are read from JSON, how the registry of skill templates is searched, and
 * how a range treats its ends. The reading tests call SkillDataObject::Load, which throws
 * SkillAssetError with a file and a field path, or FromContent, which turns a failure into null.
 * The registry is the link between a class tag in an asset, the label chosen in the editor and the
 * template object that is created.
 */
#include "skill_assets/SkillDataObject.h"

#include <gtest/gtest.h>

#include "skill_assets/Range.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillConfig_ActionList.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "support/EngineTest.h"

namespace {

using Vorn::Combat::Range;
using Vorn::Combat::SkillAssetError;
using Vorn::Combat::SkillDataObject;
using Vorn::Combat::SkillTemplateRegistry;

// Gives each asset the same file name, which the broken-asset test expects back from the error's
// File().
std::shared_ptr<SkillDataObject> Load(const std::string& text) {
    return SkillDataObject::Load("Skill_Test.asset", text);
}

// These values apply whenever an asset leaves the field out. SkillTypeName holds a prompt and not
// the label of a template, which goes with the missing template and the hidden template settings.
TEST(SkillDataObjectTest, AnEmptyAssetHoldsEveryDefault) {
    const auto asset = Load("{}");
    EXPECT_EQ(asset->Id, "Unknow");
    EXPECT_EQ(asset->Name, "未设置");
    EXPECT_EQ(asset->Description, "技能描述未设置");
    EXPECT_TRUE(asset->ChildBuffs.empty());
    EXPECT_EQ(asset->AwakeColdTime, 0);
    EXPECT_EQ(asset->ColdTime, 0);
    EXPECT_EQ(asset->SkillCheckRange, 0);
    EXPECT_EQ(asset->TriggerType, EventTriggerBaseType::None);
    EXPECT_EQ(asset->TriggerProbability, 10000);
    EXPECT_EQ(asset->mBattleBaseSkillType, BattleBaseSkillType::ACTIVE);
    EXPECT_EQ(asset->mBattleSkillLabel, BattleSkillLabel::COMMON);
    EXPECT_EQ(asset->mSkillReleaseEffect.Scale, 1);
    EXPECT_TRUE(asset->mSkillReleaseEffect.IsAutoDestory);
    EXPECT_EQ(asset->mSkillReleaseEffect.AutoDestoryTime, 2);
    EXPECT_EQ(asset->SkillTypeName, "(选择技能模板)");
    EXPECT_FALSE(asset->IsShowSkillConfig());
    EXPECT_EQ(asset->SkillTemplateConfig, nullptr);
    EXPECT_TRUE(asset->IsAICheckAffectTarget);
    EXPECT_FALSE(asset->SpecialAICondition);
    EXPECT_TRUE(asset->AIConditionBaseList.empty());
}

// Kill is given once by name and once as 9, and both must give the same enum value; the label
// given as 2 reads as TURRET.
TEST(SkillDataObjectTest, ReadsWrittenFieldsWithEnumsByNameOrNumber) {
    const auto asset = Load(R"({"Id": "NormalAttack", "Name": "普攻", "AwakeColdTime": 3, "ColdTime": 1.5,
        "SkillCheckRange": 2, "TriggerType": "Kill", "mIsNeedTriggerCount": true, "mTriggerCountValue": 3,
        "TriggerProbability": 5000, "mSkillAudioClip": "Sound/hit.mp3", "mBattleSkillLabel": 2,
        "mSkillReleaseEffect": {"Scale": 2, "EffectRes": "Common/Battle/Prefab/BaoQi.prefab"},
        "AIConditionBaseList": [{"class": "AICondition_EnnemyDist", "Dist": 3}]})");
    EXPECT_EQ(asset->Id, "NormalAttack");
    EXPECT_EQ(asset->Name, "普攻");
    EXPECT_EQ(asset->AwakeColdTime, 3);
    EXPECT_EQ(asset->ColdTime, 1.5f);
    EXPECT_EQ(asset->TriggerType, EventTriggerBaseType::Kill);
    EXPECT_TRUE(asset->mIsNeedTriggerCount);
    EXPECT_EQ(asset->mTriggerCountValue, 3);
    EXPECT_EQ(asset->TriggerProbability, 5000);
    EXPECT_EQ(asset->mSkillAudioClip, "Sound/hit.mp3");
    EXPECT_EQ(asset->mBattleSkillLabel, BattleSkillLabel::TURRET);
    EXPECT_EQ(asset->mSkillReleaseEffect.Scale, 2);
    // The nested effect writes only Scale and EffectRes. Its other fields keep their defaults, so
    // a partly written object is not reset.
    EXPECT_TRUE(asset->mSkillReleaseEffect.IsAutoDestory);
    EXPECT_EQ(asset->AIConditionBaseList.size(), 1u);
    EXPECT_EQ(Load(R"({"TriggerType": 9})")->TriggerType, EventTriggerBaseType::Kill);
}

// The class tag decides which type is built, and its fields are then read into it. The tag here
// carries the namespace prefix, while other assets use bare class names.
TEST(SkillDataObjectTest, ReadsAFrameworkTemplateByItsClassTag) {
    const auto asset = Load(R"({"SkillTemplateConfig": {"class": "Vorn.Combat.SkillConfig_ActionList",
        "Name": "x", "mEventData": {"ActionList": [{"class": "Action_WaitTime", "mWaitTime": 0.3}]}}})");
    auto* config = dynamic_cast<Vorn::Combat::SkillConfig_ActionList*>(asset->SkillTemplateConfig.get());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Name, "x");
    EXPECT_EQ(config->InfoLabel, "通用技能：执行动作列表");
    // The derived class has an InfoLabel of its own that hides the one in the base. The two hold
    // different texts, so what is read depends on the static type of the pointer.
    EXPECT_EQ(static_cast<Vorn::Combat::SkillConfigBase*>(config)->InfoLabel, "模版说明");
    ASSERT_EQ(config->mEventData.ActionList.size(), 1u);
    // No reason is written in the asset; the script of a skill template has SkillRelease by
    // default.
    EXPECT_EQ(config->mEventData.mReason, Vorn::Combat::ActionExcutionReason::SkillRelease);
    // An explicit null is accepted and means no template, the same as leaving the field out.
    EXPECT_EQ(Load(R"({"SkillTemplateConfig": null})")->SkillTemplateConfig, nullptr);
}

// Wraps a 0 in the given number of arrays: depth 2 gives [[0]] and depth 0 gives a plain 0. It is
// used to build a value nested far deeper than any real field.
std::string Nested(int depth) {
    std::string text = "0";
    for (int i = 0; i < depth; ++i) text = "[" + text + "]";
    return text;
}

// The field must be the exact dotted path to the mistake, such as mSkillReleaseEffect.Scal for a
// misspelt key inside the effect. It is empty when the document as a whole is wrong. Values are
// not converted: the text "1" is no number, 1 is no bool, 1.5 is no integer, and 3000000000 is
// beyond 2147483647, the largest signed 32-bit value. A missing class tag and an unknown one are
// both reported at SkillTemplateConfig.class.
TEST(SkillDataObjectTest, BrokenAssetsNameTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string field;
    };
    const Case cases[] = {
        {"not json", ""},
        {"[]", ""},
        {R"({"Colldtime": 1})", "Colldtime"},
        {R"({"ColdTime": "1"})", "ColdTime"},
        {R"({"TriggerProbability": 1.5})", "TriggerProbability"},
        {R"({"TriggerProbability": 3000000000})", "TriggerProbability"},
        {R"({"mIsSkillUnique": 1})", "mIsSkillUnique"},
        {R"({"TriggerType": "Killed"})", "TriggerType"},
        {R"({"TriggerType": 99})", "TriggerType"},
        {R"({"mSkillReleaseEffect": {"Scal": 1}})", "mSkillReleaseEffect.Scal"},
        {R"({"mSkillReleaseEffect": 3})", "mSkillReleaseEffect"},
        {R"({"SkillTemplateConfig": {"Name": "x"}})", "SkillTemplateConfig.class"},
        {R"({"SkillTemplateConfig": {"class": "SkillConfig_Nope"}})", "SkillTemplateConfig.class"},
        {R"({"SkillTemplateConfig": {"class": "Vorn.Combat.SkillConfig_ActionList", "Extra": 1}})",
         "SkillTemplateConfig.Extra"},
        {R"({"ChildBuffs": )" + Nested(40) + "}", "ChildBuffs"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.text);
            // Reached only if Load returns. It does not end the test, so the remaining cases still
            // run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const SkillAssetError& e) {
            EXPECT_EQ(e.File(), "Skill_Test.asset") << c.text;
            EXPECT_EQ(e.Field(), c.field) << c.text;
        }
    }
}

class SkillDataObjectCacheTest : public testing_support::EngineTest {};

// The unknown field Bad would make Load throw; FromContent must give null instead, so that its
// caller gets no exception. An empty object is a valid asset and gives an object.
TEST_F(SkillDataObjectCacheTest, TheCacheGivesNoneForABrokenAsset) {
    EXPECT_EQ(SkillDataObject::FromContent("Skill_Bad.asset", R"({"Bad": 1})"), nullptr);
    EXPECT_NE(SkillDataObject::FromContent("Skill_Good.asset", "{}"), nullptr);
}

// The count must be raised together with the registry whenever a template is added. Unknown names
// give null, not an exception.
TEST(SkillTemplateRegistryTest, HoldsEveryTemplateClassOnce) {
    const auto& all = SkillTemplateRegistry::All();
    ASSERT_EQ(all.size(), 37u);
    // The entry must be taken by reference, since the next check compares addresses: Find has to
    // return the element inside All() itself. If two entries shared a class name, Find could
    // return only one of them and the check would fail for the other.
    for (const auto& entry : all) {
        EXPECT_EQ(SkillTemplateRegistry::Find(entry.className), &entry);
        EXPECT_EQ(entry.attribute.Order, 2);
        EXPECT_FALSE(entry.attribute.Type.empty());
    }
    EXPECT_EQ(SkillTemplateRegistry::Find("SkillConfig_Spirit"), nullptr);
    EXPECT_EQ(SkillTemplateRegistry::Find("SkillConfig_Turretn"), nullptr);
    EXPECT_EQ(SkillTemplateRegistry::Find("SkillConfig_NormalAttack")->attribute.ExcutionType,
              "BattleCommonActionExecution");
    EXPECT_FALSE(SkillTemplateRegistry::Find("Vorn.Combat.SkillConfig_ActionList")->isBattleTemplate);
}

// CreateSkillConfig works from the text in SkillTypeName. The default prompt matches no template
// and creates nothing, while a real label creates the template that carries it.
TEST(SkillTemplateRegistryTest, EditorChoosesATemplateByItsLabel) {
    const auto labels = SkillDataObject::SkillTypeSelect();
    ASSERT_EQ(labels.size(), 37u);
    // The labels must follow the order of the registry, which is checked on the first one.
    EXPECT_EQ(labels.front(), SkillTemplateRegistry::All().front().attribute.Type);
    SkillDataObject asset;
    asset.CreateSkillConfig();
    EXPECT_EQ(asset.SkillTemplateConfig, nullptr);
    asset.SkillTypeName = "自定义通用技能";
    asset.CreateSkillConfig();
    ASSERT_NE(asset.SkillTemplateConfig, nullptr);
    Vorn::Combat::SkillConfigBase* first = asset.SkillTemplateConfig.get();
    // A second call with the same label must keep the existing template, so values already entered
    // in it are not lost.
    asset.CreateSkillConfig();
    EXPECT_EQ(asset.SkillTemplateConfig.get(), first);
}

// The range is closed, so 1 and 3 belong to it while 3.0001 does not. Diff is the distance between
// the ends, 3 - 1 = 2, not a count of whole numbers. Max spans from the lowest to the highest
// finite float.
TEST(RangeTest, BothEndsAreInside) {
    const Range r(1, 3);
    EXPECT_EQ(r.Diff(), 2);
    EXPECT_TRUE(r.ContainValue(1));
    EXPECT_TRUE(r.ContainValue(3));
    EXPECT_FALSE(r.ContainValue(3.0001f));
    EXPECT_EQ(Range::Max().Start, -3.4028235e38f);
    EXPECT_EQ(Range::Max().End, 3.4028235e38f);
}

}  // namespace
