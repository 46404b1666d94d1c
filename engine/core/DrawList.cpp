/*
 * Holds the frame's commands in a vector that does not shrink between frames: a count marks the
 * part in use, and Next resets and hands out stored commands before it grows the vector.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

namespace engine {

RectF CornerBounds(std::span<const Vector2, 4> corners) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

RectF DrawCommand::Bounds() const {
    return CornerBounds(corners);
}

namespace {

template <typename T>
T Emptied(T& kept) {
    T out = std::move(kept);
    out.clear();
    return out;
}

}  // namespace

void DrawCommand::Reset() {
    // The buffers are moved out before the default assignment, which would otherwise replace them,
    // and are put back empty afterwards.
    std::string keptSource = Emptied(source), keptKey = Emptied(spriteKey), keptFile = Emptied(spriteFile);
    std::vector<TextRun> keptRuns = Emptied(runs);
    std::vector<Vertex> keptVertices = Emptied(vertices);
    std::vector<int> keptIndices = Emptied(indices);
    *this = DrawCommand{};
    source = std::move(keptSource);
    spriteKey = std::move(keptKey);
    spriteFile = std::move(keptFile);
    runs = std::move(keptRuns);
    vertices = std::move(keptVertices);
    indices = std::move(keptIndices);
}

DrawList& DrawList::Instance() {
    static DrawList list;
    return list;
}

void DrawList::Add(DrawCommand c) {
    Next() = std::move(c);
}

DrawCommand& DrawList::Next() {
    // Every stored command is in use, so the vector grows. That may move the commands, which is
    // why earlier references end here.
    if (mCount == mCommands.size()) {
        ++mCount;
        return mCommands.emplace_back();
    }
    DrawCommand& c = mCommands[mCount++];
    c.Reset();
    return c;
}

}  // namespace engine
