#include <vector>

#include "framework/IdGenerater.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

float GameFunction::GetOnHookMaxOffLineTime() {
    const int attribute = static_cast<int>(MantisAttributes::MaxOffLineTime);
    return GetAttributeMaxValue(attribute, StaticDataInterface::PublicAttribute.GetAttributes(attribute));
}

float GameFunction::GetAttributeMaxValue(int attribute, const engine::OrderedMap<int32_t, float>& parts) {
    const int code = attribute * 100;
    const auto part = [&](int n) {
        const auto it = parts.find(code + n);
        return it == parts.end() ? 0.0f : it->second;
    };
    const auto factor = [&](int n) { return 1.0f + part(n); };
    return ((part(1) + part(2)) * factor(3) + part(4)) * factor(5);
}

std::optional<MantisBaseInfo> GameFunction::GetRewardMantisInfo(const std::string& mantisTypeID, int grade) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return std::nullopt;
    MantisBaseInfo info;
    info.uid = IdGenerater::GenerateId();
    info.ID = mantisTypeID;
    info.hunger = StaticDataInterface::Configs.GetFloatDataById("MaxHunger");
    const std::vector<std::string> ids = Utils::ParseStrings(type->UniqueTalent, ';');
    const std::vector<int32_t> levels = Utils::ParseIntStrings(type->UniqueTalentLevel, ';');
    for (size_t i = 0; i < ids.size() && i < levels.size(); ++i)
        if (StaticDataInterface::Talent.GetTalentByID(ids[i])) info.talentInfos[ids[i]] = {ids[i], levels[i]};
    if (grade == -1) return info;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(type->Quality);
    if (!quality) return info;
    const std::vector<float> appraise = Utils::ParseFloatStrings(quality->QualityAppraise, ';');
    if (grade >= 0 && static_cast<size_t>(grade) < appraise.size())
        info.extraZiZhi = appraise[static_cast<size_t>(grade)] *
                          static_cast<float>(quality->LastAptitudeMax - quality->QualityAptitude);
    return info;
}
