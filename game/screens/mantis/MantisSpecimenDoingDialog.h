#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BodyItem;
class MantisUIRoot;

// A species' specimen card: the making time, the bonus of each part (lit once made) and the start,
// which asks to unlock a locked bench by an ad when none is free.
class MantisSpecimenDoingDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    // "Close" closes; "StartMake" starts the run.
    void ButtonClick(const std::string& name);

    std::string mMantisID;
    engine::Handle<MantisUIRoot> mMantisUiRoot;
    engine::Handle<engine::Text> mNameTxt, mDownText;
    engine::Handle<engine::GameObject> mStartObj;
    // Head, claw, body, all three.
    std::vector<engine::Handle<BodyItem>> mBodyItem;

  private:
    void ShowBonuses(const std::string& values, const std::string& texts);
    void StartMake();
    void UnlockAndStart(int slotIndex);
    void StartOnFreeBench();
};
