#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One picture handed out by an atlas: its name in the atlas and the asset key of its file, which is
// the sprite key an Image or SpriteRenderer draws.
struct Sprite {
    std::string name;
    std::string key;

    // A sprite comes only from its atlas, never from a file's content.
    static std::shared_ptr<Sprite> FromContent(const std::string& /*key*/, const std::string& /*content*/) {
        return nullptr;
    }
};

// A sprite atlas: a JSON file at "SpriteAtlas/<name>.spriteatlas" that lists its sprites in order,
// each by name and the asset key of its picture:
//   {"sprites": [{"name": "Icon_Gold", "file": "SpriteAtlas/common_imageres/gold.svg"}]}
// Several names may share a picture. Files are asset keys, so they resolve through the catalogue only.
class SpriteAtlas {
  public:
    static constexpr const char* kExtension = ".spriteatlas";

    std::vector<std::shared_ptr<Sprite>> sprites;

    // Null when the content is not an atlas (not JSON, or a sprite without a name or file).
    static std::shared_ptr<SpriteAtlas> FromContent(const std::string& key, const std::string& content);
};

}  // namespace engine
