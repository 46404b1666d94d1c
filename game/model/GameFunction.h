#pragma once
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "model/MantisBaseInfo.h"

// Formulas and feature gates over the design tables and the player model.
class GameFunction {
  public:
    // Open when the gate's chapter (type 1 rows only) is below the current chapter; no tip.
    static bool IsUnlockFunctionByChapterID(const std::string& key);
    static bool IsUnlockOnHook() { return IsUnlockFunctionByChapterID("OfflineRewardsUnlock"); }
    static bool IsUnlockFeed() { return IsUnlockFunctionByChapterID("FeedUnlock"); }
    static bool IsUnlockTrainEvent() { return IsUnlockFunctionByChapterID("TrainEventUnlock"); }
    static bool IsUnlockSnail() { return IsUnlockFunctionByChapterID("SnailUnlock"); }
    // Open warehouse places: keys "AutoBreedSlot_1" to "_8" whose chapter is below the current one.
    static int GetUnlockAutoBreedCount();

    // The value of an upgrade at the player's level; none without a row.
    static std::optional<float> GetStrengthValue(StrengthType type);
    // True when the food cap has no row or is reached.
    static bool FoodCountIsMax();
    // The idle accumulation cap in seconds.
    static float GetOnHookMaxOffLineTime();
    // ((p1 + p2) × f3 + p4) × f5 over the attribute's part codes (attribute × 100 + n); p is 0 and
    // f is 1 for a missing part, f adds 1 to a present one.
    static float GetAttributeMaxValue(int attribute, const engine::OrderedMap<int32_t, float>& parts);

    // A new mantis of the species (grade -1: no extra aptitude); none for an unknown species.
    static std::optional<MantisBaseInfo> GetRewardMantisInfo(const std::string& mantisTypeID, int grade);
};
