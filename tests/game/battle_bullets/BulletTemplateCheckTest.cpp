/*
 * Exercises the projectile template check at three levels. Hand-built skills pin down which
 * findings Check returns and in what order, a small JSON asset shows how the asset validator
 * passes them on, and the shipped skill files are then held to the same rules. The tests of
 * shipped files share ForEachShippedCommonSkill, which loads the skill folder and hands the plain
 * common skills to a visitor, so those tests depend on the assets under MANTIS_ASSET_DIR.
 */
#include "skill_assets/BulletTemplateCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillAssetValidator.h"
#include "skill_assets/SkillConfig_Common.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/FrameworkAssetReader.h"

namespace {

// Flattens the findings into one string, so a single comparison covers severity, path, count and
// order. The message text is left out and can be reworded freely.
std::string Summary(const std::vector<BulletTemplateCheck::Finding>& findings) {
    std::string text;
    for (const auto& f : findings) text += (f.isError ? "E " : "W ") + f.path + ";";
    return text;
}

// The viewless template gives an error. The periodic one leaves the periods of its damage and its
// child trigger at their defaults, which gives two warnings, and its viewless child adds an error
// of its own.
TEST(BulletTemplateCheckTest, FindsTemplatesWithoutAViewAndOddPeriodsAndFanOuts) {
    SkillConfig_Common skill;
    auto viewless = std::make_shared<CommonBulletConfig>();
    auto periodic = std::make_shared<CommonBulletConfig>();
    periodic->mBulletRes = "Common/Battle/Prefab/Bullet_Shoot.prefab";
    periodic->mBulletDamageType = BulletDamageType::Interval;
    periodic->mIsUseTriggerBullets = true;
    periodic->mTriggerBulletsType = TriggerBulletsType::Interval;
    periodic->mBullets->push_back(std::make_shared<CommonBulletConfig>());
    auto spreading = std::make_shared<CommonBulletConfig>(*periodic);
    spreading->mBulletDamageType = BulletDamageType::None;
    spreading->mIsUseTriggerBullets = false;
    // The copy still points at periodic's child list. Giving it a new list, rather than clearing
    // that one, keeps periodic's child in place and spares this template a child finding.
    spreading->mBullets = std::make_shared<CommonBulletList>();
    spreading->mIsContagionMode = true;
    // Three targets over three generations make 3 + 9 + 27 = 39 copies, enough for the warning on
    // mBullets[2].
    spreading->mContagionTargetNum = 3;
    spreading->mCanContagionMaxNum = 3;
    skill.mBullets = {viewless, periodic, spreading};
    EXPECT_EQ(Summary(BulletTemplateCheck::Check(skill)),
              "E mBullets[0];W mBullets[1];W mBullets[1];E mBullets[1].mBullets[0];W mBullets[2];");

    // A default view serves the skill's own templates, never children.
    skill.mDefaultBulletRes = "Common/Battle/Prefab/Bullet_Shoot.prefab";
    // One target per generation makes only 1 + 1 + 1 = 3 copies, so the warning on mBullets[2]
    // goes away.
    spreading->mContagionTargetNum = 1;
    EXPECT_EQ(Summary(BulletTemplateCheck::Check(skill)),
              "W mBullets[1];W mBullets[1];E mBullets[1].mBullets[0];");
}

TEST(BulletTemplateCheckTest, ContagionCopiesCountEveryGeneration) {
    CommonBulletConfig config;
    // Contagion is off by default, so the count is 0 although the default target and generation
    // numbers are not.
    EXPECT_EQ(BulletTemplateCheck::ContagionCopies(config, 1), 0);
    config.mIsContagionMode = true;
    config.mContagionTargetNum = 2;
    config.mCanContagionMaxNum = 3;
    EXPECT_EQ(BulletTemplateCheck::ContagionCopies(config, 1), 2 + 4 + 8);
    config.mCanContagionMaxNum = 1000000;
    // The sum for a million generations would overflow, so the count stops one past the cap. That
    // value still tells "too many" from "exactly the cap".
    EXPECT_EQ(BulletTemplateCheck::ContagionCopies(config, 2), BulletTemplateCheck::kMaxContagionCopies + 1);
}

TEST(BulletTemplateCheckTest, TheSkillAssetValidatorReportsThemWithTheAssetAndField) {
    const auto asset = Vorn::Combat::SkillDataObject::Load("Skill_Check.asset", R"({"SkillTemplateConfig":
        {"class": "SkillConfig_Common", "mBullets": [{"mBulletDamageType": "Interval",
         "mBulletRes": "Common/Battle/Prefab/Bullet_Shoot.prefab"}, {}]}})");
    Vorn::Combat::SkillAssetValidator::Report report;
    // The first template has a view but an odd period, the second has no view, hence one warning
    // and one error. The validator puts the field name SkillTemplateConfig in front of the path
    // that Check gives.
    Vorn::Combat::SkillAssetValidator::CheckBulletTemplates("Skill_Check.asset", *asset, report);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("Skill_Check.asset 字段 SkillTemplateConfig.mBullets[1]"),
              std::string::npos);
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("SkillTemplateConfig.mBullets[0]"), std::string::npos);
}

// Each shipped common skill with its file name, read as the battle reads it.
template <typename Visit>
int ForEachShippedCommonSkill(Visit visit) {
    // The folder also holds the combat framework's skills, which read their buffs from the index.
    engine::AssetCatalogue catalogue;
    // EXPECT is used because ASSERT macros need a function that returns void, and this one returns
    // a count.
    EXPECT_TRUE(catalogue.Open(MANTIS_ASSET_DIR));
    Vorn::Combat::FrameworkAssetReader::ReadFrom(&catalogue);
    const std::filesystem::path folder = std::filesystem::path(MANTIS_ASSET_DIR) / "Common/Data/Skill";
    int visited = 0;
    // The directory order is unspecified, so a visitor must not rely on which file comes first.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const auto asset = Vorn::Combat::SkillDataObject::Load(file, text.str());
        const auto* skill = dynamic_cast<const SkillConfig_Common*>(asset->SkillTemplateConfig.get());
        // The cast gives null for unrelated templates but accepts derived classes; comparing the
        // class name drops those that carry their own.
        if (!skill || skill->ClassName() != std::string(SkillConfig_Common::kClassName)) continue;
        visit(file, *asset, *skill);
        ++visited;
    }
    // The catalogue is a local, so the reader is detached before it goes out of scope. This has to
    // stay after the loop, whose loads may still read through it.
    Vorn::Combat::FrameworkAssetReader::ReadFrom(nullptr);
    return visited;
}

TEST(BulletTemplateCheckTest, EveryShippedSkillAssetHasUsableProjectileTemplates) {
    const int checked =
        ForEachShippedCommonSkill([](const std::string& file, const auto&, const auto& skill) {
            EXPECT_FALSE(skill.mBullets.empty()) << file;
            // Warnings fail here just as errors do.
            for (const auto& finding : BulletTemplateCheck::Check(skill))
                ADD_FAILURE() << file << " " << finding.path << ": " << finding.message;
        });
    // Without a lower bound the test would pass when the folder is empty or the filter rejects
    // every file.
    EXPECT_GE(checked, 6);
}

// A shot aimed at the target starts when the target is within the skill's check range, which each
// unit stretches by its attack-range factor (at most 1.2). Every aimed projectile must then pass
// within its collision range of the target's centre, or two such shooters at that distance fire at
// each other for ever (a spread of 6 degrees missed beyond 4.3 units while the check reached 7.2).
constexpr float kMostAttackRangeFactor = 1.2f;
constexpr float kRadiansPerDegree = 3.14159265f / 180;

TEST(BulletTemplateCheckTest, EveryShippedAimedShotHitsATargetAtTheLongestCheckRange) {
    int aimed = 0;
    ForEachShippedCommonSkill([&aimed](const std::string& file, const auto& asset, const auto& skill) {
        if (!skill.mIsBulletMoveDirWithCreater) return;
        const float range = asset.SkillCheckRange * kMostAttackRangeFactor;
        for (size_t i = 0; i < skill.mBullets.size(); ++i) {
            const CommonBulletConfig& bullet = *skill.mBullets[i];
            if (bullet.mStartSpeed <= 0 || bullet.mIsRandomStartDir) continue;
            ++aimed;
            // A straight shot at angle a passes a target at distance d at d * sin(a). At 7.2
            // units, 3 degrees gives about 0.38, inside a collision range of 0.4, while 6 degrees
            // gives about 0.75 and misses.
            EXPECT_LT(range * std::sin(std::fabs(bullet.mStartDir) * kRadiansPerDegree),
                      bullet.mCollisionRange)
                << file << " mBullets[" << i << "] passes beside a target " << range << " away";
        }
    });
    EXPECT_GE(aimed, 2);
}
}  // namespace
