/*
 * Declares the game's analytics events as static reporters that need no set-up of their own.
 * Callers pass plain values; the reporter picks the event name and field names and hands them to
 * ReportEvent. Delivery depends on SDKManager having an instance at that moment. The ad reporters
 * take the placement text and the close type, and AdManager calls them around requesting, showing
 * and finishing an ad.
 */
#pragma once
#include <cstdint>
#include <string>

#include "services/AdInterface.h"
#include "services/AnalyticsParams.h"

// Start-up steps reported to analytics.
enum class DataGameInitSetp {
    // The numbers are sent as initid and are the keys of the step names, so an existing one must
    // not be renumbered.
    Open = 1,
    InitTime = 2,
    LoadData = 3,
    LoadRes = 4,
    LoadSaveData = 5,
    EnterMain = 6
};

// The catalogue of analytics events: each reporter builds its parameters and hands them with the
// event's name to SDKManager.
class DataAnalyticsManager {
  public:
    static DataAnalyticsManager& Instance();
    void Init() {}

    // Common exit of all reporters; an event without a manager is logged and lost.
    static void ReportEvent(const std::string& eventName, const AnalyticsParams& data);

    // The publisher's catalogue.
    static void OnGameInit(int step);
    // The index must stay below 1000, because the id sent is groupId * 1000 + index.
    static void OnGuideEvent(int groupId, int index, const std::string& desc);
    static void OnRewardVideoRequest();
    // errCode matters only when isSuccess is false.
    static void OnRewardVideoSend(const std::string& errCode, bool isSuccess);
    static void OnRewardVideoButtonShow(const std::string& adPosition);
    static void OnRewardVideoButtonClick(const std::string& adPosition);
    static void OnRewardVideoShow(const std::string& adPosition);
    static void OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType);
    static void Task(const std::string& taskId, const std::string& taskName, const std::string& taskType);
    static void TaskMainThread(const std::string& taskId, const std::string& taskName);
    static void TaskDaliy(const std::string& taskId, const std::string& taskName);

    // The game's own events.
    static void Upgrade(const std::string& type, int level);
    // StartBattle and EndBattle also drive the SDK's level hooks; the other battle reporters below
    // send just an event.
    static void StartBattle(int levelId, int64_t curPower);
    static void EndBattle(int levelId, int64_t curPower, bool isWin);
    static void TrainEvent(const std::string& eventId, bool selectedTrue, bool isAd);
    static void BreederFinished(const std::string& parenttype1, const std::string& parenttype2,
                                float parentzizhi1, float parentzizhi2, const std::string& childtype,
                                float childzizhi);
    static void SampleCollectionFinished(const std::string& type, int finishedCount);
    static void TunShiFinished(const std::string& zhutype, const std::string& futype, bool isAddTalent,
                               bool isYuhua);
    static void SanXianGuiDong(bool isAd);
    static void BiaoBenFinsihed(const std::string& type, bool isFinsiedAll);
    static void StartOccupyLandBattle(int levelId);
    static void EndOccupyLandBattle(int levelId, bool isWin);
    static void StartOneByOneBattle(int levelId, int64_t curPower);
    static void EndOneByOneBattle(int levelId, int64_t curPower, bool isWin);
    static void DrawCardFinished(bool isAd, const std::string& mantisType);
    static void HeroMantisStarUp(const std::string& mantisType, int star);
    static void HeroMantisLevelUp(const std::string& mantisType, int level);
    static void HeroMantisTalentUp(const std::string& mantisType, const std::string& talentType,
                                   int talentLevel, int talentCount);

    // Returns a number as text, "3" for an unknown type.
    static std::string GetRitSceneDescribe(const std::string& adPositionType);
    static std::string GetPositionType(const std::string& adPosition);
    // The ad id reported as rit_id.
    static std::string AD_ID();
};
