/*
 * Feeds JSON text for buffs, units, props and skills to the loaders and checks the objects, or the
 * refusals, that come back. Some tests pass the text straight to the loader. Those that follow
 * references between assets first write a folder to disk, index it, open the catalogue and add a
 * ResourceManager, then load through the cache by key. A direct load reports a broken asset by
 * throwing SkillAssetError, while the cached load gives null and leaves the reason in the log, so
 * the two routes are checked differently.
 */
#include "skill_assets/combat/FrameworkAssetReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "framework/GameSettings.h"
#include "framework/ResourceManager.h"
#include "game/combat_framework/CombatFixture.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/AICondition_TargetDist.h"
#include "skill_assets/combat/ActionDelayTime.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/BehaviorNormal.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/PropDataObject.h"
#include "skill_assets/combat/UnitDataObject.h"
#include "skill_assets/combat/UnitFinder.h"

namespace {

using Vorn::Combat::ActionExcutionReason;
using Vorn::Combat::BuffDataObject;
using Vorn::Combat::FrameworkAssetReader;
using Vorn::Combat::UnitDataObject;

// A data folder of framework assets, indexed and served through the resource cache.
class FrameworkAssetTest : public combat_test::ContextTest<> {
  protected:
    // The base SetUp goes first because mRoot is built from mDataDir. SYNC_LOAD_RES has to be on
    // before anything is loaded: Cached returns right after asking for an asset and relies on the
    // callback having already run.
    void SetUp() override {
        ContextTest::SetUp();
        mRoot = mDataDir + "/assets";
        GameSettings::Instance().SYNC_LOAD_RES = true;
    }
    // Puts the given files, keyed by their path below mRoot, on disk and makes them loadable. The
    // order matters: the index is built from files already written, the catalogue opens that
    // index, and the ResourceManager comes last. The ASSERT lines leave only this helper when they
    // fail; the calling test goes on.
    void Write(const std::map<std::string, std::string>& files) {
        for (const auto& [key, text] : files) {
            // An ofstream creates no folders, so the ones in the key, such as Common/Data/Buff,
            // must exist first.
            std::filesystem::create_directories(std::filesystem::path(mRoot + "/" + key).parent_path());
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the index builder reads the folder.
            std::ofstream(mRoot + "/" + key) << text;
        }
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(mRoot));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(mRoot));
        Scene().CreateObject("Resources")->AddComponent<ResourceManager>();
    }
    // Loads through the cache and hands back what the callback received, or null if the load
    // failed. The lambda holds a reference to a local variable, so this works only while loading
    // is synchronous; a later callback would write to a variable that is gone.
    template <typename T>
    std::shared_ptr<T> Cached(const std::string& key) {
        std::shared_ptr<T> found;
        ResourceManager::LoadResourceAsync<T>(key, [&found](std::shared_ptr<T> asset) { found = asset; });
        return found;
    }
    // Gives the message of the refusal, or an empty string when the text loads. A case that
    // wrongly loads therefore fails its search for a fragment instead of passing unnoticed.
    // Exceptions of other types pass through and fail the test.
    static std::string ErrorOf(const std::string& text) {
        try {
            FrameworkAssetReader::LoadBuff("Buff_Broken.asset", text);
        } catch (const Vorn::Combat::SkillAssetError& e) {
            return e.what();
        }
        return "";
    }

    std::string mRoot;
};

// Each loader gets an empty JSON object, so every value checked here comes from the data objects
// themselves. Changing one of these defaults changes the meaning of each asset that leaves the
// field out.
TEST_F(FrameworkAssetTest, AbsentFieldsKeepTheirDefaults) {
    const auto buff = FrameworkAssetReader::LoadBuff("Buff_Empty.asset", "{}");
    EXPECT_EQ(buff->Id, "Unknow");
    EXPECT_EQ(buff->Name, "未设置");
    EXPECT_EQ(buff->Description, "描述未设置");
    EXPECT_EQ(buff->DefaultContinueTime, -1);
    EXPECT_EQ(buff->MaxHeapCount, 5);
    EXPECT_EQ(buff->TargetEffect.Scale, 1);
    EXPECT_TRUE(buff->TargetEffect.IsAutoDestory);
    EXPECT_EQ(buff->TargetEffect.AutoDestoryTime, 2);
    EXPECT_FALSE(buff->TargetEffect.Enable);
    EXPECT_EQ(buff->TypeName, "(添加Buff)");
    const auto unit = FrameworkAssetReader::LoadUnit("Unit_Empty.asset", "{}");
    // A unit that lists no attributes still starts with six entries, so the default list is not
    // empty.
    EXPECT_EQ(unit->mUnitAttributeList.size(), 6u);
    EXPECT_EQ(unit->UnitModeScale, 1);
    EXPECT_FALSE(unit->AIData.Enable);
    EXPECT_EQ(unit->AIData.PatrolType, Vorn::Combat::PatrolType::Auto);
    const auto prop = FrameworkAssetReader::LoadProp("Prop_Empty.asset", "{}");
    EXPECT_EQ(prop->Description, "道具描述未设置");
    EXPECT_EQ(prop->HP, 100);
    EXPECT_EQ(prop->MaxAttackRange, 1);
}

// Covers enums written by name and by number, and how the execution reason reaches an action: a
// written mReason wins, and otherwise it depends on the action's class and on the owner of the
// script.
TEST_F(FrameworkAssetTest, TheTimedStunReadsWithNamesAndReasons) {
    const auto buff = FrameworkAssetReader::LoadBuff("Buff_Stun.asset", R"({"Id": "Stun", "Name": "眩晕",
        "DefaultContinueTime": 2, "StatusType": ["MoveForbid", "AttackForbid"],
        "AttributeModifyList": [{"NumericType": "MoveSpeedPct", "OperatorType": "Reduce", "Value": 50}],
        "EventDataList": [{"EventExecType": "Now", "ActionList": [{"class": "Action_WaitTime", "mWaitTime": 3},
            {"class": "ActionTag", "Tag": "A", "UniqueId": 7}, {"class": "ActionDelayTime", "DelayTime": 1,
             "mReason": "SkillRelease"}]},
            {"EventExecType": 1, "ExecInterval": 0.5, "mReason": "Behavior", "ActionList": [{"class": "ActionGotoTag"}]}]})");
    // The array of status names is folded into one bit mask: the two names give 2 and 8, so the
    // field holds 10.
    EXPECT_EQ(buff->StatusType, 2 | 8);
    ASSERT_EQ(buff->AttributeModifyList.size(), 1u);
    EXPECT_EQ(buff->AttributeModifyList[0].NumericType, Vorn::Combat::AttributeType::MoveSpeedPct);
    EXPECT_EQ(buff->AttributeModifyList[0].OperatorType, OperatorType::Reduce);
    ASSERT_EQ(buff->EventDataList.size(), 2u);
    const auto& now = *buff->EventDataList[0];
    EXPECT_TRUE(now.IsEventTrigger);
    // The first event writes no mReason, and inside a buff it reads as Buff.
    EXPECT_EQ(now.mReason, ActionExcutionReason::Buff);
    ASSERT_EQ(now.ActionList.size(), 3u);
    // Action_WaitTime reads as Behavior although the event around it has the reason Buff; the
    // ActionTag next to it, also without a written reason, has Buff.
    EXPECT_EQ(now.ActionList[0]->mReason, ActionExcutionReason::Behavior);
    EXPECT_EQ(static_cast<Vorn::Combat::Action_WaitTime*>(now.ActionList[0].get())->mWaitTime, 3);
    EXPECT_EQ(now.ActionList[1]->mReason, ActionExcutionReason::Buff);
    // The executor unit inside the action must carry the same reason as the action itself.
    EXPECT_EQ(now.ActionList[1]->mExcutorUnit->mReason, ActionExcutionReason::Buff);
    EXPECT_EQ(now.ActionList[1]->UniqueId, 7);
    // Only the tag writes a UniqueId, namely 7. The other two actions must still get ids that are
    // not 0 and differ from each other.
    EXPECT_NE(now.ActionList[0]->UniqueId, 0);
    EXPECT_NE(now.ActionList[0]->UniqueId, now.ActionList[2]->UniqueId);
    // A reason written on the action itself beats the event's Buff.
    EXPECT_EQ(now.ActionList[2]->mReason, ActionExcutionReason::SkillRelease);
    EXPECT_EQ(now.ActionList[2]->Label(), "延迟时间：[1]秒");
    const auto& interval = *buff->EventDataList[1];
    // This event gives its type as the number 1, which must read the same as the name Interval.
    EXPECT_EQ(interval.EventExecType, Vorn::Combat::EventExecType::Interval);
    // Here the event writes Behavior itself, which replaces the Buff default, and its
    // ActionGotoTag has that reason too.
    EXPECT_EQ(interval.mReason, ActionExcutionReason::Behavior);
    EXPECT_EQ(interval.ActionList[0]->mReason, ActionExcutionReason::Behavior);
}

// Each case holds one mistake and a fragment of the expected message. The fragments pin the field
// path, with list positions counted from 0 as in EventDataList[0].ActionList[0].class, and the
// wording that says which kind of class was found and which was wanted.
TEST_F(FrameworkAssetTest, BrokenAssetsAreRefusedWithFileFieldAndReason) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"unknown field", R"({"Speed": 1})", "Buff_Broken.asset 字段 Speed：未知字段"},
        {"unknown class", R"({"EventDataList": [{"ActionList": [{"class": "ActionJump"}]}]})",
         "字段 EventDataList[0].ActionList[0].class：未知的类 ActionJump"},
        {"a condition where an action belongs",
         R"({"EventDataList": [{"ActionList": [{"class": "AICondition_TargetNull"}]}]})",
         "类 AICondition_TargetNull 是AI条件，此处应为动作"},
        {"a battle template where an action belongs",
         R"({"EventDataList": [{"ActionList": [{"class": "SkillConfig_Common"}]}]})",
         "类 SkillConfig_Common 是战斗技能模板，此处应为动作"},
        {"an action where an expansion belongs", R"({"BuffExpandAbilityList": [{"class": "ActionTag"}]})",
         "类 ActionTag 是动作，此处应为Buff扩展"},
        {"an interval of 0", R"({"EventDataList": [{"EventExecType": "Interval", "ExecInterval": 0}]})",
         "字段 EventDataList[0].ExecInterval：间隔执行的间隔必须大于0"},
        {"a repeated action id",
         R"({"EventDataList": [{"ActionList": [{"class": "ActionTag", "UniqueId": 5}, {"class": "ActionTag", "UniqueId": 5}]}]})",
         "动作编号重复：5"},
        {"an action id of 0",
         R"({"EventDataList": [{"ActionList": [{"class": "ActionTag", "UniqueId": 0}]}]})",
         "动作编号应为非0整数"},
        {"an unknown status name", R"({"StatusType": ["Sleep"]})", "字段 StatusType：未知的枚举值"},
        {"an unknown attribute name", R"({"AttributeModifyList": [{"NumericType": "Luck"}]})", "未知的属性"},
        {"a child buff missing from the index", R"({"ChildBuffList": ["Common/Data/Buff/Buff_None.asset"]})",
         "字段 ChildBuffList[0]：引用的资源不存在：Common/Data/Buff/Buff_None.asset"},
    };
    // Opens a catalogue that holds one unrelated buff, so the last case fails because Buff_None is
    // absent from an open index and not because no index exists.
    Write({{"Common/Data/Buff/Buff_Placeholder.asset", "{}"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ErrorOf loads the text a second time for the failure output, which shows the real
        // message beside the missing fragment.
        EXPECT_NE(ErrorOf(c.text).find(c.message), std::string::npos) << ErrorOf(c.text);
    }
}

// The sound chain runs from Unit_Soldier to Skill_Hit to Buff_Aura to Buff_Stun, and one load of
// the unit must bring in all of it. Buff_A and Buff_B name each other and Buff_Self names itself,
// giving a cycle of two and a cycle of one. The files are written in one go because every
// reference has to be found in the index.
TEST_F(FrameworkAssetTest, ReferencesLoadWithTheirAssetAndCyclesAreRefused) {
    Write({
        {"Common/Data/Buff/Buff_Aura.asset",
         R"({"Id": "Aura", "ChildBuffList": ["Common/Data/Buff/Buff_Stun.asset"]})"},
        {"Common/Data/Buff/Buff_Stun.asset", R"({"Id": "Stun"})"},
        {"Common/Data/Buff/Buff_A.asset",
         R"({"Id": "A", "ChildBuffList": ["Common/Data/Buff/Buff_B.asset"]})"},
        {"Common/Data/Buff/Buff_B.asset",
         R"({"Id": "B", "ChildBuffList": ["Common/Data/Buff/Buff_A.asset"]})"},
        {"Common/Data/Buff/Buff_Self.asset", R"({"ChildBuffList": ["Common/Data/Buff/Buff_Self.asset"]})"},
        {"Common/Data/Skill/Skill_Hit.asset",
         R"({"Id": "Hit", "ChildBuffs": ["Common/Data/Buff/Buff_Aura.asset"],
            "AIConditionBaseList": [{"class": "AICondition_TargetDist", "Dist": 2, "JudgeType": "GT"}]})"},
        {"Common/Data/Unit/Unit_Soldier.asset",
         R"({"Id": "Soldier", "UnitMode": "Common/Battle/Prefab/Soldier.prefab",
            "mUnitAttributeList": [{"AttributeType": "MaxHPBase", "Value": 300}, {"AttributeType": 10021, "Value": 7}],
            "DefaultNormalAttack": "Common/Data/Skill/Skill_Hit.asset", "BuffList": ["Common/Data/Buff/Buff_Aura.asset"],
            "AIData": {"Enable": true, "FrobidType": 6, "AIBehaviorConfigList": [{"AIBehaviorType": "Custom",
                "SkillData": "Common/Data/Skill/Skill_Hit.asset",
                "BehaviorBase": {"class": "BehaviorNormal", "mEventData": {"ActionList": [{"class": "ActionTag"}]}},
                "AIConditionList": [{"class": "AICondition_TargetNull", "IsNull": false}]}]}})"},
        {"Common/Battle/Prefab/Soldier.prefab", R"({"children": [{"name": "Body"}]})"},
    });
    const auto unit = Cached<UnitDataObject>(UnitDataObject::AssetPath("Soldier"));
    ASSERT_NE(unit, nullptr);
    // The second attribute is written as the number 10021, the first by name; both forms are
    // accepted in one list.
    EXPECT_EQ(unit->mUnitAttributeList[1].AttributeType, Vorn::Combat::AttributeType::AttackPowerBase);
    ASSERT_NE(unit->DefaultNormalAttack, nullptr);
    EXPECT_EQ(unit->DefaultNormalAttack->Id, "Hit");
    ASSERT_EQ(unit->DefaultNormalAttack->ChildBuffs.size(), 1u);
    EXPECT_EQ(unit->DefaultNormalAttack->ChildBuffs[0]->ChildBuffList[0]->Id, "Stun");
    // One asset per key: the unit's buff is the skill's child buff.
    EXPECT_EQ(unit->BuffList[0], unit->DefaultNormalAttack->ChildBuffs[0]);
    const auto& condition = static_cast<const Vorn::Combat::AICondition_TargetDist&>(
        *unit->DefaultNormalAttack->AIConditionBaseList[0]);
    EXPECT_EQ(condition.Dist, 2);
    EXPECT_EQ(condition.JudgeType, JudgeType::GT);
    EXPECT_EQ(unit->AIData.FrobidType, 6);
    const auto& choice = unit->AIData.AIBehaviorConfigList.at(0);
    // The behaviour choice names the same skill key as DefaultNormalAttack, so both must point to
    // one shared object and not to equal copies.
    EXPECT_EQ(choice.SkillData, unit->DefaultNormalAttack);
    const auto* behavior = dynamic_cast<const Vorn::Combat::BehaviorNormal*>(choice.BehaviorBase.get());
    ASSERT_NE(behavior, nullptr);
    // No reason is written in this script. Inside a behaviour the default is Behavior, where the
    // same ActionTag inside a buff gets Buff.
    EXPECT_EQ(behavior->mEventData.mReason, ActionExcutionReason::Behavior);
    EXPECT_EQ(behavior->mEventData.ActionList.at(0)->mReason, ActionExcutionReason::Behavior);

    // Loading A leads to B and back to A. The cache answers null, and the log shows the chain with
    // the file names joined by arrows.
    EXPECT_EQ(Cached<BuffDataObject>(BuffDataObject::AssetPath("A")), nullptr);
    EXPECT_TRUE(LogContains("子Buff成环："));
    EXPECT_TRUE(LogContains("Buff_A.asset -> "));
    EXPECT_EQ(Cached<BuffDataObject>(BuffDataObject::AssetPath("Self")), nullptr);
}

// ActionTag is a known class, so the refusal must come from its kind and not from an unknown name.
// The explicit failure after the load catches the case where nothing is thrown.
TEST_F(FrameworkAssetTest, SkillTemplateFieldRefusesClassesOfOtherKinds) {
    try {
        Vorn::Combat::SkillDataObject::Load("Skill_Odd.asset",
                                            R"({"SkillTemplateConfig": {"class": "ActionTag"}})");
        ADD_FAILURE() << "loaded";
    } catch (const Vorn::Combat::SkillAssetError& e) {
        EXPECT_NE(
            std::string(e.what()).find("SkillTemplateConfig.class：类 ActionTag 是动作，此处应为技能模板"),
            std::string::npos)
            << e.what();
    }
}

// Compares the whole list, so a new action class, a changed label or a changed order shows up
// here.
TEST_F(FrameworkAssetTest, TheFourActionClassesAreOfferedByOrder) {
    EXPECT_EQ(Vorn::Combat::EventData::ActionTypeSelect(),
              (std::vector<std::string>{"添加标签", "跳转标签", "等待时间", "延迟时间"}));
}

}  // namespace
