#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool operator==(const RectF&) const = default;
};

// The smallest upright rectangle that holds the four corners.
RectF CornerBounds(std::span<const Vector2, 4> corners);

struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRun {
    std::string text;  // UTF-8
    Color color;
};

// One thing to draw, in canvas units (1080 x 1920, origin top-left, y down), already transformed.
// The UI and world passes fill the frame's list; a back end draws it (SDL) or keeps it (headless,
// where tests assert on it).
struct DrawCommand {
    enum class Kind { Quad, Text, Mesh };
    Kind kind = Kind::Quad;
    std::string source;      // object path, for tests and the missing-sprite label
    std::string spriteKey;   // empty: a solid colour quad
    std::string spriteFile;  // resolved file (SVG or PNG); empty when the sprite is missing
    Vector2 corners[4];      // top-left, top-right, bottom-right, bottom-left
    RectF uv{0, 0, 1, 1};    // part of the sprite shown (fill amount, flips)
    Color color;
    // Text
    std::vector<TextRun> runs;
    float fontSize = 32;
    TextAlign align = TextAlign::MiddleCenter;
    bool hasOutline = false;
    Color outlineColor{0, 0, 0, 1};
    // Mesh
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Material effects of world renderers, 0 for none: fade 1 is faded out; hitBlend mixes the
    // colours towards hitColor, negative towards their inverse (the alpha stays).
    float fade = 0;
    float hitBlend = 0;
    Color hitColor;
    float negative = 0;
    // Clipping (masks and scroll views)
    bool clipped = false;
    RectF clip;

    RectF Bounds() const;
    // Back to a default command, keeping the storage of its texts and lists for reuse.
    void Reset();
};

// The frame's draw commands, in draw order (later on top).
class DrawList {
  public:
    static DrawList& Instance();
    // Empties the list; the commands' storage is kept for Next.
    void Clear() { mCount = 0; }
    void Add(DrawCommand c);
    // A default command added at the end, made in the storage of a command an earlier Clear took
    // away, so a frame drawing what the last one drew allocates nothing; valid until the next Add
    // or Next.
    DrawCommand& Next();
    std::span<const DrawCommand> Commands() const { return {mCommands.data(), mCount}; }

  private:
    std::vector<DrawCommand> mCommands;  // the first mCount are the list
    size_t mCount = 0;
};

}  // namespace engine
