/*
 * Checks the battle read-outs: damage, miss and skill name calls that go through static functions
 * to the current instance, and the preview of a damage range. A subclass records the read-outs as
 * text, in call order, while the previews are real objects made from a template under the battle
 * context's object. Time is advanced in small steps to see when a preview disappears.
 */
#include "combat_framework/ShowBattleInfo.h"

#include <gtest/gtest.h>

#include "CombatSceneFixture.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

using Vorn::Combat::DamageRangeConfig;
using Vorn::Combat::DamageRangeType;
using Vorn::Combat::ShowBattleInfo;

// Notes every read-out hook.
class NotingBattleInfo : public ShowBattleInfo {
  public:
    std::vector<std::string> shown;

  protected:
    // The overrides replace the hooks without calling the base, so a test sees just which hook was
    // reached and with what values.
    void _showDamage(Vorn::Combat::UnitEntity*, int damage, bool crit) override {
        shown.push_back("damage " + std::to_string(damage) + (crit ? " crit" : ""));
    }
    void _showMiss(Vorn::Combat::UnitEntity*) override { shown.push_back("miss"); }
    void _showSkillName(Vorn::Combat::UnitEntity*, const Vorn::Combat::SkillDataObject*) override {
        shown.push_back("skill");
    }
};

class ShowBattleInfoTest : public combat_scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        WriteTemplate("RangePreview.prefab", R"({"children": [{"name": "Disc",
            "components": [{"class": "SpriteRenderer"}]}]})");
        mInfo = Scene().CreateObject("info")->AddComponent<NotingBattleInfo>();
        // The template is set by key and can be cleared by a test to reach the warning path.
        mInfo->mShowPrefab = "RangePreview.prefab";
    }
    static DamageRangeConfig Range(DamageRangeType type, float maxRange, float angle = 0) {
        DamageRangeConfig config;
        config.mDamageRangeType = type;
        config.mMaxRange = maxRange;
        config.mAngel = angle;
        return config;
    }
    // Previews are counted as the children of the battle context's object, so anything else placed
    // under it would spoil the counts.
    std::vector<engine::GameObject*> Previews() const { return mContext->GetGameObject()->GetChildren(); }

    NotingBattleInfo* mInfo = nullptr;
};

TEST_F(ShowBattleInfoTest, StaticEntriesReachTheInstanceAndSkillNamesAreGated) {
    ShowBattleInfo::ShowDamage(nullptr, 12, true);
    ShowBattleInfo::ShowMiss(nullptr);
    // This call must leave no record, because the skill name flag is still off. The same call
    // after switching it on adds the single "skill" entry.
    ShowBattleInfo::ShowSkillName(nullptr, nullptr);
    mInfo->mIsShowSkillName = true;
    ShowBattleInfo::ShowSkillName(nullptr, nullptr);
    EXPECT_EQ(mInfo->shown, (std::vector<std::string>{"damage 12 crit", "miss", "skill"}));
    engine::World::Instance().Destroy(mInfo->GetGameObject());
    // Destroying the object clears the static pointer, which is what lets the next static call do
    // nothing instead of reaching a dead object.
    EXPECT_EQ(ShowBattleInfo::Instance, nullptr);
    ShowBattleInfo::ShowMiss(nullptr);  // no instance: nothing
}

TEST_F(ShowBattleInfoTest, SectorPreviewSetsItsMaterialAndGoesAfterItsTime) {
    mInfo->_showDamageRange({2, 0, 0}, 0, Range(DamageRangeType::Sector, 2.5f, 90), 0.5f);
    ASSERT_EQ(Previews().size(), 1u);
    engine::GameObject* preview = Previews()[0];
    EXPECT_EQ(preview->GetWorldPosition().x, 2);
    // The preview's scale is the maximum range on all three axes.
    EXPECT_EQ(preview->GetTransform().localScale, (engine::Vector3{2.5f, 2.5f, 2.5f}));
    engine::Material& material = preview->Find("Disc")->GetComponent<engine::SpriteRenderer>()->GetMaterial();
    // For a sector of 90 degrees the first value is the rest of the circle, 360 - 90 = 270, and
    // the second is half the sector, 45.
    EXPECT_FLOAT_EQ(material.GetFloat("_Arc1"), 270);
    EXPECT_FLOAT_EQ(material.GetFloat("_Angle"), 45);
    // At 0.4 s the preview with a show time of 0.5 s must still be there; 0.2 s later, at 0.6 s,
    // it must be gone.
    Advance(0.4f, 0.05f);
    EXPECT_EQ(Previews().size(), 1u);
    Advance(0.2f, 0.05f);
    EXPECT_TRUE(Previews().empty());
}

// A show time of 0 takes the default, so the first preview is gone by 0.25 s. With the default at
// 0 too, a request of -1 leaves no positive time, and the preview is still there after 5 s.
TEST_F(ShowBattleInfoTest, ShowTimeFallsBackToTheDefaultAndStaysWhenNeitherIsPositive) {
    mInfo->_showDamageRange({}, 0, Range(DamageRangeType::Circle, 1), 0);
    Advance(0.25f, 0.05f);
    EXPECT_TRUE(Previews().empty()) << "the default 0.2 s";
    mInfo->mDefaultShowTime = 0;
    mInfo->_showDamageRange({}, 0, Range(DamageRangeType::Circle, 1), -1);
    Advance(5, 0.05f);
    EXPECT_EQ(Previews().size(), 1u);
}

TEST_F(ShowBattleInfoTest, SingleTargetDrawsNothingAndAMissingTemplateWarns) {
    // The template is still set here, so it is the Single type that prevents the drawing. The
    // second request uses Circle to get past that check and reach the missing template.
    mInfo->_showDamageRange({}, 0, Range(DamageRangeType::Single, 1), 1);
    EXPECT_TRUE(Previews().empty());
    mInfo->mShowPrefab.clear();
    mInfo->_showDamageRange({}, 0, Range(DamageRangeType::Circle, 1), 1);
    EXPECT_TRUE(Previews().empty());
    EXPECT_TRUE(LogContains("DamageRange 未设置预设体"));
}

}  // namespace
