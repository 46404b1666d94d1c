#pragma once
#include <vector>

#include "framework/CustomBehaviour.h"
#include "guide/UnforceGuideItem.h"

// The soft hints of a screen. Every 2 s it looks at the first hint and starts nothing: hints are
// shown only through GuideManager::AddUnforceGuide.
class UnforceGuideCtrl : public CustomBehaviour {
  public:
    static constexpr float kLookInterval = 2;

    std::vector<UnforceGuideItem> mList;

    void Start() override;

  private:
    void Look();
};
