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

// A grade tab of the specimen screen, with its lock and finished-specimen marks; its button calls
// Click, which tips on a locked grade and otherwise chooses the tab and calls back with the grade.
class SpecimenQulityTab : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    // Registers the tab: not chosen, unlocked by the chapters reached, icon drawn.
    void Init(std::function<void(int)> clickCallBack);
    void SetChoose(bool isChoose);
    // The button: click sound, then Choose.
    void Click(const std::string& name);
    // A chosen tab does nothing; a locked one tips; otherwise chosen, calling back with the grade.
    void Choose();

    int mQulity = 0;
    bool mIsChoose = false;
    engine::Handle<engine::Image> mTabIcon;
    engine::Handle<engine::GameObject> mButton, mLockObj, mRewardSignObj;
    bool mIsUnlock = false;
    std::string _TabIconPath = "Common/ImageRes/Tabs/btn_tujian_pin_";
    std::function<void(int)> mClickCallBack;
};
