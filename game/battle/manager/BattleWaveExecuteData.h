#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class BattleWorld;

// One timed spawn of a wave: enemies at a rate drawn by weight from a list ("RandomEnemy"), or one
// named enemy at a point ("AppointEnemy"); any other type never spawns.
class BattleWaveExecuteData {
  public:
    using EnemyList = std::shared_ptr<const std::vector<std::string>>;

    // Reads "ExecuteType" and "ExecuteStartTime", then the type's own keys.
    void Init(const nlohmann::json& data);
    void InitDetailedData();
    void SetBattleEnemyList(EnemyList list) { mBattleEnemyList = std::move(list); }
    bool IsNeedExecute(float curTime) const { return curTime >= mExecuteStartTime && !mIsStart; }
    void StartExecute() { mIsStart = true; }
    void FinishExecute() { mIsFinish = true; }
    // The execution's frame step; spawns go to the battle's summon entry.
    void BattleUpdate(float time, BattleWorld& world);
    void UpdateExecuteRandomEnemy(float time, BattleWorld& world);
    void UpdateExecuteAppointEnemy(float time, BattleWorld& world);
    // How many enemies the execution makes: by rate, the whole spawns in its duration plus one.
    int GetAllEnemyNum() const;

    // A number of a JSON object narrowed to float, 0 when absent or not a number; a text, empty
    // when absent or not a text.
    static float NumberOf(const nlohmann::json& j, const char* key);
    static std::string TextOf(const nlohmann::json& j, const char* key);

    nlohmann::json mJObjectData;
    std::string mExecuteType;
    float mExecuteTimer = 0;
    bool mIsStart = false;
    bool mIsFinish = false;
    float mExecuteStartTime = 0;
    // Seconds between spawns, 60 / spawns per minute; 0 when the rate is not above 0 (no spawns).
    float mCreateEnemyInterval = 0;
    float mCreateEnemyTimer = 0;
    float mExecuteDurationTime = 0;
    std::string mEnemyCreatePosStandard;
    std::string mEnemyCreatePosType;
    float mEnemyCreatePosRange = 0;
    std::vector<std::string> mEnemyIdList;  // 1-based positions in the wave's enemy list, as text
    std::vector<int32_t> mEnemyIdWeightList;
    float mEnemyCreatePosX = 0;
    float mEnemyCreatePosY = 0;
    EnemyList mBattleEnemyList;

  private:
    void ReadEnemyList();
    // The enemy id of a weighted draw; empty (logged) when the draw or its entry finds none.
    std::string DrawEnemyId(const std::string& logPrefix, BattleWorld& world) const;
    static void Spawn(const std::string& enemyId, float x, float y, BattleWorld& world);
};
