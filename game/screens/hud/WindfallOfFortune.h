#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The ad box's button on the main screen: shown while a box is up, with the countdown to the next.
class WindfallOfFortune : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);
    void Init();

    engine::Handle<engine::GameObject> mContentObj;
    engine::Handle<engine::Text> mDownTimeTxt;
};
