#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
}

// A row of tab buttons: the selected one shows the selected background and label, the others the
// normal ones; the owner hears the chosen index.
class TabWidgetController : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(std::function<void(int)> callBack) { mCallBack = std::move(callBack); }
    // Bound to every tab button; the parameter is the tab's index as text (bad text selects tab 0).
    void ButtonClick(const std::string& parameter);
    void RefreshButton(int index);

    std::vector<engine::Handle<engine::Image>> mButtonBgs;
    std::vector<engine::Handle<engine::Image>> mButtonTexts;
    std::string mNormalSprite;
    std::string mSelectSprites;
    std::vector<std::string> mTextNormalSprites, mTextSelectSprites;
    std::function<void(int)> mCallBack;
};
