#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/widgets/IReuseScrollRect.h"
#include "model/BattleChapterData.h"
#include "tables/StaticChapter.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class OccupyMultItem;
class ReuseScrollRectCtrl;

// The occupy-land tab of the chapter map: every land, the last first, with its hourly output, the
// total output of the lands taken, and the attack on the next land.
class OccupyDialog : public CustomBehaviour, public IReuseScrollRect {
  public:
    static const engine::FieldTable& Fields();

    void Awake() override;
    void OnEnable() override;
    void Init(std::function<void()> entryGameCallBack);
    void ButtonClick(const std::string& param);
    void GM_ZHANLING();
    void Position();

    engine::Vector2 GetItemSize() override;
    engine::Vector2 GetItemGap() override { return mItemGrap; }
    int GetAllDataCount() override { return static_cast<int>(mStatic_Chapter_Ts.size()); }
    std::vector<engine::GameObject*> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return 1; }
    int GetBottom() override { return kBottom; }

    static constexpr int kBottom = 100;

    engine::Vector2 mItemGrap{0, 10};
    engine::Handle<engine::Image> mStartChallengeBgImg;
    std::vector<std::string> mBgBtnSprites;
    engine::Handle<engine::Button> mGMBtn;
    std::string mPrefabObj;  // the row template
    engine::Handle<engine::GameObject> mContentTran;
    engine::Handle<engine::Text> mGoldEffectTxt, mDiamondEffectTxt, mDiamondGodEffectTxt, mSkipTimePropTxt;
    engine::Handle<ReuseScrollRectCtrl> mReuseScrollRectCtr;
    std::vector<engine::Handle<OccupyMultItem>> mOccupyMultItems;
    std::vector<Static_Chapter_t> mStatic_Chapter_Ts;
    std::function<void()> mEntryGameCallBack;
    int mChooseLandID = 0;
    bool mIsInit = false;

  private:
    void ShowFirstLook();
    void Attack(std::function<void(const BattleChapterData&)> started);

    std::optional<engine::Vector2> mItemSize;
    // Set once an attack was answered 0: the battle scene is on its way, so a second press waits.
    bool mIsStarting = false;
};
