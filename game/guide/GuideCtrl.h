#pragma once
#include <memory>
#include <vector>

#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "guide/GuideItem.h"

// The tutorial steps of one scene or dialog, offered to the guide manager every frame in order.
// The template gives the list ("mGuideList": a list of step objects, their object fields as paths
// from the template's root, "mOnGuideStart"/"mOnGuideEnd" as lists of {"target", "component",
// "method", "arg"}); binding refuses a step whose row, target objects or events do not resolve.
class GuideCtrl : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    // Shared with the manager, which keeps the running step past this component's end.
    std::vector<std::shared_ptr<GuideItem>> mGuideList;

    void Update() override;
    // A running step of this list does not outlive its scene or dialog: the guide puts it away.
    void OnDestroy() override;
    // An editor action: asks the table to reload and walks the list; nothing at run time.
    void UpdateGuideData();

  private:
    void Offer(const std::shared_ptr<GuideItem>& item);
};
