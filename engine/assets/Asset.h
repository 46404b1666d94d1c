#pragma once
#include <memory>
#include <string>

namespace engine {

// A text asset: the whole content of its file (design tables, settings, JSON data).
class TextAsset {
  public:
    std::string text;
    // How the asset cache makes one from a file's content; every content is a text.
    static std::shared_ptr<TextAsset> FromContent(const std::string& /*key*/, const std::string& content) {
        auto asset = std::make_shared<TextAsset>();
        asset->text = content;
        return asset;
    }
};

}  // namespace engine
