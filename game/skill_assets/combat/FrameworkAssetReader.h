#pragma once
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

class ActionBase;
class BuffDataObject;
class EventData;
class SkillAssetReader;
class SkillDataObject;
class UnitFinder;
struct AIBehaviorConfig;
struct ColliderConfig;
struct CreateConfig;
struct AttributeModify;
struct AttributeValue;
struct PropDataObject;
struct UnitAIDataConfig;
struct UnitDataObject;
class AIConditionBase;
}  // namespace Vorn::Combat

namespace engine {
class AssetCatalogue;
}

namespace Vorn::Combat {

// Reads the combat framework's assets and the framework parts of skill assets with the skill-asset
// reader: every field optional with its default, unknown fields refused, enumerations by name or
// number, bit sets as a number or a list of names, attribute keys by name or number. References
// are asset keys looked up in the index and loaded through the resource cache with the asset that
// names them; a missing key, a child-buff cycle, a class of another kind, a repeated action id and
// an interval of 0 or below are load errors naming the file and the field.
class FrameworkAssetReader {
  public:
    static std::shared_ptr<UnitDataObject> LoadUnit(const std::string& file, const std::string& text);
    static std::shared_ptr<BuffDataObject> LoadBuff(const std::string& file, const std::string& text);
    static std::shared_ptr<PropDataObject> LoadProp(const std::string& file, const std::string& text);
    // A load whose error is logged (file and field) and gives none.
    template <typename T>
    static std::shared_ptr<T> Logged(std::shared_ptr<T> (*load)(const std::string&, const std::string&),
                                     const std::string& key, const std::string& content) {
        try {
            return load(key, content);
        } catch (const std::exception& e) {
            LogError(e);
            return nullptr;
        }
    }

    // While set, references are read straight from this catalogue, each key once, and an error in a
    // referenced asset is the error of the asset that names it (the validator's mode, which runs
    // without a resource cache). Setting it again forgets the assets read.
    static void ReadFrom(const engine::AssetCatalogue* catalogue);
    // The key an asset was read from in that mode, or "".
    static std::string KeyRead(const void* asset);

    static std::vector<std::shared_ptr<const BuffDataObject>> BuffList(SkillAssetReader& reader,
                                                                       std::string_view name);
    static std::vector<std::shared_ptr<AIConditionBase>> AIConditions(SkillAssetReader& reader,
                                                                      std::string_view name);
    // A script's fields; its reason is the owner's unless it states one.
    static void ReadEventData(SkillAssetReader& reader, EventData& eventData);
    static void ReadFinder(SkillAssetReader& reader, std::string_view name,
                           std::shared_ptr<UnitFinder>& finder, ActionExcutionReason reason);
    static void ReadReason(SkillAssetReader& reader, ActionExcutionReason& reason);
    // A collider's and a created object's settings (its buff a reference like any other).
    static void ReadColliderConfig(SkillAssetReader& reader, ColliderConfig& config);
    static void ReadCreateConfig(SkillAssetReader& reader, CreateConfig& config);

  private:
    static void LogError(const std::exception& e);
    static void ReadUnit(SkillAssetReader& reader, UnitDataObject& unit);
    static void ReadBuff(SkillAssetReader& reader, BuffDataObject& buff);
    static void ReadProp(SkillAssetReader& reader, PropDataObject& prop);
    static void ReadAIData(SkillAssetReader& reader, UnitAIDataConfig& data);
    static void ReadAIBehavior(SkillAssetReader& reader, AIBehaviorConfig& config);
    static void ReadActions(SkillAssetReader& reader, EventData& eventData);
    static std::vector<AttributeValue> Attributes(SkillAssetReader& reader, std::string_view name);
    static std::vector<AttributeModify> Modifies(SkillAssetReader& reader, std::string_view name);
    static std::vector<std::shared_ptr<const SkillDataObject>> SkillList(SkillAssetReader& reader,
                                                                         std::string_view name);
};

}  // namespace Vorn::Combat
