#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/BaseDialog.h"
#include "tables/StaticChapter.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RoadCtr;

// The route panel of the chapter map: one page per chapter paragraph side by side, turned by a
// swipe, with the level points of a page made when the page is first near; its start button
// always starts the player's current level.
class ChapterMsgDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    static constexpr float kPageTime = 0.2f;

    void Awake() override;
    void OnDestroy() override;
    void Init(int chapterParagraphID, std::function<void()> entryBigMapCallBack,
              std::function<void()> entryBattleCallBack);
    void OpenChapterMsgDialog();
    void CloseChapterMsgDialog();
    void ButtonClick(const std::string& param);
    void OnBeginDrag();
    void OnEndDrag();
    void UpdateUI(int chapterParagraphID);

    engine::Handle<engine::GameObject> mDownObjCtr;
    engine::Handle<engine::Image> mPeiTuImg;
    engine::Handle<engine::Text> mTitleTxt;
    engine::Handle<engine::Text> mUnlockTxt;
    engine::Handle<engine::GameObject> mScrollRoot;
    std::string mRoadPrefabObj;  // the page template
    std::vector<engine::Handle<RoadCtr>> mRoadCtrs;
    float mMinSlideDiastance = 50;
    engine::Vector3 mOrginPosition;
    engine::Vector3 mEndPosition;
    engine::SequencePtr mSequeue;
    int mMaxPage = 0;
    float mPrefabWidth = 0;
    std::function<void()> mEntryBigMapCallBack;
    std::function<void()> mEntryBattleCallBack;
    int mCurChapterParagraphID = 1;
    std::vector<Static_Chapter_t> mAllLintStartChapter;
    bool mIsInit = false;
    bool mIsRetryInit = true;

  private:
    void CreateUILines();
    void Positioning();
    void UpdateUILines(int pageIndex);
    void RetryPage(int pageIndex);
    void MoveContainer(engine::Vector3 to);
    void StartChapter();
    engine::Vector3 PagePosition(float y) const;

    // Set once a start was answered 0: the battle scene is on its way, so a second press waits.
    bool mIsStarting = false;
};
