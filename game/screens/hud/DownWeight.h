#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"
#include "screens/hud/UIName.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The main screen's bottom bar: environment upgrades, the collection, the hero area, the market
// and the chapter map, each with a lock badge until its feature opens.
class DownWeight : public CustomBehaviour, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void ButtonClick(const std::string& param);
    // The current panel's button gets its normal look again (its dialog closed).
    void SetNormal();
    void RefreshBtn(int index);
    bool IsTrainUI() const;
    void RefreshUnlockState();
    // Slides the panel of uiname (the template at uiPath, none when empty) in over the old one, from
    // the side of the bar it lies on; ignored for the current panel or while a slide runs.
    void OpenUI(UIName uiname, const std::string& uiPath);

    static constexpr float kSlideTime = 0.35f;
    static constexpr float kSpinnerDelay = 0.5f;

    std::vector<engine::Handle<engine::Image>> mDownImgs;
    std::vector<std::string> mDownNormalSprites, mDownLightSprites;
    engine::Handle<engine::GameObject> mUpEnvironmentalUnlockObj, mMantisUnlockObj, mMantisHeroUnlockObj,
        mMarketUnlockObj;
    engine::Handle<engine::GameObject> mDialogRoot;
    UIName mCurUIName = UIName::Room;
    engine::SequencePtr mSeq;

  private:
    // Sets button index's look from the list; an index outside the bar does nothing (logged).
    void SetLook(int index, const std::vector<std::string>& sprites) const;
    // Opens the panel's dialog with "callBack" bound to SetNormal.
    void OpenPanel(UIName panel, const char* path);
    void ShowHeroArea();
    void Slide(engine::GameObject* old, engine::GameObject* panel, float direction);

    // The new panel's template is on its way: the slide has begun.
    bool mIsLoadingPanel = false;
};
