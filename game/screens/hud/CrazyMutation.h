#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The breed helper's widget on the main screen: the running countdown with its fire, from the
// helper's unlock chapter on; hidden for the whole scene while ads are off.
class CrazyMutation : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);
    void Init();

    engine::Handle<engine::GameObject> mFireSkeltonG, mContentObj;
    engine::Handle<engine::Text> mDownTimeTxt;
    int mCrazyMutationsUnlockChapter = 0;
};
