#pragma once
#include <string>
#include <vector>

class CommonBulletConfig;
class SkillConfig_Common;

// The asset checks of a skill's projectile templates. Errors make a template unusable (nothing to
// show); warnings name settings that play oddly (a period of 0 fires every frame, a spread that
// multiplies past kMaxContagionCopies copies).
class BulletTemplateCheck {
  public:
    // Copies one projectile may spread into over all its generations before a warning.
    static constexpr int kMaxContagionCopies = 64;

    struct Finding {
        bool isError = false;
        // A dotted path from the skill template, such as "mBullets[0].mBullets[1]".
        std::string path;
        std::string message;
    };

    static std::vector<Finding> Check(const SkillConfig_Common& skill);
    // Copies one projectile of a template spreads into when every draw succeeds, capped just above
    // the bound.
    static int ContagionCopies(const CommonBulletConfig& config, int templates);

  private:
    static void CheckTemplate(const CommonBulletConfig& config, const std::string& path, bool hasDefaultView,
                              int skillTemplates, std::vector<Finding>& findings);
};
