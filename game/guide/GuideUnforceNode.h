#pragma once
#include <optional>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "guide/GuideHand.h"
#include "guide/UnforceGuideItem.h"

// Shows a soft hint's hand until the player lifts a finger.
class GuideUnforceNode : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    engine::Handle<GuideHand> mHand;
    std::optional<UnforceGuideItem> mGuideItem;

    void Init(const UnforceGuideItem& item);
    void StopGuide();
    void Update() override;
};
