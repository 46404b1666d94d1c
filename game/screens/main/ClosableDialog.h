#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class Image;
}

// Base of the small popups whose buttons close them: closing, with or without the default click
// sound first, and showing entries of their sprite arrays.
class ClosableDialog : public BaseDialog {
  public:
    // Plays the default click sound, then closes the dialog.
    void ClickAndClose();
    // Closes the dialog through the dialog manager (which destroys it).
    void Close();
    static void PlayClickSound();

  protected:
    // Shows entry index of an editor-set sprite array on the image, optionally at the sprite's own
    // size; nothing without the image or the entry.
    static void ShowSpriteOf(const engine::Handle<engine::Image>& image,
                             const std::vector<std::string>& sprites, size_t index, bool nativeSize = false);
};
