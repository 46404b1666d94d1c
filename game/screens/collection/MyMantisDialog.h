#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"
#include "framework/widgets/IReuseScrollRect.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class MantisMsg;
class MantisWidget;
class ReuseScrollRectCtrl;
class TabWidgetController;
struct MyMantisInfo;

// The player's mantis collection: a recycling grid of cells, three a line, under the detail panel
// of the selected mantis, filtered by place and sorted by power, quality or aptitude either way.
// The talent canteen ("TalentCanteen") and the duel entry ("OneByOne") open it as a chooser.
class MyMantisDialog : public BaseDialog, public IReuseScrollRect, public IMessageHandler {
  public:
    enum class AttrSortType : int { None = 0, Power = 1, Quality = 2, ZhiZi = 3 };
    enum class PositionSortType : int { None = 0, TreeHole = 1, Breed = 2, All = 3 };
    using CanteenUids = std::shared_ptr<std::vector<int64_t>>;
    using CanteenCallBack = std::function<void(int, int64_t)>;

    static constexpr int kEachLineCount = 3;
    static constexpr int kBottom = 150;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void ButtonClick(const std::string& parameter);

    engine::Vector2 GetItemSize() override;
    engine::Vector2 GetItemGap() override { return {-15, 0}; }
    int GetAllDataCount() override;
    std::vector<engine::GameObject*> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return kEachLineCount; }
    int GetBottom() override { return kBottom; }

    void TabWeightCallBackAttr(int clickIndex);
    void TabWeightCallBackPosition(int tabIndex);
    void SetPositiveFlashback();
    void MantisWidgetClick(int64_t uid, int dataIndex);
    void SortCommon(int sign, AttrSortType key, PositionSortType place);

    engine::Handle<engine::GameObject> mTalentCanteenBtnObj, mChooseBtnObj, mInTreeBtnObj;
    engine::Handle<engine::Text> mAllCountTxt;
    std::vector<engine::Handle<engine::Image>> mPostionImgs;
    std::vector<std::string> mNormalSprite, mLightSprite;
    engine::Handle<MantisMsg> mMantisMsg;
    engine::Handle<engine::Image> mPositiveFlashbackImg;
    engine::Handle<TabWidgetController> widgetControllerAttr;
    engine::Handle<ReuseScrollRectCtrl> mScrollCtrl;
    std::string mMantisPrefab;
    engine::Handle<engine::GameObject> mScrollRoot;
    engine::Handle<engine::GameObject> mSellButton;

    std::vector<engine::Handle<MantisWidget>> mMantisWidgets;
    // The owned records shown, in display order. They live in the player model; an entry whose
    // mantis leaves the model is dropped when the model reports the removal.
    std::vector<MyMantisInfo*> mMantisInfosTemp;
    std::vector<MyMantisInfo*> mMantisInfos;
    int mIsPositiveFlashback = 1;
    AttrSortType mCurAttrSortType = AttrSortType::None;
    PositionSortType mCurPostionState = PositionSortType::None;
    int mSelectDataIndex = -1;
    int mSmallCount = 9;
    engine::Handle<engine::RectTransform> mContentRect;
    engine::Handle<engine::ScrollRect> mScrollRect;
    float mDecelerationRate = 0;
    engine::TweenPtr mSequeue;
    engine::SequencePtr mSequeue1;
    int mTalentCanteenIndex = -1;
    CanteenUids mTalentCanteenMantisUids = std::make_shared<std::vector<int64_t>>();
    CanteenCallBack mTalentCanteenCallBack;

  private:
    bool IsCanteenChooser() const { return HasParameter("TalentCanteen"); }
    bool IsDuelChooser() const { return HasParameter("OneByOne"); }
    void ReadCanteenParameters();
    bool IsPresent(const MyMantisInfo& mantis) const;
    int PresentCount() const;
    MantisWidget* CellOf(int dataIndex) const;
    void SwitchLight(int dataIndex, bool on) const;
    void ShowInPanel(MyMantisInfo* mantis);
    void SetShowDefaultMantis();
    void RefreshCount();
    void ReleaseFree(int64_t uid);
    // Drops the entries whose mantis is no longer owned; answers whether any was.
    bool DropRemoved();
    void RefreshUnlockState(int64_t uid);
    void ChooseMantisTo();
    void ResetHoming();
    void OpenTalentCanteen();
    void PlayAnim();
    engine::Routine PlayAnimRoutine();
    int64_t SelectedUid() const;

    // The cell template's size, read once.
    std::optional<engine::Vector2> mItemSize;
};
