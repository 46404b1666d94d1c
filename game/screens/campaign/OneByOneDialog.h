#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class GoodsItem;
class MantisSpineRoot;
class MantisUIRoot;
struct Static_Chapter_t;

// The duel entry: the player's next duel level with its opponent, displayed power and rewards,
// the mantis sent into the duel and its chooser, and the start. Every opening rebuilds the view
// from the player model.
class OneByOneDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    static constexpr const char* kBossIconPath = "Common/ImageRes/EnemyBossIcon/";
    // Duel levels number from 20001.
    static constexpr int kLevelBase = 20000;

    void Start() override;
    void InitUI();
    void ShowMyMantisInfo();
    void SelectMantis(int64_t uid);
    void ButtonClick(const std::string& parameter);
    // A test button: the argument its binding passes is not used.
    void GMButtonSkipBattle(const std::string& parameter = {});

    engine::Handle<engine::Text> mLevelName;
    engine::Handle<engine::Text> mBossName;
    engine::Handle<engine::Text> mBossFightPower;
    std::vector<engine::Handle<GoodsItem>> mGoodsItems;
    engine::Handle<engine::GameObject> mNoSelectRoot;
    engine::Handle<engine::GameObject> mSelectRoot;
    engine::Handle<engine::GameObject> mRewardRoot;
    engine::Handle<engine::GameObject> mPassLevelRoot;
    engine::Handle<engine::GameObject> mMyOnWarRoot;
    engine::Handle<engine::Text> mMyMantisFightPower;
    engine::Handle<MantisSpineRoot> mMantisSpineCtr;
    engine::Handle<MantisUIRoot> mEnemyMantisCtrl;
    engine::Handle<engine::Image> mBossIcon;

    int64_t mMyMantisUID = 0;
    int mSelectLevelID = 0;
    bool mIsPassLevel = false;

  private:
    // Fills the opponent; false when a mantis opponent has no type row (the rest stays unfilled).
    bool ShowOpponent(const Static_Chapter_t& row);
    void ShowRewards(const Static_Chapter_t& row);
    void OpenChooser();
    void StartDuel();

    // Set once a start was accepted: the dialog is closing and a second press starts nothing.
    bool mIsStarting = false;
};
