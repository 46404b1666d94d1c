#pragma once
#include "screens/campaign/MantisLineUpScrollView.h"

struct MyMantisInfo;

// The normal mantises of the line-up panel: one mantis per type name, careers barred by code
// career + 100.
class NormalMantisScrollView : public MantisLineUpScrollView {
  public:
    static const engine::FieldTable& Fields();

    void NormalMantisOnWarByOne() { OnWarByOne(); }
    std::vector<int64_t> GetCanOnBattleMantis() { return GetCanOnBattle(); }
    int GetOnWarNormalCount() const { return GetOnWarCount(); }
    // A placed normal mantis has the same type name.
    static bool JudgeIsSmapleName(const MyMantisInfo& mantisInfo);

  protected:
    std::vector<int64_t> CollectionUids() const override;
    float CurrentPower(int64_t uid) const override;
    int Cap() const override;
    bool Allowed(int64_t uid, const std::vector<int64_t>& chosen) const override;
    void BindCell(engine::GameObject* cell, int64_t uid, int dataIndex, float power) override;
};
