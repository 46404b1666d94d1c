#pragma once
#include <string>
#include <vector>

#include "framework/ResourcesLabelType.h"
#include "framework/SerializableDictionary.h"

// The list of assets of the resources-folder mode with their labels, read from the JSON file
// "ResourcesSettingsObject" among the built-in resources: {"mResourcesList": [[path, label], ...]},
// labels by name. The boot preloads the paths labelled Preload, in the file's order.
class ResourcesSettings {
  public:
    static constexpr const char* ResourcesSettingsObjectName = "ResourcesSettingsObject";

    // The settings, loaded on first use; null (logged) while the file is missing or unreadable, and
    // then the next use tries again.
    static ResourcesSettings* Instance();
    std::vector<std::string> GetPreloadList() const;
    void Init() {}

    // Relative asset path to its label, in the file's order.
    Serialization::SerializableDictionary<std::string, ResourcesLabelType> mResourcesList;
};
