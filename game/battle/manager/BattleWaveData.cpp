/*
 * Runs one wave: builds its timed spawns from JSON, starts each when the wave's clock reaches its
 * start time, then steps them. SetEnemyString must come before Init, because Init hands the
 * current list to the executions and a later call does not reach them. Time counts only after
 * mIsStart is set, and the wave does not finish itself; its owner asks for the time limit and the
 * state of the executions.
 */
#include "battle/manager/BattleWaveData.h"

#include <algorithm>

#include "framework/Log.h"
#include "framework/Utils.h"

void BattleWaveData::SetEnemyString(const std::string& text) {
    mBattleEnemyList = std::make_shared<const std::vector<std::string>>(Utils::ParseStrings(text, ';'));
}

void BattleWaveData::Init(int wId, const nlohmann::json& jo) {
    mWaveData = jo;
    mWaveId = wId;
    mMaxDurationTime = BattleWaveExecuteData::NumberOf(jo, "MaxDurationTime");
    mWaveType = BattleWaveExecuteData::TextOf(jo, "WaveTypeId");
    if (!jo.is_object() || !jo.contains("ExecuteList")) return;
    // The list is read as text, so a text holding the array serves as well as the array.
    const nlohmann::json& value = jo.at("ExecuteList");
    // With exceptions off, broken text yields a discarded value, which fails the array test below.
    const nlohmann::json list =
        nlohmann::json::parse(value.is_string() ? value.get<std::string>() : value.dump(), nullptr, false);
    if (!list.is_array()) {
        Log::Warning("波次执行列表不是数组：" + std::to_string(wId));
        return;
    }
    for (const nlohmann::json& element : list) {
        BattleWaveExecuteData& execute = mBattleWaveExecuteDataList.emplace_back();
        execute.Init(element);
        execute.SetBattleEnemyList(mBattleEnemyList);
    }
}

void BattleWaveData::BattleUpdate(float time, BattleWorld& world) {
    if (mIsFinish || !mIsStart) return;
    mWaveTimer += time;
    // Starting comes first, so an execution that falls due in this frame is also stepped in it.
    for (BattleWaveExecuteData& execute : mBattleWaveExecuteDataList)
        if (execute.IsNeedExecute(mWaveTimer)) execute.StartExecute();
    for (BattleWaveExecuteData& execute : mBattleWaveExecuteDataList) execute.BattleUpdate(time, world);
}

bool BattleWaveData::IsAllExecuteFinish() const {
    return std::all_of(mBattleWaveExecuteDataList.begin(), mBattleWaveExecuteDataList.end(),
                       [](const BattleWaveExecuteData& e) { return e.mIsFinish; });
}

int BattleWaveData::GetAllEnemyNum() const {
    int sum = 0;
    for (const BattleWaveExecuteData& execute : mBattleWaveExecuteDataList) sum += execute.GetAllEnemyNum();
    return sum;
}

void BattleWaveData::CreateBoss(BattleWorld& world) {
    // The call also marks that execution finished, so BattleUpdate will not spawn from it again.
    if (!mBattleWaveExecuteDataList.empty())
        mBattleWaveExecuteDataList.front().UpdateExecuteAppointEnemy(0, world);
}
