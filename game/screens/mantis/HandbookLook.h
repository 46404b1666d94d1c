#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "tables/TableTypes.h"

namespace engine {
class Image;
}
struct Static_MantisType_t;

// What the handbook and the specimen screens share: the grade tabs' icons, gates and lock tip, the
// bonus percentages and the part pictures of a species.
class HandbookLook {
  public:
    static constexpr const char* kTabIconPath = "Common/ImageRes/Tabs/btn_tujian_pin_";
    static constexpr const char* kPartPath = "Common/ImageRes/MantisMinParts/";
    static constexpr int kFirstGrade = 100;
    static constexpr int kLastGrade = 107;

    // prefix + grade + "_" + (1 chosen, 0 not) + ".png".
    static std::string TabIcon(const std::string& prefix, int grade, bool chosen);
    // Whether the chapters reached unlock the grade.
    static bool IsGradeUnlocked(int grade);
    // "通过" + the name of the chapter before the one that first unlocks the grade + "解锁";
    // "敬请期待" when there is no such chapter row.
    static std::string LockedGradeTip(int grade);
    // A bonus fraction as a whole percentage, rounded up or down after rounding to four decimals,
    // so that a float such as 0.07 shows 7 and not 8.
    static int PercentUp(float fraction);
    static int PercentDown(float fraction);
    // "+{0}%" of a whole percentage.
    static std::string PercentText(int percent);
    // The part picture kPartPath + "TL_" + the part's Mod + "_" + suffix + ".png", of the species'
    // head (suffix 1), claw (2) or body (3 legs, 5 body); empty for an unknown part.
    static std::string PartPicture(const Static_MantisType_t& species, MantisPartType part, int suffix);
    // The sprite on the image at the rectangle's own size; nothing without the image or a path.
    static void SetSprite(const engine::Handle<engine::Image>& image, const std::string& path);
    // The display name of an attribute type (生命, 攻击, 移速, 攻速); empty for any other.
    static std::string AttributeName(int type);
    // Whether the species is collected in the handbook, and whether its collection reward is claimed.
    static bool IsCollected(const std::string& species);
    static bool IsRewardClaimed(const std::string& species);
    // Whether the species has the part made already.
    static bool HasPart(const std::string& species, MantisPartType part);
};
