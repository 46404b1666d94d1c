/*
 * Parses an atlas and checks each entry before making its sprite, so callers get a complete atlas
 * or null.
 */
#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromContent(const std::string& key, const std::string& content) {
    // Parsing without exceptions gives a discarded value for bad JSON, which then fails the object
    // test.
    const nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Error("sprite atlas unreadable: " + key);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const nlohmann::json& entry : doc["sprites"]) {
        // is_object comes first because value() throws on anything else. The null default makes a
        // missing member fail like one of the wrong type.
        const bool named = entry.is_object() && entry.value("name", nlohmann::json()).is_string() &&
                           entry.value("file", nlohmann::json()).is_string();
        if (!named) {
            Log::Error("sprite atlas entry without name or file: " + key);
            return nullptr;
        }
        atlas->sprites.push_back(std::make_shared<Sprite>(
            Sprite{entry["name"].get<std::string>(), entry["file"].get<std::string>()}));
    }
    return atlas;
}

}  // namespace engine
