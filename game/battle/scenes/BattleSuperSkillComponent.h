#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class BattleUnitObjectData;

// One ace-skill head button of the chapter battle screen. The scene binds a free button to each
// player unit with an ace skill and steps every button each frame; the button shows the unit's
// head (a hero's own pictures and quality back), the cool-down as a radial shade with the whole
// seconds left, the ready marker and, once the unit has died, the dead marker. A press uses the
// unit's ace skill.
class BattleSuperSkillComponent : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    static constexpr const char* kHeadPath = "Common/ImageRes/MantisHead/img_shenpin_";
    static constexpr const char* kDeadHeadPath = "Common/ImageRes/MantisHead/img_shenpin_hui_";
    static constexpr const char* kQualityBackPath = "Common/ImageRes/MantisQuality/img_shenpin_pinzhidi";

    void Init(BattleUnitObjectData* unit);
    void SetActive(bool key);
    void OnClick();
    void BattleUpdate(float time);

    bool mIsActive = false;
    engine::Handle<engine::Image> mImageBack;
    engine::Handle<engine::Image> mImageHead;
    engine::Handle<engine::Image> mImageDeadHead;
    engine::Handle<engine::Image> mImageCoolDown;
    engine::Handle<engine::Text> mTextCoolDown;
    engine::Handle<engine::Image> mImageCanUse;
    engine::Handle<engine::GameObject> mDeadObject;
    bool mIsUse = false;
    std::string mSkillId;
    // A battle record: the manager keeps it until the battle ends, so it outlives the button's use.
    BattleUnitObjectData* mBattleUnitObjectData = nullptr;
    engine::Handle<engine::CanvasGroup> mCanvasGroupHead;

  private:
    void LoadHeroPictures(const std::string& heroId);
    void ShowDead();
    void ShowCoolingDown(float remaining, float length);
    void ShowReady();
};
