#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A bonus row of the specimen card: its text and label, lit once its part is made. Each pair holds
// [0] not made, [1] made.
class BodyItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Show(const std::string& text, bool isLight);

    engine::Handle<engine::Text> mDesTxt;
    engine::Handle<engine::Image> mLabelImg;
    std::vector<std::string> mLabelSprites;
    std::vector<engine::Color> mTxtColors, mTxtOutlineColors;
    // The text whose outline takes the outline colour (outlines belong to texts here).
    engine::Handle<engine::Text> mOutline;
};
