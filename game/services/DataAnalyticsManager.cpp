#include "services/DataAnalyticsManager.h"

#include "engine/core/Resettable.h"

DataAnalyticsManager& DataAnalyticsManager::Instance() {
    static DataAnalyticsManager* instance = [] {
        auto* m = new DataAnalyticsManager();
        engine::RegisterReset([m] { *m = DataAnalyticsManager(); });
        return m;
    }();
    return *instance;
}

void DataAnalyticsManager::OnGameInit(DataGameInitSetp step) {
    mReportedInitSteps.push_back(step);
}
