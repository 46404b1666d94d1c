/*
 * Picks a weighted random element and a random landing point in a single execute step. The
 * inherited stage machine calls ExecuteUpdate after the wind-up; it stores the results in
 * mDrawnElement and mDrawnPoint and moves on to recovery in the same call. All draws come from the
 * chapter battle's random source, so their number and order affect what later draws return.
 */
#include "battle/skills/BattleElementMasteryExecution.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "skill_assets/SkillConfig_ElementMastery.h"

const SkillConfig_ElementMastery& BattleElementMasteryExecution::Config() const {
    return ConfigAs<SkillConfig_ElementMastery>();
}

void BattleElementMasteryExecution::Init() {
    BattleSkillExecution::Init();
    mAlreadyAttackUnit.clear();
}

void BattleElementMasteryExecution::FinishExecution() {
    BattleSkillExecution::FinishExecution();
    Log::Debug("BattleSkillExecution FinishExecution");
}

void BattleElementMasteryExecution::BattleUpdate(float time) {
    const SkillConfig_ElementMastery& config = Config();
    UpdateStage(time, config.mBehindShakeTime, config.mAfterShakeTime);
}

void BattleElementMasteryExecution::ExecuteUpdate(float /*time*/) {
    Log::Debug("BattleElementMasteryExecution BattleElementMasteryExecution");
    // The pointer leads into the template's own list, so it is valid only as long as that list is
    // unchanged. It is null when the list is empty.
    mDrawnElement = DrawElement();
    // DrawPoint reads the creator's position without a check, so this test guards it; without a
    // creator mDrawnPoint is left as it was.
    if (mCreater) mDrawnPoint = DrawPoint();
    EnterAfterShake();
}

// By weight in list order, as the program's weighted draw does, on the battle's source.
const ElementConfig* BattleElementMasteryExecution::DrawElement() const {
    const std::vector<ElementConfig>& list = Config().mCanCreateItemList;
    int64_t sum = 0;
    for (const ElementConfig& element : list) sum += element.mElementWeight;
    // The upper limit leaves room for the + 1 below to fit in 32 bits.
    sum = std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max() - 1);
    // Weights 10 and 30 give a draw from 0 to 40. A draw of 25 passes the first entry, becomes 15
    // and picks the second. Draws 0 to 10 pick the first, so the front entry has one value more
    // than its weight.
    int64_t a = BattleWorld::Chapter().RandomRange(0, static_cast<int32_t>(sum + 1));
    for (const ElementConfig& element : list) {
        if (element.mElementWeight >= a) return &element;
        a -= element.mElementWeight;
    }
    return nullptr;
}

// A side by a draw below 5000 of [1, 10000), then a distance between the ranges.
float BattleElementMasteryExecution::DrawOffset() const {
    const SkillConfig_ElementMastery& config = Config();
    BattleWorld& world = BattleWorld::Chapter();
    const int side = world.RandomRange(1, 10000);
    // The larger range is negated first to keep the lower bound first: ranges 2 and 5 give -5 to
    // -2 here and 2 to 5 below.
    if (side < 5000) return world.RandomRange(-config.mCreateMaxRange, -config.mCreateMinRange);
    return world.RandomRange(config.mCreateMinRange, config.mCreateMaxRange);
}

engine::Vector3 BattleElementMasteryExecution::DrawPoint() const {
    BattleWorld& world = BattleWorld::Chapter();
    engine::Vector3 point;
    // Both axes keep the minimum distance, so with a minimum above 0 the point lies diagonally
    // from the caster, not straight beside it. A rejected point costs four random draws, two per
    // axis.
    for (int draw = 0; draw < kMaxPointDraws; ++draw) {
        const float dx = DrawOffset();
        const float dy = DrawOffset();
        point = {mCreater->mPos.x + dx, mCreater->mPos.y + dy, 0};
        if (world.IsInBoundary(point)) return point;
    }
    Log::Warning("元素精通：战场内找不到落点，取边界内最近的点");
    if (const BattleSceneHost* host = world.GetSceneHost()) {
        // std::clamp needs its upper bound to be no less than the lower, which std::max ensures:
        // left 4 and right 1 give x = 4. Without a scene host the last draw is returned unclamped.
        point.x = std::clamp(point.x, host->GetBattleLeftBoundary(),
                             std::max(host->GetBattleLeftBoundary(), host->GetBattleRightBoundary()));
        point.y = std::clamp(point.y, host->GetBattleDownBoundary(),
                             std::max(host->GetBattleDownBoundary(), host->GetBattleUpBoundary()));
    }
    return point;
}
