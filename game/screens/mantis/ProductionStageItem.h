#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct SpecimenSlotInfo;

// One specimen bench of the specimen screen: empty, locked (unlocked by an ad when a run needs it),
// running with its countdown and skip-wait ad, or finished and ready to collect.
class ProductionStageItem : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void RefreshUI();
    // Collect: rolls the part and opens the roulette for the bench's species.
    void ButtonClick(const std::string& name);
    // The skip-wait ad offer of a running bench.
    void ADBtnClick(const std::string& name);

    // The skip-wait offer of a running bench, shared with the species cells: the day's limit tip
    // or the ad prompt for the bench.
    static void OfferSkipWait(int slotIndex);

    int mIndex = 0;
    std::function<void(const std::string&)> mCallBack;
    int64_t mSchedulerUid = -1;
    engine::Handle<engine::GameObject> mEmptyObj, mDoingSpecimentObj, mFinishedObj, mAdUnlockObj,
        mAdFinisheObj;
    engine::Handle<engine::Text> mDownTimeTxt;

  private:
    const SpecimenSlotInfo* Slot() const;
    void ShowOnly(const engine::Handle<engine::GameObject>& shown);
    void StartCountdown();
    void ShowTime();
};
