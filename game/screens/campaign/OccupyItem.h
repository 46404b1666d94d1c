#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "tables/StaticChapter.h"
#include "tables/StaticChapterParagraph.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One land of the occupy-land list: name, own hourly output, and its locked, next, taken or
// red-dotted look.
class OccupyItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(int chapterLevelID);
    void CommonInit();
    void LockInit(int prefaceLv);
    void NoLockInit();
    bool GetIsFinished() const;
    int GetNeedChallgeChapterLevel() const;
    // An hourly amount as the land list writes it.
    static std::string HourlyText(int64_t amount);

    engine::Handle<engine::Image> mChapterIcon;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Text> mGoldEffectTxt, mDiamondTxt, mDiamonGodText, mSkipTimePropTxt;
    engine::Handle<engine::GameObject> mGetSignObj;
    engine::Handle<engine::GameObject> mLightObj;
    engine::Handle<engine::GameObject> mUnlockObj;
    engine::Handle<engine::GameObject> mLockObj;
    engine::Handle<engine::Text> mUnLockTxt;
    int mChapterLevelID = 0;
    std::optional<Static_Chapter_t> mStatic_Chapter_T;
    std::optional<Static_ChapterParagraph_t> mChapterParagraphData;
    engine::Handle<engine::GameObject> mRed;

  private:
    void SetIcon(bool open);
    bool IsNext() const;
};
