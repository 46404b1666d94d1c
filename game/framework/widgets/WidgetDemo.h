#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"
#include "framework/widgets/IReuseScrollRect.h"

namespace engine {
class GameObject;
class Scene;
class ScrollRect;
class Text;
}  // namespace engine
class JoystickController;
class NumberComponent;
class ProgressBarComponent;
class ReuseScrollRectCtrl;
class ShakeComponent;
class ShowRewardComponent;
class TabWidgetController;

// A cell list for the gallery: numbered cells over a long data list.
class WidgetDemoList : public IReuseScrollRect {
  public:
    WidgetDemoList(engine::GameObject* content, engine::Vector2 size, engine::Vector2 gap, int count,
                   int perLine);
    engine::Vector2 GetItemSize() override { return mSize; }
    engine::Vector2 GetItemGap() override { return mGap; }
    int GetAllDataCount() override { return mCount; }
    std::vector<engine::GameObject*> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return mPerLine; }
    int GetBottom() override { return 0; }

  private:
    engine::Handle<engine::GameObject> mContent;
    engine::Vector2 mSize, mGap;
    int mCount, mPerLine;
    std::vector<engine::Handle<engine::GameObject>> mCells;
};

// The widget gallery scene: every reusable widget on one screen, driven by a script of its own so
// that each shows itself working without a finger.
class WidgetDemo : public CustomBehaviour {
  public:
    static constexpr const char* kSceneName = "WidgetDemo";
    static void Build(engine::Scene& scene);

    void Start() override;
    void Update() override;

    engine::Handle<ReuseScrollRectCtrl> mGrid, mRow;
    engine::Handle<engine::ScrollRect> mGridView, mRowView;
    engine::Handle<ShowRewardComponent> mReward;
    engine::Handle<JoystickController> mJoystick;
    engine::Handle<TabWidgetController> mTabs;
    engine::Handle<ProgressBarComponent> mProgress;
    engine::Handle<NumberComponent> mNumber;
    engine::Handle<ShakeComponent> mShake;
    engine::Handle<engine::Text> mPressLabel;

  private:
    void Show(int step);
    void DriveJoystick();

    std::vector<std::unique_ptr<WidgetDemoList>> mLists;
    float mClock = 0;
    int mStep = 0;
};
