#pragma once
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class HeroMantisScrollView;
class NormalMantisScrollView;
class TabWidgetController;

// The line-up panel over the chapter battle before a fight: the normal and hero lists in two tabs
// (heroes only once unlocked), one-click strongest line-up, everyone off, and the slide in and out.
class ChapterMantisDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void Init();
    void ButtonClick(const std::string& param);
    void TabWidgeClickCallBack(int clickIndex);
    void RefreshScrollView();
    void OpenDialogAnim();
    void CloseAnim();
    void NormalMantisOnWarByOne() {}

    engine::Handle<engine::GameObject> mShenTab;
    engine::Handle<engine::Text> mShenOnWarCountTxt;
    float mOffsetY = 10;
    float mMoveUpTimer = 0.3f;
    float mMoveDownTimer = 0.2f;
    engine::Handle<engine::GameObject> mBgTranform, mBgStartTran, mBgEndTran;
    engine::Handle<engine::GameObject> mDownTranform, mDownTranStart, mDownTranEnd;
    engine::Handle<engine::GameObject> mScrollViewTran, mScrollViewStartTran, mScrollViewEndTran;
    engine::SequencePtr mSequeue;
    engine::Handle<TabWidgetController> widgetController;
    engine::Handle<NormalMantisScrollView> mNormalMantisScrollView;
    engine::Handle<HeroMantisScrollView> mHeroMantisScrollView;
    int mCurClickIndex = 0;

  private:
    void OneClickBattle();
    void CallBackAll();
    void Close();
    void WriteCounters();
    bool mIsClosing = false;
};
