#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/GameFunction.h"
#include "tables/TableTypes.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine
class GoodsItem;
class MantisHeroUIRoot;
class MantisUIRoot;

// The result of every battle kind: the win or lose banner with its sound and a portrait, the
// reward preview, the plain and the advert claim, and the way back to the main scene with the
// follow-up screens queued. A dialog claims at most once; once it has claimed or is leaving, its
// buttons do nothing.
class ChapterEndDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    static constexpr const char* kWinSound = "Sound/BattleWin.mp3";
    static constexpr const char* kLoseSound = "Sound/BattleLose.mp3";

    void Start() override;
    void Init();
    void GetRewardButtonClick(int index);
    void CommonRewardBtnClick(int index);
    void ButtonClick(const std::string& param);
    void SetLableSkeletong(const std::string& anim1, const std::string& anim2);
    bool JudgeIsAutoSlide() const;
    // True when the won level was the last of its chapter paragraph.
    static bool JudgeIsAutoSlide(int chapterID);
    // The advert placement of a battle kind.
    static const char* AdPosition(BattleType battleType);
    bool IsClosing() const { return mIsClosing; }

    engine::Handle<engine::GameObject> mToEnvironmentalObj;
    engine::Handle<MantisUIRoot> mMantisUiRoot;
    engine::Handle<MantisHeroUIRoot> mMantisHeroUIRoot;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::SkeletonGraphic> mLabelSkeletonG;
    engine::Handle<engine::SkeletonGraphic> mCaiDaiSkeletonG;
    engine::Handle<engine::GameObject> mWinObj;
    std::vector<engine::Handle<GoodsItem>> mRewardItems;
    engine::Handle<engine::GameObject> mLoseObj;
    engine::Handle<engine::GameObject> mAdsObj;
    BattleType mBattleType = BattleType::Level;
    bool mIsWin = false;
    int mChapterID = 0;

  private:
    void RewardButton(const std::string& multiple);
    void ShowPortrait(int64_t mantisUid);
    void ShowWin();
    void ShowLose();
    // The advert was watched to its end: claims with the multiple unless already claimed.
    void AdWatched(int index);
    // Back to the main scene after a claim; only the values taken at the claim are used.
    static void AfterLevelClaim(int chapterID, bool isWin, const GoodsList* goods);
    static void AfterOccupyClaim();
    static void AfterOneByOneClaim();
    static void QueueFollowUps(const GoodsList& goods);
    static void LeaveForMainScene();

    bool mIsClosing = false;
};
