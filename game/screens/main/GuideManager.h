#pragma once
#include <memory>

// One step of the guided tutorial.
struct GuideItem {
    int mGroupID = 0;
    int mIndexID = 0;
};

// The tutorial. For now it only holds the step that runs, which holds back the delayed dialogs.
class GuideManager {
  public:
    static GuideManager& Instance();

    // The running step; empty when no step runs.
    std::shared_ptr<GuideItem> mCurGuide;
};
