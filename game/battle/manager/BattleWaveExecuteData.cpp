/*
 * Turns one spawn entry of a wave into enemies over time. Init reads the type and its settings,
 * StartExecute lets BattleUpdate through, and the step for the type runs until the finish flag is
 * set. Both steps draw an entry by weight, look it up in the wave's shared enemy list and pass id
 * and point to the world's CreateEnemyUnitByConfig. The shared list must therefore be set before
 * the first step.
 */
#include "battle/manager/BattleWaveExecuteData.h"

#include <any>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "model/SafeMath.h"

namespace {

using nlohmann::json;

// The whole number a candidate's text holds; none for other texts.
std::optional<int> WholeNumber(const std::string& text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must fill the whole text: "3" gives 3, while "3a", " 3" and an empty text give
    // none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

float BattleWaveExecuteData::NumberOf(const json& j, const char* key) {
    if (!j.is_object() || !j.contains(key) || !j.at(key).is_number()) return 0;
    return static_cast<float>(j.at(key).get<double>());
}

std::string BattleWaveExecuteData::TextOf(const json& j, const char* key) {
    if (!j.is_object() || !j.contains(key) || !j.at(key).is_string()) return {};
    return j.at(key).get<std::string>();
}

void BattleWaveExecuteData::Init(const json& data) {
    // The copy comes first because InitDetailedData and ReadEnemyList read from it, not from the
    // argument.
    mJObjectData = data;
    mExecuteType = TextOf(data, "ExecuteType");
    mExecuteStartTime = NumberOf(data, "ExecuteStartTime");
    InitDetailedData();
}

void BattleWaveExecuteData::InitDetailedData() {
    const json& data = mJObjectData;
    if (mExecuteType == "RandomEnemy") {
        const float speed = NumberOf(data, "EnemyCreateSpeed");
        // A rate of 20 a minute gives 3 seconds. The guard avoids dividing by zero, and the 0 it
        // leaves makes the first step finish without a spawn.
        mCreateEnemyInterval = speed > 0 ? 60 / speed : 0;
        // Starting at 0 makes the first enemy appear on the first step rather than one interval
        // later.
        mCreateEnemyTimer = 0;
        mExecuteDurationTime = NumberOf(data, "ExecuteDurationTime");
        mEnemyCreatePosStandard = TextOf(data, "EnemyCreatePosStandard");
        mEnemyCreatePosType = TextOf(data, "EnemyCreatePosType");
        mEnemyCreatePosRange = NumberOf(data, "EnemyCreatePosRange");
        ReadEnemyList();
    } else if (mExecuteType == "AppointEnemy") {
        ReadEnemyList();
        mEnemyCreatePosX = NumberOf(data, "EnemyCreatePosX");
        mEnemyCreatePosY = NumberOf(data, "EnemyCreatePosY");
    }
}

void BattleWaveExecuteData::ReadEnemyList() {
    mEnemyIdList.clear();
    mEnemyIdWeightList.clear();
    if (!mJObjectData.contains("EnemyList") || !mJObjectData.at("EnemyList").is_array()) return;
    for (const json& entry : mJObjectData.at("EnemyList")) {
        // Ids and weights are paired by index, so both lists grow for every entry; a missing
        // weight becomes 0.
        mEnemyIdList.push_back(TextOf(entry, "EnemyId"));
        mEnemyIdWeightList.push_back(SafeMath::ToInt(NumberOf(entry, "Weight")));
    }
}

void BattleWaveExecuteData::BattleUpdate(float time, BattleWorld& world) {
    if (mIsFinish || !mIsStart) return;
    mExecuteTimer += time;
    // Another type matches neither branch and never finishes, which keeps the wave's
    // IsAllExecuteFinish false.
    if (mExecuteType == "RandomEnemy") UpdateExecuteRandomEnemy(time, world);
    if (mExecuteType == "AppointEnemy") UpdateExecuteAppointEnemy(time, world);
}

void BattleWaveExecuteData::UpdateExecuteRandomEnemy(float time, BattleWorld& world) {
    if (mExecuteTimer >= mExecuteDurationTime) {
        FinishExecute();
        return;
    }
    if (mCreateEnemyInterval <= 0) {
        Log::Warning("波次刷怪速度无效，不刷怪");
        FinishExecute();
        return;
    }
    // With an interval of 3, a timer at 0.1 and a step of 0.3, the timer falls to -0.2 and the
    // next wait is 2.8. A step spawns one enemy at most, however long it is.
    mCreateEnemyTimer -= time;
    if (mCreateEnemyTimer > 0) return;
    // An overshoot past 0 shortens the next interval.
    mCreateEnemyTimer = mCreateEnemyInterval - std::abs(mCreateEnemyTimer);
    const std::string enemyId = DrawEnemyId("UpdateExecuteRandomEnemy", world);
    // A failed draw ends the whole execution, not just this spawn.
    if (enemyId.empty()) {
        FinishExecute();
        return;
    }
    // Every standard ("Player", "World", "Birth") counts from the origin.
    float x = 0, y = 0;
    // A random point lies in a square around the origin with sides of twice the range. A type that
    // is neither of these two spawns at the origin.
    if (mEnemyCreatePosType == "Random") {
        x = world.RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange);
        y = world.RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange);
    } else if (mEnemyCreatePosType == "Appoint") {
        x = mEnemyCreatePosX;
        y = mEnemyCreatePosY;
    }
    Spawn(enemyId, x, y, world);
    // Ends early when no further spawn fits: with duration 10 and interval 3 the spawn near 9
    // seconds has 1 second left and is the last.
    if (mExecuteDurationTime - mExecuteTimer < mCreateEnemyInterval) FinishExecute();
}

// Spawns once and finishes even when the draw fails, so a bad entry cannot hold up its wave. The
// time is unused, which lets CreateBoss call it directly with 0.
void BattleWaveExecuteData::UpdateExecuteAppointEnemy(float /*time*/, BattleWorld& world) {
    const std::string enemyId = DrawEnemyId("UpdateExecuteAppointEnemy", world);
    if (!enemyId.empty()) {
        Log::Debug("UpdateExecuteAppointEnemy mEnemyCreatePosX === " + std::to_string(mEnemyCreatePosX));
        Log::Debug("UpdateExecuteAppointEnemy mEnemyCreatePosY === " + std::to_string(mEnemyCreatePosY));
        Spawn(enemyId, mEnemyCreatePosX, mEnemyCreatePosY, world);
    }
    FinishExecute();
}

std::string BattleWaveExecuteData::DrawEnemyId(const std::string& logPrefix, BattleWorld& world) const {
    const std::string candidate =
        RandomHelper::RandomItemByWeights(mEnemyIdList, mEnemyIdWeightList, world.BattleRandom());
    Log::Debug(logPrefix + " enemyId111 === " + candidate);
    const std::optional<int> n = WholeNumber(candidate);
    const size_t count = mBattleEnemyList ? mBattleEnemyList->size() : 0;
    // Positions count from 1: "2" picks index 1, while 0, a negative number or one past the list's
    // size is refused. A missing list counts as size 0.
    if (!n || *n < 1 || static_cast<size_t>(*n) > count) {
        Log::Warning(logPrefix + " 波次敌人不在敌人列表中：" + candidate);
        return {};
    }
    const std::string& enemyId = (*mBattleEnemyList)[static_cast<size_t>(*n - 1)];
    Log::Debug(logPrefix + " enemyId222 === " + enemyId);
    return enemyId;
}

void BattleWaveExecuteData::Spawn(const std::string& enemyId, float x, float y, BattleWorld& world) {
    // Leaving out "Creater" is what marks a wave spawn for the chapter manager. The value types
    // matter too, as its reader matches them exactly.
    const std::map<std::string, std::any> config{
        {"ChapterValueScale", 1.0f}, {"EnemyId", enemyId}, {"Position", engine::Vector3{x, y, 0}}};
    world.CreateEnemyUnitByConfig(config);
}

int BattleWaveExecuteData::GetAllEnemyNum() const {
    // Duration 10 at interval 3 gives 3 + 1 = 4, the extra one being the spawn on the first step.
    if (mExecuteType == "RandomEnemy")
        return mCreateEnemyInterval > 0 ? SafeMath::ToInt(mExecuteDurationTime / mCreateEnemyInterval) + 1
                                        : 0;
    if (mExecuteType == "AppointEnemy") return 1;
    return 0;
}
