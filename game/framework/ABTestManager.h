#pragma once
#include <string>

#include "framework/ABTestGroup.h"

// The A/B group of this run: set from the settings at start, changeable by the publisher SDK's
// answer when the settings allow it. It picks the folder the design tables load from.
class ABTestManager {
  public:
    static ABTestManager& Instance();
    // Sets the group unconditionally.
    void Init(ABTestGroup testGroup);
    // Sets the group only when the settings accept A/B groups from the SDK.
    void SetTestGroup(ABTestGroup testGroup);
    // "CSV" for the default group (and any value outside the test groups), else "CSV_" + the name.
    std::string GetStaticDataPath() const;
    static std::string GroupName(ABTestGroup group);

    ABTestGroup mABTestConfig = ABTestGroup::Default;
};
