#pragma once
#include <vector>

// Start steps reported to analytics.
enum class DataGameInitSetp {
    Open = 1,
    InitTime = 2,
    LoadData = 3,
    LoadRes = 4,
    LoadSaveData = 5,
    EnterMain = 6
};

// Analytics events. Does not yet send events through the SDK; it keeps the start steps reported.
class DataAnalyticsManager {
  public:
    static DataAnalyticsManager& Instance();
    void OnGameInit(DataGameInitSetp step);

    std::vector<DataGameInitSetp> mReportedInitSteps;
};
