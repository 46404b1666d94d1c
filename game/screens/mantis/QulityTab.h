#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A grade tab of the handbook with its lock and reward-waiting marks; its button calls Click, which
// hands the tab to the handbook.
class QulityTab : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void RefreshIcon();
    // Only an unlocked tab's mark follows the claims: shown while a collected species of the grade
    // has its reward unclaimed.
    void RefreshRed();
    void Click(const std::string& name);

    int _Qulity = 0;
    bool _IsChoose = false;
    engine::Handle<engine::Image> _TabIcon;
    engine::Handle<engine::GameObject> _Button, mLockObj, RewardSign;
    std::string _TabIconPath = "Common/ImageRes/Tabs/btn_tujian_pin_";
    bool mIsUnlock = false;
    std::function<void(QulityTab&)> mClickCallBack;
};
