#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ChapterMsgDialog;
class MapItem;
class OccupyDialog;
struct Static_Chapter_t;

// The campaign screen: the main-line tab with the paragraph points of the current map page, the
// player's marker and the route panel, and the occupy-land tab. With "PassLevel" it walks the
// marker from the previous paragraph's point to the new one.
class ChapterMapDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    // Seats of the map page: a paragraph's SeatPoint names one.
    static constexpr int kMapSeats = 5;
    static constexpr float kPassEffectTime = 2.5f;
    static constexpr float kSlideTime = 0.25f;
    static constexpr float kOldSignTime = 2.7f;

    // The player's current main-line level, or null.
    static const Static_Chapter_t* CurrentLevel();
    // The paragraph of the current level; the last paragraph when there is none.
    static int CurrentParagraph();

    void Start() override;
    void OnDestroy() override;
    void MainChapterOrLandClick(const std::string& index);
    void ButtonClick(const std::string& param);
    void HanldeClick(int chapterParagraphID, bool isPlay);
    void ChapterMsgClose();
    void CloseCallBack();
    void HandleOpen(bool isPosition);
    void PlayAnim();
    void MoveAnim();
    engine::GameObject* GetChapterPointObj(engine::GameObject* parentTran);

    engine::Handle<engine::GameObject> mMainChapterAllObj;
    engine::Handle<engine::GameObject> mLandChapterObj;
    engine::Handle<engine::Image> mZhuXianImg;
    engine::Handle<engine::Image> mToLandImg;
    std::vector<std::string> mZhuXianSprites;
    std::vector<std::string> mToLandSprites;
    engine::Handle<engine::GameObject> mGuoGuanZhanJiangObj;
    engine::Handle<engine::GameObject> mRoleObj;
    std::string mChapterPointObj;  // the point template
    engine::Handle<engine::GameObject> mMapPointRoot;
    engine::Handle<engine::GameObject> mCurContentRect;
    engine::Handle<engine::GameObject> mOccupyLandLockFlag;
    engine::Handle<ChapterMsgDialog> mChapterMsgDialog;
    engine::Handle<OccupyDialog> mOccupyDialog;  // the occupy-land list on the land tab
    engine::Handle<engine::GameObject> newTran;
    engine::Handle<engine::GameObject> oldTran;
    engine::SequencePtr sequence1;
    std::vector<engine::Handle<engine::GameObject>> mChapterPointTrans;
    bool mIsFirstClose = true;

  private:
    void SelectMainLine();
    void SelectLand();
    void OpenRoutePanel();
    void InitLand();
    void RunCallBack() const;
    static MapItem* PointAt(const engine::Handle<engine::GameObject>& seat);
    void PlaceContentOn(const engine::Handle<engine::GameObject>& seat);
};
