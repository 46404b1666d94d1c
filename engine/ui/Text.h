#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// UTF-8 text over the rectangle; with richText, colour tags colour parts of it.
class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 32;
    TextAlign alignment = TextAlign::UpperLeft;
    bool richText = true;
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};

    void Draw(const RectTransform& rect, const UiState& state, DrawList& out) override;
};

}  // namespace engine
