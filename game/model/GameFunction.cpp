/*
 * Answers rule questions by combining the design tables with the current player record: unlocks,
 * strength values, attribute totals and the make-up of a reward mantis. The functions here read
 * UserModel without changing it, and missing table rows turn into a locked, full or empty answer.
 */
#include "model/GameFunction.h"

#include <vector>

#include "framework/IdGenerater.h"
#include "framework/Utils.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr int kMaxOffLineTimeAttribute = 209;
constexpr int kWarehousePlaces = 8;
}  // namespace

bool GameFunction::IsUnlockFunctionByChapterID(const std::string& key) {
    const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue(key);
    if (!row || row->Type != 1) return false;
    // Strictly less: a parameter of 5 unlocks once mChapterID is 6.
    return Utils::IntParseByString(row->Parameter) < UserModel::Instance().mChapterID;
}

int GameFunction::GetUnlockAutoBreedCount() {
    return static_cast<int>(
        StaticDataInterface::Unlock
            .GetUnlockValues("AutoBreedSlot_", 1, kWarehousePlaces, UserModel::Instance().mChapterID)
            .size());
}

std::optional<float> GameFunction::GetStrengthValue(StrengthType type) {
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto it = levels.find(type);
    const int level = it == levels.end() ? 0 : it->second;
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(type, level);
    if (!row) return std::nullopt;
    return row->ATRValue;
}

bool GameFunction::FoodCountIsMax() {
    const std::optional<float> limit = GetStrengthValue(StrengthType::FoodLimit);
    // Without a limit row the store counts as full. With a limit of 100, a count of 100 is full
    // too.
    return !limit || *limit <= static_cast<float>(UserModel::Instance().mFoodCount);
}

float GameFunction::GetOnHookMaxOffLineTime() {
    return GetAttributeMaxValue(kMaxOffLineTimeAttribute,
                                StaticDataInterface::PublicAttribute.GetAttributes(kMaxOffLineTimeAttribute));
}

// Parts are keyed attribute * 100 + n, so attribute 209 uses 20901 to 20905; a missing part counts
// as 0. Parts 1, 2 and 4 are added, while 3 and 5 are fractions on top of 1. With 10, 2, 0.5, 4
// and 0.25 the result is ((10 + 2) * 1.5 + 4) * 1.25 = 27.5.
float GameFunction::GetAttributeMaxValue(int attribute, const engine::OrderedMap<int32_t, float>& parts) {
    const int code = attribute * 100;
    const auto part = [&](int n) {
        const auto it = parts.find(code + n);
        return it == parts.end() ? 0.0f : it->second;
    };
    const auto factor = [&](int n) { return 1.0f + part(n); };
    return ((part(1) + part(2)) * factor(3) + part(4)) * factor(5);
}

// Only builds the description; nothing here adds it to the player's collection. A grade of -1 asks
// for no extra aptitude.
std::optional<MantisBaseInfo> GameFunction::GetRewardMantisInfo(const std::string& mantisTypeID, int grade) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return std::nullopt;
    MantisBaseInfo info;
    info.uid = IdGenerater::GenerateId();
    info.ID = mantisTypeID;
    info.hunger = StaticDataInterface::Configs.GetFloatDataById("MaxHunger");
    const std::vector<std::string> ids = Utils::ParseStrings(type->UniqueTalent, ';');
    const std::vector<int32_t> levels = Utils::ParseIntStrings(type->UniqueTalentLevel, ';');
    // Ids and levels pair up by position; the longer list's surplus and ids unknown to the talent
    // table are dropped.
    for (size_t i = 0; i < ids.size() && i < levels.size(); ++i)
        if (StaticDataInterface::Talent.GetTalentByID(ids[i])) info.talentInfos[ids[i]] = {ids[i], levels[i]};
    if (grade == -1) return info;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(type->Quality);
    if (!quality) return info;
    const std::vector<float> appraise = Utils::ParseFloatStrings(quality->QualityAppraise, ';');
    // The grade picks a share of the quality's aptitude span: 0.2 with a span from 100 to 150
    // gives 10. A grade outside the list leaves extraZiZhi as it was.
    if (grade >= 0 && static_cast<size_t>(grade) < appraise.size())
        info.extraZiZhi = appraise[static_cast<size_t>(grade)] *
                          static_cast<float>(quality->LastAptitudeMax - quality->QualityAptitude);
    return info;
}
