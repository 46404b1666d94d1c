#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/MantisEggInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One place of the automatic-breeding store: locked until its chapter is passed, else empty or
// showing its egg, which a tap opens in the egg screen.
class AutoEggItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    static constexpr const char* kSlotKey = "AutoBreedSlot_";

    void Init(const MantisEggInfo* egg, int index, std::function<void(int)> callBack);
    void Refresh(const MantisEggInfo* egg);
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Text> mUnlockTxt;
    engine::Handle<engine::GameObject> mHaveObj, mNoHaveObj;
    engine::Handle<engine::Image> mEggImg;
    std::function<void(int)> mCallBack;
    std::optional<MantisEggInfo> mMantisEggInfo;
    int mIndex = 0;

  private:
    void SetLockShown(bool shown);
};
