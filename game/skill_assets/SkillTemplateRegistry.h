#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "skill_assets/SkillAttribute.h"
#include "skill_assets/SkillConfigBase.h"

namespace Vorn::Combat {

// Every skill template class the assets may name: its class tag, its attribute (editor label,
// order, execution class) and the factory of its settings object. A template whose settings are
// not part of the runtime yet has no factory, and an asset naming it does not load. The battle's
// skills use only battle templates, whose executions the battle registers under their class names;
// the combat framework's action list is registered for its own use.
class SkillTemplateRegistry {
  public:
    struct Entry {
        std::string_view className;
        SkillAttribute attribute;
        bool isBattleTemplate = true;
        std::function<std::unique_ptr<SkillConfigBase>()> createConfig;
    };

    // In the program's type order.
    static const std::vector<Entry>& All();
    static const Entry* Find(std::string_view className);
    // Ordered by the attribute's Order; equal orders keep the type order.
    static std::vector<const Entry*> EditorOrder();
};

}  // namespace Vorn::Combat
