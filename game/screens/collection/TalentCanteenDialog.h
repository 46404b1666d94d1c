#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/GameFunction.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine
class MantisSpineRoot;
class TalentCanteenMantisItem;

// The talent canteen: a main mantis devours a sub, may take over one of its talents (in a certain
// inheritance one for sure) and may molt. Both slots are filled through the collection list as a
// chooser; the screen checks, calls the devour, plays it and shows the result.
class TalentCanteenDialog : public BaseDialog {
  public:
    static constexpr float kEatTime = 1.7f;
    static constexpr float kMoltStartTime = 3.167f;
    static constexpr float kJumpDelay = 0.2f;
    static constexpr float kJumpTime = 0.4f;
    static constexpr float kNewLookTime = 5;
    using Uids = std::shared_ptr<std::vector<int64_t>>;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void ButtonClick(const std::string& param);
    void StartGuideEvent(const std::string& guideID);
    void GMButtonClick(const std::string& parameter);
    void TalentCanteenMantisItemClick(int index);
    void TalentCanteenChooseCallBack(int index, int64_t uid);
    // Starts a devour; every refusal clears the certain-inheritance flag.
    void StartFeed(bool isAd);
    // The certain-inheritance test of the ad offer.
    bool JudgeCanAd();
    // Whether the main's talent levels reach Config "MantisMoltTalentLevel".
    bool IsPlayYu();

    engine::Handle<engine::Image> mCertainInheritanceBtnImg;
    std::vector<std::string> mCertainInheritanceSprites;
    engine::Handle<engine::Text> mYuHuaGuaiLuTxt;
    engine::Handle<engine::GameObject> mJumpEndTran, mJumpStartTran;
    std::vector<engine::Handle<TalentCanteenMantisItem>> mTalentCanteenMantisItems;
    engine::Handle<engine::Text> mGoldTxt;
    engine::Handle<engine::SkeletonGraphic> mSkeletonG, mYuStartSkeletonG;
    engine::Handle<engine::GameObject> mAllUIObj;
    engine::Handle<MantisSpineRoot> mMainMantisSpineRoot, mFuMantisSpineRoot, mNewMantisSpineRoot;

    // Slot 0 the main, slot 1 the sub; -1 empty. Shared with the chooser, which refuses a mantis
    // already placed.
    Uids mChooseMantisUids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{-1, -1});
    bool mIsCanClick = true;
    bool mIsAd = false;
    bool mIsGuide = false;
    engine::SequencePtr mSequeue;

  private:
    int64_t Main() const { return (*mChooseMantisUids)[0]; }
    int64_t Sub() const { return (*mChooseMantisUids)[1]; }
    bool BothChosen() const { return Main() != -1 && Sub() != -1; }
    void HookCards();
    void RefreshGold();
    void ShowReadyEffect(bool show);
    bool JudgeCanStartFeed() const;
    bool HasInheritableTalent(bool mainIsFull) const;
    void Devoured(const TalentMap& oldTalents, float oldPower, int oldMolts);
    void PlayYuHua(std::function<void()> callBack);
    void OpenResult(const TalentMap& oldTalents, float oldPower, bool molted);
    void ReBack();
    void CertainInheritance();
};
