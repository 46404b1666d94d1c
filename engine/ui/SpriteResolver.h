#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Turns a sprite key into the file to draw. By default the key is looked up in the asset catalogue;
// the game can plug in another lookup (sprite atlases). A key that resolves to nothing draws as a
// tinted box with its name, and is logged once.
class SpriteResolver {
  public:
    using Lookup = std::function<std::optional<std::string>(const std::string& key)>;

    // Replaces the lookup; an empty function restores the catalogue's.
    static void Set(Lookup lookup);
    // The file of a key; none (logged once per key) when it is missing.
    static std::optional<std::string> Resolve(const std::string& key);
    // The same answer without a copy: null when missing. Found files are kept (drawing asks for
    // every sprite every frame) until the lookup or the catalogue changes or the key is forgotten;
    // a missing key is asked again each time, as a loading sprite may arrive.
    static const std::string* ResolvedFile(const std::string& key);
    // Forgets what was learnt of a key (its size, its missing report), for a lookup whose answer
    // changed: a sprite that was still loading when first drawn.
    static void Forget(const std::string& key);
    // Size in pixels the sprite's file declares (PNG header, SVG width/height or viewBox).
    static std::optional<Vector2> NativeSize(const std::string& key);
};

}  // namespace engine
