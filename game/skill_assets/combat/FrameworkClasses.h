#pragma once
#include <string>
#include <string_view>

namespace Vorn::Combat {

// The framework's closed sets of classes that assets name: actions, behaviours and AI conditions.
// The loaders and editor lists register them before they read; every battle registers them, with
// the entity classes that run them, when its master entity is made.
class FrameworkClasses {
  public:
    static constexpr const char* kActionKind = "动作";
    static constexpr const char* kBehaviorKind = "行为";
    static constexpr const char* kAIConditionKind = "AI条件";
    static constexpr const char* kExpansionKind = "Buff扩展";
    static constexpr const char* kBattleTemplateKind = "战斗技能模板";
    static constexpr const char* kFrameworkTemplateKind = "框架技能模板";

    static void Register();
    // The kind a class name is registered as, or "" for a name no registry knows.
    static std::string KindOf(std::string_view className);
};

}  // namespace Vorn::Combat
