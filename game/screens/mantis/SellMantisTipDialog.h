#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// Shown when the breeding area is full: go to the environment upgrades, or let the farm show how
// to sell.
class SellMantisTipDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    // "goTo" closes every dialog and opens the upgrades; "cancle" shows the farm's sell hint and
    // closes every dialog; "close" closes this one.
    void ButtonClick(const std::string& name);

  private:
    static void GoToUpgrades();
    static void ShowSellHint();
};
