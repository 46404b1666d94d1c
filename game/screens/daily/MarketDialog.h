#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class SkeletonGraphic;
}

// The market hub: three stalls (the shell game, the specimen benches and the one-by-one duel),
// each looping its unlocked or locked animation, each opening its feature's dialog.
class MarketDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    static constexpr const char* kUnlockedAnimation = "jiesuo";
    static constexpr const char* kLockedAnimation = "weijiesuo";

    void Start() override;
    void ButtonClick(const std::string& parameter);

    engine::Handle<engine::SkeletonGraphic> mSanXianGuidong;
    engine::Handle<engine::SkeletonGraphic> mSpecimen;
    engine::Handle<engine::SkeletonGraphic> mOneByOne;
};
