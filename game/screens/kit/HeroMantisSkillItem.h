#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
}

// The icon of a hero mantis's own skill (a talent row shown by its icon); a click opens the hero
// skill's description.
class HeroMantisSkillItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(const std::string& skillID, bool isCanClick);
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Image> mSkillIcon;
    engine::Handle<engine::Image> mTypeIcon;
    std::string mSkillId;
    bool mIsCanClick = false;
};
