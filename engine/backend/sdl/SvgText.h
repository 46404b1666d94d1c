#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The <text> elements of an SVG document, which the SVG rasteriser leaves out, and how the
// document's user units map to its own size (width/height), so that the texts can be drawn over
// the rasterised picture. Read: x, y (the baseline), font-size, text-anchor, fill (#rgb, #rrggbb),
// font-weight bold; entities are decoded and white space collapsed. An element that cannot be read
// (unterminated, malformed attributes, a missing position or size, an unknown colour, child
// elements) is left out and the rest are still read.
class SvgText {
  public:
    enum class Anchor { Start, Middle, End };
    struct Item {
        std::string text;  // UTF-8
        float x = 0, y = 0, fontSize = 0;
        Anchor anchor = Anchor::Start;
        uint8_t r = 0, g = 0, b = 0;
        bool bold = false;
    };

    static SvgText Parse(std::string_view svg);

    const std::vector<Item>& Items() const { return mItems; }
    // The document's own size in pixels (its width and height, else its viewBox); 0 when unknown.
    float Width() const { return mWidth; }
    float Height() const { return mHeight; }
    // User units to the document's pixels: the viewBox fitted whole and centred (xMidYMid meet).
    float Unit() const { return mUnit; }
    float OffsetX() const { return mOffsetX; }
    float OffsetY() const { return mOffsetY; }

  private:
    void ReadRoot(std::string_view attributes);

    std::vector<Item> mItems;
    float mWidth = 0, mHeight = 0, mUnit = 1, mOffsetX = 0, mOffsetY = 0;
};

}  // namespace engine
