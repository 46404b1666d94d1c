#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/manager/BattleWaveExecuteData.h"

class BattleWorld;

// One wave of enemies read from a JSON object: its executions start by the wave's own clock.
class BattleWaveData {
  public:
    // Splits the text at ";" into a new enemy list; the executions made by a later Init share it.
    void SetEnemyString(const std::string& text);
    // Reads "MaxDurationTime", "WaveTypeId" and "ExecuteList" (an array, or a text holding one).
    void Init(int wId, const nlohmann::json& jo);
    void BattleUpdate(float time, BattleWorld& world);
    void WaveStart() { mIsStart = true; }
    void WaveFinish() { mIsFinish = true; }
    bool IsReachMaxDurationTime() const { return mMaxDurationTime != 0 && mMaxDurationTime <= mWaveTimer; }
    // True also when there is no execution.
    bool IsAllExecuteFinish() const;
    int GetAllEnemyNum() const;
    // The appointed enemy of the first execution.
    void CreateBoss(BattleWorld& world);

    int mWaveId = 1;
    std::string mWaveType;
    float mWaveTimer = 0;
    float mMaxDurationTime = 0;  // 0: no limit
    std::vector<BattleWaveExecuteData> mBattleWaveExecuteDataList;
    nlohmann::json mWaveData;
    bool mIsStart = false;
    bool mIsFinish = false;
    int mChapterId = 0;
    int mSecondWaveId = 1;
    BattleWaveExecuteData::EnemyList mBattleEnemyList = std::make_shared<const std::vector<std::string>>();
};
