#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// Confirms the release of every surplus mantis at once: the strongest of each species and every
// locked one stay.
class QuickSellDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    // Releases and shows what the releases gave; a refused sale leaves the dialog open.
    void SellClick(const std::string& name);
    void CloseClick(const std::string& name);
};
