/*
 * Walks a skill's projectile templates depth first and gathers the findings in one list, a
 * template's own before those of its children. Check starts one walk per top-level template;
 * CheckTemplate tests one template, then calls itself for the child list with a longer path.
 * Templates and child lists must not be null, as they are dereferenced directly.
 */
#include "skill_assets/BulletTemplateCheck.h"

#include <algorithm>

#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

std::vector<BulletTemplateCheck::Finding> BulletTemplateCheck::Check(const SkillConfig_Common& skill) {
    std::vector<Finding> findings;
    const int templates = static_cast<int>(skill.mBullets.size());
    for (size_t i = 0; i < skill.mBullets.size(); ++i)
        CheckTemplate(*skill.mBullets[i], "mBullets[" + std::to_string(i) + "]",
                      !skill.mDefaultBulletRes.empty(), templates, findings);
    return findings;
}

int BulletTemplateCheck::ContagionCopies(const CommonBulletConfig& config, int templates) {
    if (!config.mIsContagionMode) return 0;
    // One factor is widened first so that the product of two ints cannot overflow; negative counts
    // become 0.
    const long long perCopy =
        static_cast<long long>(std::max(config.mContagionTargetNum, 0)) * std::max(templates, 0);
    long long generation = 1;
    long long total = 0;
    // Each generation is the last one times perCopy. With 2 targets, 2 templates and 3 generations
    // the sum is 4 + 16 + 64 = 84, returned as 65. Stopping past the bound keeps a huge
    // mCanContagionMaxNum from running a long loop.
    for (int g = 0; g < config.mCanContagionMaxNum && total <= kMaxContagionCopies; ++g) {
        generation *= perCopy;
        total += generation;
        if (generation == 0) break;
    }
    return static_cast<int>(std::min<long long>(total, kMaxContagionCopies + 1));
}

void BulletTemplateCheck::CheckTemplate(const CommonBulletConfig& config, const std::string& path,
                                        bool hasDefaultView, int skillTemplates,
                                        std::vector<Finding>& findings) {
    if (config.mBulletRes.empty() && !hasDefaultView)
        findings.push_back({true, path, "子弹没有视图（mBulletRes 与技能的 mDefaultBulletRes 都为空）"});
    if (config.mBulletDamageType == BulletDamageType::Interval && config.mIntervalDamageTime <= 0)
        findings.push_back({false, path, "间隔伤害的周期为 0，每帧都会伤害"});
    if (config.mIsUseTriggerBullets && config.mTriggerBulletsType == TriggerBulletsType::Interval &&
        config.mTriggerBulletsIntervalTime <= 0)
        findings.push_back({false, path, "间隔子弹的周期为 0，每帧都会释放"});
    if (ContagionCopies(config, skillTemplates) > kMaxContagionCopies)
        findings.push_back(
            {false, path, "传染可能产生超过 " + std::to_string(kMaxContagionCopies) + " 个副本"});
    // Children get a skill template without default resources: each must name its own view.
    const CommonBulletList& children = *config.mBullets;
    // Passing 0 templates makes ContagionCopies return 0 for a child, so the spread warning comes
    // from the skill's own templates alone.
    for (size_t i = 0; i < children.size(); ++i)
        CheckTemplate(*children[i], path + ".mBullets[" + std::to_string(i) + "]", false, 0, findings);
}
