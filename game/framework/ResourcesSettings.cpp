/*
 * Turns a JSON settings text from the asset catalogue into a list of labelled paths and holds it
 * for later callers. Instance reads only while its slot is empty, and a failed read leaves it
 * empty. GetPreloadList then filters the held pairs without touching the file.
 */
#include "framework/ResourcesSettings.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "framework/AssetFolder.h"

// A label that is not one of the names makes the file unreadable rather than silently unlisted.
// Global, so that the dictionary's reader finds it next to the label type.
[[maybe_unused]] static void from_json(const nlohmann::json& j, ResourcesLabelType& label) {
    // Throws when the label is not a string, so a numeric 1 is rejected too; ReadSettingsFile
    // catches it and drops the whole list.
    const auto& name = j.get_ref<const nlohmann::json::string_t&>();
    if (name == "None") {
        label = ResourcesLabelType::None;
    } else if (name == "Preload") {
        label = ResourcesLabelType::Preload;
    } else {
        throw std::invalid_argument("unknown label \"" + name + "\"");
    }
}

namespace {

std::optional<ResourcesSettings> ReadSettingsFile() {
    auto& catalogue = engine::AssetCatalogue::Instance();
    catalogue.EnsureOpen(AssetFolder::Root());
    const auto key = catalogue.ResourceKey(ResourcesSettings::ResourcesSettingsObjectName);
    const auto text = key ? catalogue.ReadText(*key) : std::nullopt;
    if (!text) {
        engine::Log::Error("Resources设置文件不存在");
        return std::nullopt;
    }
    try {
        ResourcesSettings settings;
        const nlohmann::json j = nlohmann::json::parse(*text);
        // A missing mResourcesList gives an empty list, which counts as a successful read and is
        // kept.
        j.value("mResourcesList", nlohmann::json::array()).get_to(settings.mResourcesList);
        return settings;
    } catch (const std::exception& e) {
        engine::Log::Error("Resources设置文件无法读取：" + *key + "，" + e.what());
        return std::nullopt;
    }
}

}  // namespace

ResourcesSettings* ResourcesSettings::Instance() {
    // The slot is never freed, so the reset callback's pointer to it stays valid. A reset destroys
    // the settings, ending pointers returned earlier, and the next call rereads the file.
    static std::unique_ptr<ResourcesSettings>* held = [] {
        auto* h = new std::unique_ptr<ResourcesSettings>();
        engine::RegisterReset([h] { h->reset(); });
        return h;
    }();
    if (!*held)
        if (auto settings = ReadSettingsFile())
            *held = std::make_unique<ResourcesSettings>(std::move(*settings));
    return held->get();
}

std::vector<std::string> ResourcesSettings::GetPreloadList() const {
    std::vector<std::string> paths;
    // With [["a","Preload"],["b","None"]] only "a" is returned.
    for (const auto& [path, label] : mResourcesList)
        if (label == ResourcesLabelType::Preload) paths.push_back(path);
    return paths;
}
