/*
 * Declares the store dialog, whose places, notice and switch are bound through its field table.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
}
class AutoEggItem;

// The automatic-breeding store: its places with their eggs, the full notice and the switch.
class AutoBreedEggDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void ButtonClick(const std::string& name);
    void RefreshAllEggItems(int index);

    engine::Handle<engine::GameObject> mMaxRemainObj, mOpenAutoEggObj, mCloseAutoEggObj;
    engine::Handle<engine::GameObject> mContentTran;
    // Order matters: the place at position i shows the store entry at position i.
    std::vector<engine::Handle<AutoEggItem>> mAutoEggItems;
    engine::SequencePtr mSequeue;

  private:
    void SetAutoBreed(bool isOpen);
    void ShowSwitch(bool isOpen);

    // Set by the first close tap, so further taps cannot start a second slide.
    bool mIsSlidingOut = false;
};
