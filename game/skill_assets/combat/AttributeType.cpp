/*
 * Translates between attribute keys and their names and lists the known keys. One constant table
 * serves both directions by linear search, so a new attribute needs just one new row and a larger
 * array size. IsBaseAttribute is the exception: it works on the digits of the key alone and does
 * not look at the table.
 */
#include "skill_assets/combat/AttributeType.h"

#include <array>
#include <utility>

namespace Vorn::Combat {

namespace {

// A four-digit key names an attribute, and its parts are that key times ten plus 1 to 5, for Base,
// Add, Pct, FinalAdd and FinalPct: 1002 is AttackPower and 10023 is AttackPowerPct. Hp has no
// parts. Names cannot be built from the pattern, since 1011 is NormalAttackDamage but 10111 is
// NormalAttackBase. The array size must equal the number of rows; a larger one would add entries
// with key 0 and an empty name.
constexpr std::array<std::pair<int, std::string_view>, 110> kNames{{
    {1000, "Hp"},
    {1001, "MaxHP"},
    {1002, "AttackPower"},
    {1003, "CritProbability"},
    {1004, "MoveSpeed"},
    {1005, "AttackSpeed"},
    {1006, "CritMultiplier"},
    {1007, "Momentum"},
    {1008, "MissPR"},
    {1009, "FallPR"},
    {1010, "StandUpPR"},
    {1011, "NormalAttackDamage"},
    {1012, "HeavyAttackDamage"},
    {1013, "Defense"},
    {1014, "JumpAttackDamage"},
    {1015, "SkillDamage"},
    {1016, "SkillResist"},
    {1017, "ImmuneFillNum"},
    {1018, "RepelLen"},
    {10011, "MaxHPBase"},
    {10012, "MaxHPAdd"},
    {10013, "MaxHPPct"},
    {10014, "MaxHPFinalAdd"},
    {10015, "MaxHPFinalPct"},
    {10021, "AttackPowerBase"},
    {10022, "AttackPowerAdd"},
    {10023, "AttackPowerPct"},
    {10024, "AttackPowerFinalAdd"},
    {10025, "AttackPowerFinalPct"},
    {10031, "CritProbabilityBase"},
    {10032, "CritProbabilityAdd"},
    {10033, "CritProbabilityPct"},
    {10034, "CritProbabilityFinalAdd"},
    {10035, "CritProbabilityFinalPct"},
    {10041, "MoveSpeedBase"},
    {10042, "MoveSpeedAdd"},
    {10043, "MoveSpeedPct"},
    {10044, "MoveSpeedFinalAdd"},
    {10045, "MoveSpeedFinalPct"},
    {10051, "AttackSpeedBase"},
    {10052, "AttackSpeedAdd"},
    {10053, "AttackSpeedPct"},
    {10054, "AttackSpeedFinalAdd"},
    {10055, "AttackSpeedFinalPct"},
    {10061, "CritMultiplierBase"},
    {10062, "CritMultiplierAdd"},
    {10063, "CritMultiplierPct"},
    {10064, "CritMultiplierFinalAdd"},
    {10065, "CritMultiplierFinalPct"},
    {10071, "MomentumBase"},
    {10072, "MomentumAdd"},
    {10073, "MomentumPct"},
    {10074, "MomentumFinalAdd"},
    {10075, "MomentumFinalPct"},
    {10081, "MissPRBase"},
    {10082, "MissPRAdd"},
    {10083, "MissPRPct"},
    {10084, "MissPRFinalAdd"},
    {10085, "MissPRFinalPct"},
    {10091, "FallPRBase"},
    {10092, "FallPRAdd"},
    {10093, "FallPRPct"},
    {10094, "FallPRFinalAdd"},
    {10095, "FallPRFinalPct"},
    {10101, "StandUpPRBase"},
    {10102, "StandUpPRAdd"},
    {10103, "StandUpPRPct"},
    {10104, "StandUpPRFinalAdd"},
    {10105, "StandUpPRFinalPct"},
    {10111, "NormalAttackBase"},
    {10112, "NormalAttackAdd"},
    {10113, "NormalAttackPct"},
    {10114, "NormalAttackFinalAdd"},
    {10115, "NormalAttackFinalPct"},
    {10121, "HeavyAttackDamageBase"},
    {10122, "HeavyAttackDamageAdd"},
    {10123, "HeavyAttackDamagePct"},
    {10124, "HeavyAttackDamageFinalAdd"},
    {10125, "HeavyAttackDamageFinalPct"},
    {10131, "DefenseBase"},
    {10132, "DefenseAdd"},
    {10133, "DefensePct"},
    {10134, "DefenseFinalAdd"},
    {10135, "DefenseFinalPct"},
    {10141, "JumpAttackDamageBase"},
    {10142, "JumpAttackDamageAdd"},
    {10143, "JumpAttackDamagePct"},
    {10144, "JumpAttackDamageFinalAdd"},
    {10145, "JumpAttackDamageFinalPct"},
    {10151, "SkillDamageBase"},
    {10152, "SkillDamageAdd"},
    {10153, "SkillDamagePct"},
    {10154, "SkillDamageFinalAdd"},
    {10155, "SkillDamageFinalPct"},
    {10161, "SkillResistBase"},
    {10162, "SkillResistAdd"},
    {10163, "SkillResistPct"},
    {10164, "SkillResistFinalAdd"},
    {10165, "SkillResistFinalPct"},
    {10171, "ImmuneFillNumBase"},
    {10172, "ImmuneFillNumAdd"},
    {10173, "ImmuneFillNumPct"},
    {10174, "ImmuneFillNumFinalAdd"},
    {10175, "ImmuneFillNumFinalPct"},
    {10181, "RepelLenBase"},
    {10182, "RepelLenAdd"},
    {10183, "RepelLenPct"},
    {10184, "RepelLenFinalAdd"},
    {10185, "RepelLenFinalPct"},
    {10000, "Max"},
}};

}  // namespace

// An unknown key gives an empty view. The views point at string literals, so they stay valid after
// the call.
std::string_view AttributeTypeName(int key) {
    for (const auto& [value, name] : kNames) {
        if (value == key) return name;
    }
    return {};
}

// The match is exact and case-sensitive: "Hp" gives 1000, while "HP" gives no value.
std::optional<int> AttributeTypeFromName(std::string_view name) {
    for (const auto& [value, member] : kNames) {
        if (member == name) return value;
    }
    return std::nullopt;
}

bool IsBaseAttribute(int key) {
    // 10021 passes, as its last digit is 1; 1001 ends in 1 too but is below 10000, so the first
    // test keeps it out. A key that is not in the table, such as 10191, passes as well.
    return key >= 10000 && key % 10 == 1;
}

const std::vector<int>& AllAttributeTypes() {
    // Built on the first call and shared from then on. The keys keep the table's order, so 10000,
    // named "Max", is included and comes last.
    static const std::vector<int> keys = [] {
        std::vector<int> all;
        for (const auto& [value, name] : kNames) all.push_back(value);
        return all;
    }();
    return keys;
}

}  // namespace Vorn::Combat
