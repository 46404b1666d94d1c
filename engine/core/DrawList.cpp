#include "engine/core/DrawList.h"

#include <algorithm>

namespace engine {

RectF DrawCommand::Bounds() const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

DrawList& DrawList::Instance() {
    static DrawList list;
    return list;
}

}  // namespace engine
