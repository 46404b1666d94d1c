#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "tables/TableTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Static_StrengthenLevel_t;

// One upgrade row: level, effect, the next level's costs and chapter condition, and the button that
// raises it (behind an ad for the breeding-slot and molt upgrades).
class EnvironmentalUPItem : public engine::Component {
  public:
    using LevelUpEffect = std::function<void(engine::GameObject*)>;
    static const engine::FieldTable& Fields();
    static constexpr const char* _ComsumePath = "Common/ImageRes/Props/";
    static constexpr const char* _UPAttributeImagePath = "Dialog/EnvironmentalUP/Res/img_shuxing_";

    void Init(StrengthType strengthType, LevelUpEffect action);
    void UpdataInit();
    void ButtonClick(const std::string& name);
    void GMBUTTONCLICK(const std::string& name);

    // The model's level of an upgrade; 0 when it has none.
    static int LevelOf(StrengthType type);
    // Whether every cost of a row is held.
    static bool Affordable(const Static_StrengthenLevel_t& row);
    // Whether a row's chapter is already behind the player.
    static bool ChapterPassed(const Static_StrengthenLevel_t& row);

    engine::Handle<engine::GameObject> mAdObj, mRedObj;
    engine::Handle<engine::Image> _UPAttributeImage;
    engine::Handle<engine::Text> _UPDes, _UPLevel, _AdditionAttributeDes, _AdditionAttribute;
    std::vector<engine::Handle<engine::GameObject>> _UPConsumeObj;
    std::vector<engine::Handle<engine::Image>> _ConsumeImage;
    std::vector<engine::Handle<engine::Text>> _UPConsume;
    engine::Handle<engine::GameObject> _UpLevelMax, _UPButtonObj;
    engine::Handle<engine::Image> _UPButton, _UPButton_Text;
    engine::Handle<engine::Text> _ConditionText, _ConditionText1;
    engine::Handle<engine::GameObject> mAnimatorTransform;
    StrengthType _Type = StrengthType::None;
    bool _isRed = true;
    LevelUpEffect PlayAnimator;

  private:
    void ShowCosts(const Static_StrengthenLevel_t& next);
    void ShowConditions(const Static_StrengthenLevel_t& next, int level);
    bool IsAdUpgrade() const { return _Type == StrengthType::BreedSlot || _Type == StrengthType::MoltCount; }
    void UpLevel();
};
