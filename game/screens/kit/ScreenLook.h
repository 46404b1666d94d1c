#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "model/GameFunction.h"
#include "tables/TableTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BaseDialog;
class SkillItemUI;
struct Static_MantisType_t;

// What the screens draw alike: picture paths by number, the special-kind stand and badge, the
// star-quality badge, talent rows, number texts and the shared colours; the progress texts, bars
// and task jumps of the daily features' task lists; the grade tabs, bonus percentages and part
// pictures of the handbook and the specimen screens.
class ScreenLook {
  public:
    static constexpr const char* kQualityBg = "Common/ImageRes/MantisQuality/img_tongyong_pinzhi";
    static constexpr const char* kQualityLabel = "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi";
    static constexpr const char* kQualityPlate = "Common/ImageRes/MantisQuality/img_xiaoban_pinzhi";
    static constexpr const char* kKindBadge = "Common/ImageRes/MantisQuality/img_liebiao_";
    static constexpr const char* kAreaSlot = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
    static constexpr const char* kCareer = "Common/ImageRes/MantisCareer/img_liebiao_zhanshi";
    static constexpr const char* kZiZhiGrade = "Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi";
    static constexpr const char* kHeroQualityLabel = "Common/ImageRes/MantisHeroQuality/img_hero_quality_";
    static constexpr const char* kHeroNameBg = "Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg";
    static constexpr const char* kHeroStar = "Common/ImageRes/MantisHeroStars/img_shenpin_xingxing";
    static constexpr const char* kHeroHead = "Common/ImageRes/MantisHead/img_shenpin_";
    static constexpr const char* kHeroPicture = "Common/ImageRes/MantisHero/shenpin_pic_";
    static constexpr const char* kArrowUp = "Dialog/Common/Res/img_fanyu_jiantou.png";
    static constexpr const char* kArrowDown = "Dialog/Common/Res/img_fanyu_jiantou1.png";
    // A hero's quality names the mantis plate 104 - quality.
    static constexpr int kHeroPlateBase = 104;

    static constexpr engine::Color kRiseColor{115 / 255.0f, 229 / 255.0f, 150 / 255.0f, 1};
    static constexpr engine::Color kFallColor{249 / 255.0f, 78 / 255.0f, 74 / 255.0f, 1};
    static constexpr engine::Color kEnoughColor{237 / 255.0f, 217 / 255.0f, 180 / 255.0f, 1};
    static constexpr engine::Color kShortColor{253 / 255.0f, 116 / 255.0f, 105 / 255.0f, 1};

    // path + number + ".png".
    static std::string Numbered(const char* path, int number);
    static void SetText(const engine::Handle<engine::Text>& text, const std::string& value);
    static void SetTextColor(const engine::Handle<engine::Text>& text, engine::Color color);
    // The sprite at its native size.
    static void SetSprite(const engine::Handle<engine::Image>& image, const std::string& path);
    // The number text of a value cut to a whole number, or rounded up.
    static std::string Whole(float value);
    static std::string RoundedUp(float value);
    // The stand of the special kind; the badge hidden for kind 0, shown for 1, 2 and 10; any other
    // kind leaves the badge, or with resetOthers hides it and gives the stand of kind 0.
    static void SetKind(const engine::Handle<engine::Image>& stand,
                        const engine::Handle<engine::Image>& badge, int kind, bool resetOthers);
    // The negated star offset; the badge (the text's parent) shown only below 0.
    static void SetStarQuality(const engine::Handle<engine::Text>& text, int starQuality);
    // Icon i shows the i-th talent in display mode with clicks; further icons hidden; the no-talent
    // mark shows when there is none. Answers how many icons show a talent.
    static size_t ShowTalents(const std::vector<engine::Handle<SkillItemUI>>& icons, const TalentMap& talents,
                              const engine::Handle<engine::GameObject>& noTalentObj);
    // The first shown icon of the talent, at the level when one is given; null when none.
    static SkillItemUI* ShownIcon(const std::vector<engine::Handle<SkillItemUI>>& icons,
                                  const std::string& id, const int* level);
    // The star tier star image i (from 0) shows for a star count: the count's tier, or one less
    // for the images beyond the count's remainder within its group of five.
    static int StarTierAt(int star, size_t i);
    // Every image shown with its tier; with hideBeyondCount a count of at most 4 keeps only that
    // many visible.
    static void ShowStars(const std::vector<engine::Handle<engine::Image>>& images, int star,
                          bool hideBeyondCount);
    // The text colour of a cost: enough or short.
    static engine::Color CostColor(bool enough) { return enough ? kEnoughColor : kShortColor; }
    // An attribute of a derived view; 0 when it has none.
    static float Attribute(const engine::OrderedMap<AttributeType, float>& attributes, AttributeType type);
    // The default click sound.
    static void PlayClick();
    // Closes the dialog through the dialog manager.
    static void Close(BaseDialog* dialog);

    // The task lists of the daily features.
    // "{0}/{1}".
    static std::string Progress(int64_t done, int64_t target);
    // The bar's width: full × done ÷ target, kept within 0 and full; a target of 0 gives 0.
    static void SetBar(const engine::Handle<engine::GameObject>& bar, float full, float done, float target);
    // Takes the player to where the task is done; then runs only when the jump was made.
    static void JumpThen(const std::string& taskID, std::function<void()> then);

    // The handbook and the specimen screens.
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
    static void SetSpriteAtRectSize(const engine::Handle<engine::Image>& image, const std::string& path);
    // The display name of an attribute type (生命, 攻击, 移速, 攻速); empty for any other.
    static std::string AttributeName(int type);
    // Whether the species is collected in the handbook, and whether its collection reward is claimed.
    static bool IsCollected(const std::string& species);
    static bool IsRewardClaimed(const std::string& species);
    // Whether the species has the part made already.
    static bool HasPart(const std::string& species, MantisPartType part);
};
