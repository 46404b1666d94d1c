#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/FieldTable.h"

// Sits beside an aptitude display; its button opens the aptitude help.
class ZhiZiQualityWeight : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void ButtonClick(const std::string& name);
};
