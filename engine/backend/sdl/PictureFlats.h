#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

// Where a large opaque picture is all one colour (a field, a backdrop). Drawn at full strength,
// that part can be filled with the colour, without sampling the texture and without reading what
// is below, and only the islands of other pixels in it and the picture's edge are drawn from the
// texture: filtering between equal opaque pixels gives that pixel, so every pixel comes out as
// the whole picture would give it.
struct PictureFlats {
    SDL_Color colour{0, 0, 0, 255};
    // In fractions of the whole picture (0 to 1, as RectF uv): the part filled with the colour,
    // and the islands within it drawn from the texture over the fill.
    RectF inside;
    std::vector<RectF> islands;

    // The flats of an RGBA32 picture's kept part (which holds all of its pixels that are not
    // wholly transparent); none when the part inside its edge is not wholly opaque or less than
    // half of the kept part would be filled.
    static std::optional<PictureFlats> Of(SDL_Surface* rgba, const SDL_Rect& kept);
};

}  // namespace engine
