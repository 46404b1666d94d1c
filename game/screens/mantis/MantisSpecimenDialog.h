#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
}
class ProductionStageItem;
class SepcimentLineItem;
class SpecimenQulityTab;

// The specimen screen: grade tabs with a mark where a specimen waits to be collected, the three
// benches, and the species of the chosen grade two to a row.
class MantisSpecimenDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void CloseBtnClick(const std::string& name);
    void ShowGrade(int grade);
    // Redraws the cell of the species in every shown row, then the tabs' finished marks.
    void RefreshMantis(const std::string& mantisID);
    void RefreshBench(int slotIndex);
    void RefreshTabMarks();

    std::vector<engine::Handle<ProductionStageItem>> mProductionStageItems;
    std::vector<engine::Handle<SpecimenQulityTab>> mQulityTabs;
    int mDefaultQualityType = 107;
    std::string mPrefab;
    engine::Handle<engine::GameObject> mPrefabParent;
    std::vector<engine::Handle<SepcimentLineItem>> mMantisSpecimentItems;

  private:
    SpecimenQulityTab* TabOf(int grade) const;
    SepcimentLineItem* FreeRow();
    void FillRow(SepcimentLineItem& row, const std::string& first, const std::string& second);
};
