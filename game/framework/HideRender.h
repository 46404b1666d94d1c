#pragma once
#include <cstdint>

#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// Stops drawing a scene part while a full-screen dialog is open: 0.5 s after such a dialog opens
// its drawing goes off, and it comes back at once when none is left.
class HideRender : public CustomBehaviour {
  public:
    static constexpr float kHideDelay = 0.5f;

    static const engine::FieldTable& Fields();

    void Update() override;

    bool mIsHideWhenDialogOverall = true;  // set by templates; not read
    bool mIsHideWhenTabDialog = true;
    bool mIsHided = false;
    int64_t mDelayChangeScheduler = -1;
    bool mIsTabDialogShow = false;  // set by templates only

  private:
    bool WantsHidden() const;
    // Every UI graphic of the subtree, inactive ones included, and every sprite renderer of its
    // active part.
    void SetRenderEnabled(bool enabled);
};
