#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Every asset key under the asset root (e.g. "Dialog/OneByOne/OneByOneDialog.prefab") with its
// file and labels, read from the index file "AssetIndex.json" in the root. Keys are looked up in the
// index only, so text from tables or saves can never name a file outside it.
class AssetCatalogue {
  public:
    struct Entry {
        std::string key;
        std::string file;  // relative to the root
        std::vector<std::string> labels;
    };

    static AssetCatalogue& Instance();
    // Reads the index of the folder; false (and an empty catalogue) when it is missing or broken.
    bool Open(const std::string& root);
    // Opens the folder unless a catalogue is already open or keys were added by hand.
    bool EnsureOpen(const std::string& root);
    const std::string& Root() const { return mRoot; }
    bool Contains(const std::string& key) const { return mEntries.count(key) > 0; }
    // Absolute path of the key's file, or none when the key is not in the index.
    std::optional<std::string> PathOf(const std::string& key) const;
    std::vector<std::string> KeysWithLabel(const std::string& label) const;
    // The whole content of the key's file; none when the key is unknown or the file unreadable.
    std::optional<std::string> ReadText(const std::string& key) const;
    // The key of a built-in resource: the first key under "Resources/" that is `name` followed by an
    // extension ("Sound/GetGold" finds "Resources/Sound/GetGold.mp3").
    std::optional<std::string> ResourceKey(const std::string& name) const;
    const std::map<std::string, Entry>& Entries() const { return mEntries; }
    // Adds or replaces one key (tests and generated content).
    void Add(Entry entry);
    void Clear();
    // Rises on every change of keys or root, so what was learnt from the catalogue can be kept.
    uint64_t Revision() const { return mRevision; }

  private:
    std::string mRoot;
    uint64_t mRevision = 0;
    std::map<std::string, Entry> mEntries;
};

}  // namespace engine
