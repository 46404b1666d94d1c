#pragma once

namespace Vorn::Combat {

// Drawing layer of an effect; stored with the effect and read by no code.
enum class LayerOrder {
    Terrain = 0,
    Foot = 0,
    UnitBody = 1,
    Head = 2,
    Top = 100,
};

}  // namespace Vorn::Combat
