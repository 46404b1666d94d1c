/*
 * Keeps the current A/B group in one shared object and turns it into a table folder name. The
 * folder is worked out on each request, so a group change affects only later requests.
 */
#include "framework/ABTestManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "framework/GameSettings.h"

ABTestManager& ABTestManager::Instance() {
    static ABTestManager* manager = [] {
        auto* m = new ABTestManager();
        // The reset assigns a fresh value to the same object, so references already handed out
        // stay valid and see the default group.
        engine::RegisterReset([m] { *m = ABTestManager(); });
        return m;
    }();
    return *manager;
}

void ABTestManager::Init(ABTestGroup testGroup) {
    engine::Log::Info("【ABTestManager】初始化：" + GroupName(testGroup));
    mABTestConfig = testGroup;
}

void ABTestManager::SetTestGroup(ABTestGroup testGroup) {
    if (!GameSettings::Instance().ABTestEnable) {
        engine::Log::Info("AB测试未启用");
        return;
    }
    mABTestConfig = testGroup;
    engine::Log::Warning("【ABTestManager】设置测试组：" + GroupName(testGroup));
}

std::string ABTestManager::GetStaticDataPath() const {
    const int group = static_cast<int>(mABTestConfig);
    // Group 3 gives "CSV_Test_3"; 0 or 9 gives "CSV", although GroupName would write 9 as "9".
    if (group < 1 || group > 5) return "CSV";
    return "CSV_" + GroupName(mABTestConfig);
}

std::string ABTestManager::GroupName(ABTestGroup group) {
    const int value = static_cast<int>(group);
    if (value == 0) return "Default";
    if (value >= 1 && value <= 5) return "Test_" + std::to_string(value);
    return std::to_string(value);
}
