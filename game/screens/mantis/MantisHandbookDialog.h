#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"

namespace engine {
class CanvasGroup;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine
class MantisHandbookItem;
class QulityTab;
class StatusUiObj;

// The handbook: the grade tabs, the total handbook bonus, the species of the chosen grade, the
// statue shards held, and the unlock animation when opened for a newly unlocked grade.
class MantisHandbookDialog : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kUnlockDelay = 0.21f;
    static constexpr float kUnlockFadeTime = 0.2f;
    static constexpr int kDefaultGrade = 107;

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void ButtonClick(const std::string& name);
    void OnTabClick(QulityTab& tab);
    void ShowGrade(int grade);

    // The header value of a bonus total: "+{0}%" rounded up.
    static std::string HeaderValue(float total);

    std::vector<engine::Handle<QulityTab>> _QulityTabs;
    std::vector<engine::Handle<MantisHandbookItem>> _MantisLists;
    std::string _Prefab;
    engine::Handle<engine::GameObject> _PrefabParent;
    engine::Handle<StatusUiObj> statusUiObj;
    std::vector<engine::Handle<engine::Text>> mAttributyeTypes, mAttributyeValues;
    engine::Handle<engine::GameObject> mUnlockStarObj;
    engine::Handle<engine::Text> mUnlockStarTxt;
    engine::Handle<engine::GameObject> lockAnimation;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::CanvasGroup> mLockCanvasGroup;
    int mChosenGrade = kDefaultGrade;

  private:
    void ShowHeader();
    void ShowUnlockStar();
    void PlayUnlock();
    void FadeUnlock();
    MantisHandbookItem* FreeCell();
    engine::SequencePtr mFade;
};
