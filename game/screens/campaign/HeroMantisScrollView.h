/*
 * Gives the shared line-up list its hero data through the protected overrides and wraps two base
 * operations under hero names.
 */
#pragma once
#include "screens/campaign/MantisLineUpScrollView.h"

// The hero mantises of the line-up panel: careers barred by code career + 200.
class HeroMantisScrollView : public MantisLineUpScrollView {
  public:
    static const engine::FieldTable& Fields();

    // Works before the list was first shown too, since OnWarByOne runs Init itself.
    void HeroMantisOnWarByOne() { OnWarByOne(); }
    int GetOnWarHeroCount() const { return GetOnWarCount(); }

  protected:
    std::vector<int64_t> CollectionUids() const override;
    float CurrentPower(int64_t uid) const override;
    int Cap() const override;
    bool Allowed(int64_t uid, const std::vector<int64_t>& chosen) const override;
    void BindCell(engine::GameObject* cell, int64_t uid, int dataIndex, float power) override;
};
