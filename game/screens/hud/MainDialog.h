#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
struct MantisEggInfo;

// The main scene's heads-up layer over the farm: the feature buttons, the tree-hole counter pinned
// over the tree, the warehouse egg counter, the normal and hero layouts, the flight of a new egg
// into the warehouse and the hidden GM buttons. On arrival it pays the gold the farm's mantises
// dropped meanwhile and opens, one at a time, the dialogs other scenes queued for the main screen.
class MainDialog : public BaseDialog, public IMessageHandler {
  public:
    static constexpr float kFirstDelayDialogTime = 0.5f;
    static constexpr float kTickTime = 1;
    static constexpr float kEggRiseTime = 0.2f;
    static constexpr float kEggRiseScale = 1.3f;
    static constexpr float kEggRiseHeight = 50;
    static constexpr float kEggShowTime = 0.3f;
    static constexpr float kEggFlyTime = 0.85f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void ButtonClick(const std::string& name);
    void GMButtonBreed(const std::string& param);
    void GMButtonPropsList(const std::string& param);
    void GMButtonPassLevel(const std::string& param);
    void EntryMainScene();
    void ReceiveMantisFllGold();
    void UpdateInTreeMantsState() {}

    void UpdateUnlockFunction();
    void RefreshInTreeMantisCount();
    void PinInTreeCount();
    void PlayEggFlyWareHorse(const MantisEggInfo& eggInfo);

    engine::Handle<engine::GameObject> mSiginButton, mOnhookButton, mDailyTaskButton, mAchievemnetObj,
        mQuickSellObj;
    engine::Handle<engine::Text> mMantisInTreeTxt;
    engine::Handle<engine::GameObject> mMantisInTreeWorldTran;
    engine::Handle<engine::Text> mAutoBreedEggCountTxt;
    engine::Handle<engine::GameObject> mBreedWareIsMaxObj;
    engine::Handle<engine::GameObject> mNormalMantisSceneObj, mHeroManitsSceneObj;
    std::vector<engine::Handle<engine::GameObject>> mEggPoints;
    // The template of the flying egg (it carries a FlyEggWidget).
    std::string mFlyEggObj;
    engine::Handle<engine::CanvasGroup> mGMPassLevelButton, mGMPropsListButton, mGmBossButton;
    std::vector<engine::SequencePtr> mSeqs;

  private:
    void StartGame();
    void Tick();
    void ShowGmButtons();
    void ShowHeroLayout(bool isHero);
    void CloseBattleMantisMsg();
    // The point of egg point index in the dialog's space; none (logged) outside the array.
    bool EggPointInDialog(int index, bool isWorld, engine::Vector3& out) const;
};
