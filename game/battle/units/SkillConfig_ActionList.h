#pragma once
#include <nlohmann/json.hpp>

#include "battle/units/SkillConfigBase.h"

namespace Vorn::Combat {

// The combat framework's action-list template. The battle runtime never runs it; its action list
// is held as written until the framework reads it.
class SkillConfig_ActionList : public SkillConfigBase {
  public:
    static constexpr const char* kClassName = "Vorn.Combat.SkillConfig_ActionList";
    const char* ClassName() const override { return kClassName; }
    void ReadFields(SkillAssetReader& reader) override;

    nlohmann::json ActionList = nlohmann::json::array();
};

}  // namespace Vorn::Combat
