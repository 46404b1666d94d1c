#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

// Puts sprites that arrive later into images and renderers. The newest request for a target wins: a
// sprite that arrives after its target asked for another one is dropped, as is one whose target is
// gone. Sprites are loaded through a replaceable loader (the atlas loader once it is attached);
// the default one answers at once with the key itself when the sprite is known, else with none.
class SpriteRequests {
  public:
    using Answer = std::function<void(std::optional<std::string> sprite)>;
    using Loader = std::function<void(const std::string& path, Answer answer)>;

    // An empty loader restores the default.
    static void SetLoader(Loader loader);

    // Shows the sprite at path in the image (none clears it), sized to the sprite when asked; then
    // calls back with it. Nothing happens, callback included, when the answer is dropped.
    static void UpdateSprite(const std::string& path, engine::Image* image, bool isSetNativeSize = false,
                             Answer callback = nullptr);
    static void UpdateSprite(const std::string& path, engine::SpriteRenderer* renderer);
};
