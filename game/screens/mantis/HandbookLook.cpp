/*
 * Gathers stateless helpers that turn table rows and the user's progress into what the handbook
 * screens show: picture paths, display texts and yes-or-no answers. The progress is read from
 * UserModel at each call, so nothing here needs refreshing when it changes. Lookups that find
 * nothing give an empty path or text, a fallback tip or false.
 */
#include "screens/mantis/HandbookLook.h"

#include <algorithm>
#include <cmath>

#include "framework/UnityHelper.h"
#include "model/MantisAttributes.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

// For grade 103, chosen, the prefix is followed by "103_1.png".
std::string HandbookLook::TabIcon(const std::string& prefix, int grade, bool chosen) {
    return prefix + std::to_string(grade) + "_" + (chosen ? "1" : "0") + ".png";
}

bool HandbookLook::IsGradeUnlocked(int grade) {
    const std::vector<int32_t> unlocked =
        StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
    return std::find(unlocked.begin(), unlocked.end(), grade) != unlocked.end();
}

std::string HandbookLook::LockedGradeTip(int grade) {
    const int chapter = StaticDataInterface::Chapter.GetUnlockQualityChapter(static_cast<QualityType>(grade));
    // The tip names the chapter to finish, not the one that unlocks: if chapter 5 unlocks the
    // grade, chapter 4 is named.
    const Static_Chapter_t* before = StaticDataInterface::Chapter.Find(chapter - 1);
    return before ? "通过" + before->Name + "解锁" : "敬请期待";
}

namespace {
// The fraction in ten-thousandths, as a whole number of hundredths to round.
double Hundredths(float fraction) {
    // Rounding to whole ten-thousandths first removes float noise: 0.1234 becomes 1234 and then
    // 12.34, which PercentUp turns into 13 and PercentDown into 12.
    return static_cast<double>(std::llround(static_cast<double>(fraction) * 10000.0)) / 100.0;
}
}  // namespace

int HandbookLook::PercentUp(float fraction) {
    return static_cast<int>(std::ceil(Hundredths(fraction)));
}

int HandbookLook::PercentDown(float fraction) {
    // The float nearest 0.29 lies slightly below it and would floor to 28 directly; rounded first
    // to 2900, it gives 29.
    return static_cast<int>(std::floor(Hundredths(fraction)));
}

// Built by appending: GCC 12 warns falsely on "+" + std::to_string(...).
std::string HandbookLook::PercentText(int percent) {
    std::string text = "+";
    text += std::to_string(percent);
    text += '%';
    return text;
}

// Any part other than head or claw uses the body accessory, which is why legs and body differ only
// in the suffix.
std::string HandbookLook::PartPicture(const Static_MantisType_t& species, MantisPartType part, int suffix) {
    const std::string& id = part == MantisPartType::Head   ? species.AccessoryHead
                            : part == MantisPartType::Claw ? species.AccessoryClaw
                                                           : species.AccessoryBody;
    const Static_MantisBodyParts_t* row = StaticDataInterface::MantisBodyParts.GetMantisPart(id);
    if (!row) return {};
    return std::string(kPartPath) + "TL_" + row->Mod + "_" + std::to_string(suffix) + ".png";
}

void HandbookLook::SetSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    // An empty path, as PartPicture returns for an unknown part, keeps the sprite already on the
    // image.
    if (image.Get() && !path.empty()) UnityHelper::UpdateSprite(path, image, false);
}

bool HandbookLook::HasPart(const std::string& species, MantisPartType part) {
    const auto& infos = UserModel::Instance().mSpecimenInfos;
    const auto it = infos.find(species);
    // The first test guards the second: a species without an entry has no parts made, and its
    // iterator must not be read.
    return it != infos.end() && std::find(it->second.begin(), it->second.end(), part) != it->second.end();
}

namespace {
bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

bool HandbookLook::IsCollected(const std::string& species) {
    return Lists(UserModel::Instance().mSampleMantisTypeIDs, species);
}

bool HandbookLook::IsRewardClaimed(const std::string& species) {
    return Lists(UserModel::Instance().mSampleMantisTypeRewards, species);
}

std::string HandbookLook::AttributeName(int type) {
    switch (static_cast<AttributeType>(type)) {
        case MantisAttributes::MaxHp:
            return "生命";
        case MantisAttributes::Attack:
            return "攻击";
        case MantisAttributes::MoveSpeed:
            return "移速";
        case MantisAttributes::AttackSpeed:
            return "攻速";
        default:
            return {};
    }
}
