/*
 * Reads the fields that behaviours share: the reason, then two sets of behaviour bits. Both sets
 * pass through an int for Bits and are cast back to the enum.
 */
#include "skill_assets/combat/BehaviorBase.h"

#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

void BehaviorBase::ReadFields(SkillAssetReader& reader) {
    FrameworkAssetReader::ReadReason(reader, mReason);
    using B = ::Vorn::Combat::BehaviorType;
    const std::initializer_list<std::pair<std::string_view, int>> names = {
        {"None", 0},         {"Move", 1},   {"FroceMove", 2}, {"NormalAttack", 4},
        {"ReleaseSkill", 8}, {"Blink", 16}, {"Lock", 1024}};
    // Flags may combine: Move with Blink is 1 + 16 = 17, which has no enumerator of its own.
    int bits = static_cast<int>(BehaviorType);
    reader.Bits("BehaviorType", bits, names);
    BehaviorType = static_cast<B>(bits);
    bits = static_cast<int>(ForbidBehaviorType);
    reader.Bits("ForbidBehaviorType", bits, names);
    ForbidBehaviorType = static_cast<B>(bits);
}

}  // namespace Vorn::Combat
