/*
 * Gathers the factors that mantis and hero statistics share into one kept object. Current builds
 * it from the configuration, strength levels, and handbook and specimen bonuses; FactorsOf then
 * adds a pair per career on demand, and Drop throws everything away together so no stale factor
 * survives.
 */
#include "model/StatInputs.h"

#include <optional>

#include "engine/core/Resettable.h"
#include "model/GameFunction.h"
#include "model/MantisAttributes.h"
#include "model/ParsedListCache.h"
#include "tables/StaticDataInterface.h"

namespace {
std::optional<StatInputs>& Slot() {
    static auto* slot = [] {
        auto* s = new std::optional<StatInputs>();
        engine::RegisterReset([s] { s->reset(); });
        return s;
    }();
    return *slot;
}

// A strength type without a value counts as 0, so the bases in Build start from a plain 1.
float UpgradeValue(StrengthType type) {
    return GameFunction::GetStrengthValue(type).value_or(0.0f);
}
}  // namespace

// The reference lives only until the next Drop, which UserModel::MarkChanged triggers, so don't
// hold it across a model change.
const StatInputs& StatInputs::Current() {
    std::optional<StatInputs>& slot = Slot();
    if (!slot) slot = Build();
    return *slot;
}

void StatInputs::Drop() {
    Slot().reset();
}

StatInputs StatInputs::Build() {
    const StaticConfig& config = StaticDataInterface::Configs;
    StatInputs in;
    in.attackRatio = config.GetFloatDataById("ATKAptitudeRatio");
    in.qualityAddition = static_cast<double>(config.GetFloatDataById("QualityAddition"));
    in.heroLookPower = config.GetFloatDataById("ADHeroLookPower");
    in.unitsAddition = ParsedListCache::ConfigFloats("MantisUnitsAddition");
    in.growsPowerBonus = ParsedListCache::ConfigFloats("GrowsPowerBonus");
    in.talentPowerBonus = ParsedListCache::ConfigFloats("TalentPowerBonus");
    in.mAttackBase = 1 + UpgradeValue(StrengthType::Attack) +
                     GameFunction::GetMantisAttributeBySample(MantisAttributes::Attack);
    in.mHpBase = 1 + UpgradeValue(StrengthType::Hp) +
                 GameFunction::GetMantisAttributeBySample(MantisAttributes::MaxHp);
    return in;
}

const StatInputs::CareerFactors& StatInputs::FactorsOf(int career) const {
    for (const CareerFactors& factors : mCareers)
        if (factors.career == career) return factors;
    const float attack = 1 + GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::Attack, career);
    const float hp = 1 + GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::MaxHp, career);
    return mCareers.emplace_back(CareerFactors{career, mAttackBase * attack, mHpBase * hp});
}

float StatInputs::GrowthFactor(bool attack, int career) const {
    const CareerFactors& factors = FactorsOf(career);
    return attack ? factors.attack : factors.hp;
}
