#pragma once
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "skill_assets/Range.h"

namespace Vorn::Combat {

class SkillConfigBase;

// Reads one JSON object of a skill asset into typed fields. Every field is optional and keeps its
// default when absent; a field of the wrong type, an unknown field (reported by Finish), an unknown
// template class or nesting beyond kMaxDepth throws SkillAssetError naming the file and the field.
// Enumerations are written by name or by number, a Range as [start, end], a vector as [x, y],
// resource fields as the key of the asset index.
class SkillAssetReader {
  public:
    // Objects nested deeper than this (templates inside templates, child lists) are refused.
    static constexpr int kMaxDepth = 16;

    // A resource field as read: its dotted path and the asset index key it holds.
    struct ResourceReference {
        std::string field;
        std::string key;
    };
    using ResourceList = std::vector<ResourceReference>;

    // Non-empty resource keys read by this reader and every reader nested in it are appended to
    // resources, when given (the asset validator resolves them in the index).
    SkillAssetReader(const nlohmann::json& object, std::string file, std::string path = "", int depth = 0,
                     ResourceList* resources = nullptr);

    void Field(std::string_view name, float& value);
    void Field(std::string_view name, int& value);
    void Field(std::string_view name, bool& value);
    void Field(std::string_view name, std::string& value);
    void Field(std::string_view name, Range& value);
    void Field(std::string_view name, engine::Vector2& value);
    void Field(std::string_view name, engine::Vector3& value);
    // A text field holding an asset index key ("" for none).
    void Resource(std::string_view name, std::string& value);
    // Held as it is written (data of the combat framework that the battle never reads).
    void Raw(std::string_view name, nlohmann::json& value);
    // An object field read by `read` with a nested reader.
    template <typename Read>
    void Object(std::string_view name, Read&& read) {
        const nlohmann::json* item = Take(name);
        if (!item) return;
        SkillAssetReader child = Child(*item, name);
        read(child);
        child.Finish();
    }
    // A list of texts (asset keys); null entries are kept as "".
    std::vector<std::string> TextList(std::string_view name);
    // A bit set written as a number or as a list of member names.
    void Bits(std::string_view name, int& value,
              std::initializer_list<std::pair<std::string_view, int>> names);
    bool Has(std::string_view name) const { return mObject.contains(std::string(name)); }
    // A list of objects, each read by `read` with a nested reader (path name[i]).
    template <typename Read>
    void ObjectList(std::string_view name, Read&& read) {
        const nlohmann::json* item = Take(name);
        if (!item) return;
        if (!item->is_array()) Fail(name, "应为列表");
        for (size_t i = 0; i < item->size(); ++i) {
            SkillAssetReader child = Child((*item)[i], std::string(name) + "[" + std::to_string(i) + "]");
            read(child);
            child.Finish();
        }
    }
    // A template object tagged with its "class"; none for null.
    void Config(std::string_view name, std::unique_ptr<SkillConfigBase>& value);

    template <typename E>
    void Enum(std::string_view name, E& value, std::initializer_list<std::pair<std::string_view, E>> names) {
        const nlohmann::json* item = Take(name);
        if (!item) return;
        for (const auto& [text, e] : names) {
            if ((item->is_string() && item->get<std::string>() == text) ||
                (item->is_number_integer() && item->get<long long>() == static_cast<long long>(e))) {
                value = e;
                return;
            }
        }
        Fail(name, "未知的枚举值 " + item->dump());
    }

    // Throws for the first field that no Field call took.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
    const std::string& File() const { return mFile; }
    // Reads a whole config object (its "class" tag included) at the given path.
    static std::unique_ptr<SkillConfigBase> ReadConfig(const nlohmann::json& object, const std::string& file,
                                                       const std::string& path, int depth,
                                                       ResourceList* resources = nullptr);

  private:
    const nlohmann::json* Take(std::string_view name);
    SkillAssetReader Child(const nlohmann::json& object, std::string_view name) const;
    std::string PathOf(std::string_view name) const;
    float Number(std::string_view name, const nlohmann::json& item) const;

    const nlohmann::json& mObject;
    std::string mFile;
    std::string mPath;
    int mDepth;
    ResourceList* mResources;
    std::set<std::string, std::less<>> mTaken;
};

}  // namespace Vorn::Combat
