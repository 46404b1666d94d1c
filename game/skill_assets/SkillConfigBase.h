#pragma once
#include <string>

namespace Vorn::Combat {

class SkillAssetReader;

// Base of every skill template: the settings of one skill kind, held by the skill asset. Its class
// (looked up by ClassName in the template registry) decides the execution made for each use.
class SkillConfigBase {
  public:
    virtual ~SkillConfigBase() = default;
    // The class tag under which the template is registered and written in assets.
    virtual const char* ClassName() const = 0;
    // Reads the template's settings; each subclass reads its base's first.
    virtual void ReadFields(SkillAssetReader& reader);
    bool IsFixedTargetSelect() const { return false; }

    // The id of the skill that last created an execution from this template.
    std::string Name;
    std::string InfoLabel = "模版说明";
};

}  // namespace Vorn::Combat
