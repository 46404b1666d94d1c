#pragma once
#include "framework/BaseDialog.h"

// Base of the small popups whose buttons close them: closing, with or without the default click
// sound first.
class ClosableDialog : public BaseDialog {
  public:
    // Plays the default click sound, then closes the dialog.
    void ClickAndClose();
    // Closes the dialog through the dialog manager (which destroys it).
    void Close();
    static void PlayClickSound();
};
