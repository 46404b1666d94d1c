/*
 * Declares a dialog whose play runs over time, so its phase lives in member flags such as
 * mIsStart, mIsPlayChange and mIsOpenChoose instead of inside one call. Scene objects and bowls
 * are held through Handles, while movement is expressed as lists of points: Bezier2Path returns
 * one, and MovePaths carries one for each of two objects. The public part holds the button
 * handlers and the state of a play, and the private part holds the steps that a play is split
 * into.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/BaseDialog.h"
#include "model/GoodsInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class WanItem;
struct SanXianGuiDongInfo;

// The three-bowl shell game: a play shows the rewards, turns the bowls down, shuffles them along
// curves by the play's script, and lets the player open one bowl free and a second after an ad.
class SanYuanGuiDongDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kTick = 0.02f;
    static constexpr int kSlots = 3;

    void Start() override;
    void OnDestroy() override;
    void ButtonClick(const std::string& param);
    void StartGuideEvent(const std::string& parameter);
    void GMButtonClick(const std::string& name);
    void StartOnce(bool isAd);
    void OpenCallBack(int index);
    void TwoMove(int index, int nextIndex, std::function<void()> callBack);
    void TwoMove(int index, int nextIndex);
    std::vector<engine::Vector3> Bezier2Path(engine::Vector3 startPos, engine::Vector3 controlPos,
                                             engine::Vector3 endPos) const;
    // Static, since a point depends on nothing but the three positions and t, whereas Bezier2Path
    // is a const member and can read the dialog's settings.
    static engine::Vector3 Bezier2(engine::Vector3 startPos, engine::Vector3 controlPos,
                                   engine::Vector3 endPos, float t);
    void ResetPos();
    void RefreshUI();
    void SetStartTxt();

    std::vector<engine::Handle<engine::GameObject>> mWanTrans;
    std::vector<engine::Handle<WanItem>> mWanItems;
    engine::Handle<engine::GameObject> mDefaultTran;
    std::vector<engine::Handle<engine::GameObject>> mOtherTrans;
    engine::Handle<engine::GameObject> mNoStartObj, mZunBeiStartObj, mCanOpenObj, mPassObj, mAdSignObj;
    engine::Handle<engine::Text> mRemainTxt, mRePlayCountTxt;
    engine::Handle<engine::Image> mBtStartImg, mStartImg;
    std::vector<std::string> mBtSprites, mStartlabelSprites;
    float mControlTwoOffsetY1 = 0, mControlTwoOffsetY2 = 0, mControlThreeOffsetY1 = 0,
          mControlThreeOffsetY2 = 0;

    int mPointCount = 20;
    float mDefaultSpeed = 0.1f;
    float mTimer = 0.1f;
    int mChangeCount = 15;
    std::vector<engine::Vector3> mInitPos;
    // Starts as the identity order, one entry for each of the kSlots slots.
    std::vector<int> mTempIndexList{0, 1, 2};
    std::vector<int> mActionTypes;
    bool mIsStart = false;
    bool mIsPlayChange = false;
    bool mIsOpenChoose = false;
    std::vector<int> mIsOpenBoxs;
    bool mIsPlayOpenAnim = false;
    bool mIsGuide = false;
    engine::SequencePtr mSequeue;

  private:
    // Holds raw pointers, not Handles, so it suits use within one step; keeping it across frames
    // would risk pointing at a destroyed object. Both pointers are null until filled.
    struct MovePaths {
        engine::GameObject* a = nullptr;
        engine::GameObject* b = nullptr;
        std::vector<engine::Vector3> p, q;
    };
    void Tick();
    void StartGame();
    void Begin(const SanXianGuiDongInfo& play);
    MovePaths PathsOf(int index, int nextIndex) const;
    void Layer(int index, int nextIndex) const;
    void ToDefaultLayer() const;
    void EndMove();
    void Open(int index);
    // The optional lets a caller report an opening that has no goods to show.
    void ShowResult(int index, const std::optional<GoodsInfo>& goods);
    void AfterOpening();
    void Say(const std::string& line) const;
    void Close();
    WanItem* Bowl(int index) const;
    engine::GameObject* BowlObject(int index) const;
    // Overload with one index that returns an object; the two-index Layer returns nothing.
    engine::GameObject* Layer(size_t i) const;
    static int FreeLeft();
    static int AdLeft();
};
