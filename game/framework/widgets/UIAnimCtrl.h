#pragma once
#include "engine/core/Component.h"

// Holds the index of a piece of interface that templates animate.
class UIAnimCtrl : public engine::Component {
  public:
    void Init(int uiIndex) { UIIndex = uiIndex; }
    void ShowUI() {}
    void CloseUI() {}

    int UIIndex = 0;
};
