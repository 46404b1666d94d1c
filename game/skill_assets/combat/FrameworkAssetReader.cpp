/*
 * Turns the JSON text of unit, buff and prop assets into objects and resolves the assets they
 * name. A load goes through Parse, which wraps the JSON in a SkillAssetReader and hands it to the
 * matching Read function. Referenced keys go to Reference, which loads the target at once, from
 * the catalogue set by ReadFrom or else through ResourceManager, so loads nest. Function-local
 * statics shared by nested loads hold the buffs in progress, the last cycle found and the directly
 * read assets. Code after SkillAssetReader::Fail counts on it not returning.
 */
#include "skill_assets/combat/FrameworkAssetReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "framework/Log.h"
#include "framework/ResourceManager.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/AIBehaviorConfig.h"
#include "skill_assets/combat/AIConditionBase.h"
#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/AttributeModify.h"
#include "skill_assets/combat/AttributeValue.h"
#include "skill_assets/combat/BehaviorBase.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"
#include "skill_assets/combat/ColliderConfig.h"
#include "skill_assets/combat/CreateConfig.h"
#include "skill_assets/combat/DefinitionRegistry.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/FrameworkClasses.h"
#include "skill_assets/combat/PropDataObject.h"
#include "skill_assets/combat/StatusType.h"
#include "skill_assets/combat/UnitDataObject.h"
#include "skill_assets/combat/UnitFinder.h"

namespace Vorn::Combat {

namespace {

using json = nlohmann::json;

// Keys of the buffs being read, outermost first: a child-buff chain that comes back to one of them
// is a cycle. The chain found is kept for the buffs that named it on the way in.
std::vector<std::string>& BuffsInProgress() {
    // Works as a stack: LoadBuff pushes a key on entry and its guard pops it on exit, so the last
    // key is the buff being read now.
    static std::vector<std::string> keys;
    return keys;
}

// Carries the cycle text past the resource cache, whose callback hands back a pointer and no
// error. Reference clears it before a load and checks it afterwards; LoadBuff fills it.
std::string& CycleFound() {
    static std::string chain;
    return chain;
}

// Shared frame of the loaders. The parser is told not to throw, so bad JSON comes back as a
// discarded value and is reported with the file name. The classes must be registered before read
// runs, because Definition looks them up by name.
template <typename T, typename Read>
std::shared_ptr<T> Parse(const std::string& file, const std::string& text, Read read) {
    const json object = json::parse(text, nullptr, false);
    if (object.is_discarded()) throw SkillAssetError(file, "", "不是有效的 JSON");
    FrameworkClasses::Register();
    auto asset = std::make_shared<T>();
    SkillAssetReader reader(object, file);
    read(reader, *asset);
    reader.Finish();
    return asset;
}

// Where references come from when ResourceManager is bypassed. The catalogue is not owned, and
// null means the resource cache is in use; read keeps finished assets by key, typed as void so
// that skills and buffs share one map.
struct DirectSource {
    const engine::AssetCatalogue* catalogue = nullptr;
    std::map<std::string, std::shared_ptr<const void>> read;
};

DirectSource& Direct() {
    static DirectSource source;
    return source;
}

// The unnamed first parameter is a tag that picks the loader at compile time; ReadDirect does not
// compile for a type without a LoadText overload.
std::shared_ptr<SkillDataObject> LoadText(std::type_identity<SkillDataObject>, const std::string& key,
                                          const std::string& text) {
    return SkillDataObject::Load(key, text);
}

std::shared_ptr<BuffDataObject> LoadText(std::type_identity<BuffDataObject>, const std::string& key,
                                         const std::string& text) {
    return FrameworkAssetReader::LoadBuff(key, text);
}

// Needs a catalogue, which Reference checks before calling. An asset already read is shared, not
// parsed again. The cast back from void is unchecked, so a key must be asked for as the same type
// throughout.
template <typename T>
std::shared_ptr<const T> ReadDirect(SkillAssetReader& reader, const std::string& field,
                                    const std::string& key) {
    DirectSource& source = Direct();
    if (auto it = source.read.find(key); it != source.read.end())
        return std::static_pointer_cast<const T>(it->second);
    const std::optional<std::string> text = source.catalogue->ReadText(key);
    if (!text) reader.Fail(field, "引用的资源无法读取：" + key);
    std::shared_ptr<const T> asset = LoadText(std::type_identity<T>{}, key, *text);
    // Stored only once the load has finished, so a buff that comes back to itself misses this map
    // and reaches the cycle check in LoadBuff.
    source.read[key] = asset;
    return asset;
}

// Tests presence before a load, so that a missing asset gets its own message instead of the one
// for an unreadable asset. The direct catalogue is used if set, otherwise the global one.
void RequireKey(SkillAssetReader& reader, const std::string& field, const std::string& key) {
    const engine::AssetCatalogue& catalogue =
        Direct().catalogue ? *Direct().catalogue : engine::AssetCatalogue::Instance();
    if (!catalogue.Contains(key)) reader.Fail(field, "引用的资源不存在：" + key);
}

// The asset at the key, read now through the resource cache.
template <typename T>
std::shared_ptr<const T> Reference(SkillAssetReader& reader, const std::string& field,
                                   const std::string& key) {
    RequireKey(reader, field, key);
    if (Direct().catalogue) return ReadDirect<T>(reader, field, key);
    struct Answer {
        bool given = false;
        std::shared_ptr<T> asset;
    };
    // Shared with the callback instead of captured by reference: if the answer comes after
    // Reference has left through Fail, the callback still writes to a live object.
    auto answer = std::make_shared<Answer>();
    CycleFound().clear();
    ResourceManager::LoadResourceAsync<T>(key, [answer](std::shared_ptr<T> asset) {
        answer->given = true;
        answer->asset = std::move(asset);
    });
    // The order matters: a load that ended in a cycle gives no asset either, so the later checks
    // would name the key but not the chain. Then given tells a callback that has not run from one
    // that ran with null.
    if (!CycleFound().empty()) reader.Fail(field, CycleFound());
    if (!answer->given) reader.Fail(field, "引用的资源尚未加载：" + key);
    if (!answer->asset) reader.Fail(field, "引用的资源无法读取：" + key);
    return answer->asset;
}

// Keeps one entry per key: a blank key becomes a null pointer, so later positions do not shift and
// users must expect nulls. Errors name the element; a bad third key of SkillList is reported as
// SkillList[2].
template <typename T>
std::vector<std::shared_ptr<const T>> ReferenceList(SkillAssetReader& reader, std::string_view name) {
    std::vector<std::shared_ptr<const T>> list;
    const std::vector<std::string> keys = reader.TextList(name);
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        list.push_back(keys[i].empty() ? nullptr : Reference<T>(reader, field, keys[i]));
    }
    return list;
}

// A blank key loads nothing and leaves value as the caller set it.
template <typename T>
void ReferenceField(SkillAssetReader& reader, std::string_view name, std::shared_ptr<const T>& value) {
    std::string key;
    reader.Field(name, key);
    if (!key.empty()) value = Reference<T>(reader, std::string(name), key);
}

// Keeps the key as text and only confirms that the catalogue has it; unlike in ReferenceField,
// nothing is loaded.
void TemplateField(SkillAssetReader& reader, std::string_view name, std::string& value) {
    reader.Field(name, value);
    if (!value.empty()) RequireKey(reader, std::string(name), value);
}

// Builds one of two messages: a name that KindOf does not know is an unknown class, while one of
// another kind is answered with both the kind it has and the kind wanted here.
std::string RefusedClass(const std::string& className, std::string_view kind) {
    const std::string other = FrameworkClasses::KindOf(className);
    std::string message = other.empty() ? "未知的类 " : "类 ";
    message.append(className);
    if (other.empty()) return message;
    message.append(" 是").append(other).append("，此处应为").append(kind);
    return message;
}

// A class of the registry of its kind, made and read; any other class is refused by its kind.
template <typename Base>
std::shared_ptr<Base> Definition(SkillAssetReader& reader, std::string_view kind) {
    // The object is returned before its fields are read, because actions need their reason and
    // finder set in between.
    std::string className;
    reader.Field("class", className);
    if (className.empty()) reader.Fail("class", "缺少类名");
    const auto* entry = DefinitionRegistry<Base>::Find(className);
    if (!entry) reader.Fail("class", RefusedClass(className, kind));
    return entry->create();
}

// Not inlined: with the field name a known constant, g++ 12 reports a false -Warray-bounds in the
// path text the list reader builds.
template <typename Base>
[[gnu::noinline]] std::vector<std::shared_ptr<Base>> DefinitionList(SkillAssetReader& reader,
                                                                    std::string_view name,
                                                                    std::string_view kind) {
    std::vector<std::shared_ptr<Base>> list;
    reader.ObjectList(name, [&list, kind](SkillAssetReader& item) {
        std::shared_ptr<Base> made = Definition<Base>(item, kind);
        made->ReadFields(item);
        list.push_back(std::move(made));
    });
    return list;
}

// Accepts an attribute as an integer or a name. Null leaves the caller's default, an integer is
// cast as it stands, and anything else, such as 1.5 or an unknown name, fails with the raw JSON in
// the message.
void ReadAttributeKey(SkillAssetReader& reader, std::string_view name, AttributeType& value) {
    json raw;
    reader.Raw(name, raw);
    if (raw.is_null()) return;
    if (raw.is_number_integer()) {
        value = static_cast<AttributeType>(raw.get<int>());
        return;
    }
    const std::optional<int> key =
        raw.is_string() ? AttributeTypeFromName(raw.get<std::string>()) : std::nullopt;
    if (!key) reader.Fail(name, "未知的属性 " + raw.dump());
    value = static_cast<AttributeType>(*key);
}

// The mask is a plain int because it may combine several flags. Buffs and unit AI data share these
// names.
void ReadStatusBits(SkillAssetReader& reader, std::string_view name, int& value) {
    using S = StatusType;
    auto bit = [](S s) { return static_cast<int>(s); };
    reader.Bits(name, value,
                {{"None", bit(S::None)},
                 {"MoveForbid", bit(S::MoveForbid)},
                 {"SkillForbid", bit(S::SkillForbid)},
                 {"AttackForbid", bit(S::AttackForbid)},
                 {"TurnAroundForbid", bit(S::TurnAroundForbid)},
                 {"ImmuneDamage", bit(S::ImmuneDamage)},
                 {"BlinkForbid", bit(S::BlinkForbid)},
                 {"FroceBody", bit(S::FroceBody)},
                 {"LockAnimation", bit(S::LockAnimation)},
                 {"Stun", bit(S::Stun)}});
}

// Takes an integer as it stands, or finds a name by trying the members one by one. Null keeps the
// value already set.
void ReadEventTrigger(SkillAssetReader& reader, EventTriggerType& value) {
    json raw;
    reader.Raw("EventTriggerType", raw);
    if (raw.is_null()) return;
    if (raw.is_number_integer()) {
        value = static_cast<EventTriggerType>(raw.get<int>());
        return;
    }
    // Members are the powers of two from 2 to 4194304, then Max at 4194305. At 4194304 the step is
    // + 1, since doubling would jump to 8388608 and never try Max. From 4194305 it doubles to
    // 8388610, which ends the loop.
    for (int bit = 2; bit <= static_cast<int>(EventTriggerType::Max);
         bit = bit == 4194304 ? bit + 1 : bit * 2) {
        const auto type = static_cast<EventTriggerType>(bit);
        if (raw.is_string() && EventTriggerTypeName(type) == raw.get<std::string>()) {
            value = type;
            return;
        }
    }
    reader.Fail("EventTriggerType", "未知的枚举值 " + raw.dump());
}

// Given ids must be unique within the list and never 0; absent ones keep the drawn id.
void ReadUniqueId(SkillAssetReader& reader, ActionBase& action, std::set<int64_t>& seen) {
    json raw;
    reader.Raw("UniqueId", raw);
    if (!raw.is_null()) {
        if (!raw.is_number_integer() || raw.get<int64_t>() == 0)
            reader.Fail("UniqueId", "动作编号应为非0整数");
        action.UniqueId = raw.get<int64_t>();
    }
    // Runs for drawn ids as well, so a given id that equals one drawn earlier in the list is
    // refused too.
    if (!seen.insert(action.UniqueId).second)
        reader.Fail("UniqueId", "动作编号重复：" + std::to_string(action.UniqueId));
}

}  // namespace

// Switches to direct reading or, with null, back to the resource cache. Earlier direct reads are
// dropped so that no asset of the previous catalogue answers for the same key. The catalogue is
// only borrowed and has to stay alive until the next call.
void FrameworkAssetReader::ReadFrom(const engine::AssetCatalogue* catalogue) {
    Direct().catalogue = catalogue;
    Direct().read.clear();
}

// Finds the key by comparing addresses, so it needs the very object a reference returned. Assets
// that came through ResourceManager are not in this map and give an empty string.
std::string FrameworkAssetReader::KeyRead(const void* asset) {
    for (const auto& [key, read] : Direct().read)
        if (read.get() == asset) return key;
    return "";
}

void FrameworkAssetReader::LogError(const std::exception& e) {
    Log::Error(e.what());
}

std::shared_ptr<UnitDataObject> FrameworkAssetReader::LoadUnit(const std::string& file,
                                                               const std::string& text) {
    return Parse<UnitDataObject>(file, text, &ReadUnit);
}

// The file must be the same key that references use, since a cycle is found by comparing it with
// the keys in progress.
std::shared_ptr<BuffDataObject> FrameworkAssetReader::LoadBuff(const std::string& file,
                                                               const std::string& text) {
    auto& inProgress = BuffsInProgress();
    auto start = std::find(inProgress.begin(), inProgress.end(), file);
    if (start != inProgress.end()) {
        std::string chain;
        // Starts at the repeated key, so buffs that merely led to the cycle are left out: with X,
        // A, B in progress and A again, the text is A -> B -> A.
        for (auto it = start; it != inProgress.end(); ++it) chain += *it + " -> ";
        CycleFound() = "子Buff成环：" + chain + file;
        throw SkillAssetError(file, "ChildBuffList", CycleFound());
    }
    inProgress.push_back(file);
    // The destructor removes the key whether Parse returns or throws. Without it a failed buff
    // would stay listed, and loading it again would be reported as a cycle. The throw above comes
    // before the push, so it pops nothing.
    struct Leave {
        ~Leave() { BuffsInProgress().pop_back(); }
    } leave;
    return Parse<BuffDataObject>(file, text, &ReadBuff);
}

std::shared_ptr<PropDataObject> FrameworkAssetReader::LoadProp(const std::string& file,
                                                               const std::string& text) {
    return Parse<PropDataObject>(file, text, &ReadProp);
}

std::vector<std::shared_ptr<const BuffDataObject>> FrameworkAssetReader::BuffList(SkillAssetReader& reader,
                                                                                  std::string_view name) {
    return ReferenceList<BuffDataObject>(reader, name);
}

std::vector<std::shared_ptr<const SkillDataObject>> FrameworkAssetReader::SkillList(SkillAssetReader& reader,
                                                                                    std::string_view name) {
    return ReferenceList<SkillDataObject>(reader, name);
}

std::vector<std::shared_ptr<AIConditionBase>> FrameworkAssetReader::AIConditions(SkillAssetReader& reader,
                                                                                 std::string_view name) {
    FrameworkClasses::Register();
    return DefinitionList<AIConditionBase>(reader, name, FrameworkClasses::kAIConditionKind);
}

// The reason passed in serves as the default, so callers set it before this call.
void FrameworkAssetReader::ReadReason(SkillAssetReader& reader, ActionExcutionReason& reason) {
    using R = ActionExcutionReason;
    reader.Enum(
        "mReason", reason,
        {{"None", R::None}, {"Behavior", R::Behavior}, {"SkillRelease", R::SkillRelease}, {"Buff", R::Buff}});
}

// An absent field leaves the caller's finder untouched. A present one gets a new finder that
// starts from reason, which its own mReason can replace. All three selections are read whatever
// the reason is.
void FrameworkAssetReader::ReadFinder(SkillAssetReader& reader, std::string_view name,
                                      std::shared_ptr<UnitFinder>& finder, ActionExcutionReason reason) {
    if (!reader.Has(name)) return;
    finder = std::make_shared<UnitFinder>(reason);
    reader.Object(name, [&finder](SkillAssetReader& item) {
        ReadReason(item, finder->mReason);
        item.Enum("mBehaviorSelectUnitType", finder->mBehaviorSelectUnitType,
                  {{"ExcutorUnit", BehaviorSelectUnitType::ExcutorUnit},
                   {"TargetUnit", BehaviorSelectUnitType::TargetUnit}});
        item.Enum("mSkillReleaseSelectUnitType", finder->mSkillReleaseSelectUnitType,
                  {{"ReleaseUnit", SkillReleaseSelectUnitType::ReleaseUnit},
                   {"AttackedUnit", SkillReleaseSelectUnitType::AttackedUnit}});
        item.Enum(
            "mBuffSelectUnitType", finder->mBuffSelectUnitType,
            {{"BindUnit", BuffSelectUnitType::BindUnit}, {"TriggerUnit", BuffSelectUnitType::TriggerUnit}});
    });
}

// The reason is read before the actions, because ReadActions hands it down to them.
void FrameworkAssetReader::ReadEventData(SkillAssetReader& reader, EventData& eventData) {
    ReadReason(reader, eventData.mReason);
    reader.Field("IsEventTrigger", eventData.IsEventTrigger);
    using E = EventExecType;
    reader.Enum("EventExecType", eventData.EventExecType,
                {{"Now", E::Now},
                 {"Interval", E::Interval},
                 {"Event", E::Event},
                 {"HpP", E::HpP},
                 {"DelayTime", E::DelayTime}});
    reader.Field("ExecInterval", eventData.ExecInterval);
    ReadEventTrigger(reader, eventData.EventTriggerType);
    ReadActions(reader, eventData);
    reader.Field("ActionTypeName", eventData.ActionTypeName);
    // Checked only for Interval: an ExecInterval of 0 passes with Now but fails here. The negated
    // comparison makes NaN fail too.
    if (eventData.EventExecType == E::Interval && !(eventData.ExecInterval > 0))
        reader.Fail("ExecInterval", "间隔执行的间隔必须大于0");
}

// Each action and its performer's finder get the record's reason (the wait action always Behavior)
// unless the action states its own.
void FrameworkAssetReader::ReadActions(SkillAssetReader& reader, EventData& eventData) {
    FrameworkClasses::Register();
    std::set<int64_t> seen;
    const ActionExcutionReason recordReason = eventData.mReason;
    reader.ObjectList("ActionList", [&](SkillAssetReader& item) {
        std::shared_ptr<ActionBase> action = Definition<ActionBase>(item, FrameworkClasses::kActionKind);
        // The order of these steps matters. The record's reason goes in first, the action's own
        // mReason may replace it, and only then is the finder built from the result. In a Buff
        // record, an ordinary action stating Behavior gets a Behavior finder; one stating nothing
        // gets Buff for both.
        if (!dynamic_cast<Action_WaitTime*>(action.get())) action->mReason = recordReason;
        ReadReason(item, action->mReason);
        action->mExcutorUnit = std::make_shared<UnitFinder>(action->mReason);
        ReadFinder(item, "mExcutorUnit", action->mExcutorUnit, action->mReason);
        ReadUniqueId(item, *action, seen);
        action->ReadFields(item);
        eventData.ActionList.push_back(std::move(action));
    });
}

std::vector<AttributeValue> FrameworkAssetReader::Attributes(SkillAssetReader& reader,
                                                             std::string_view name) {
    std::vector<AttributeValue> list;
    reader.ObjectList(name, [&list](SkillAssetReader& item) {
        AttributeValue value;
        ReadAttributeKey(item, "AttributeType", value.AttributeType);
        item.Field("Value", value.Value);
        list.push_back(value);
    });
    return list;
}

std::vector<AttributeModify> FrameworkAssetReader::Modifies(SkillAssetReader& reader, std::string_view name) {
    std::vector<AttributeModify> list;
    reader.ObjectList(name, [&list](SkillAssetReader& item) {
        AttributeModify modify;
        ReadAttributeKey(item, "NumericType", modify.NumericType);
        using O = ::OperatorType;
        item.Enum("OperatorType", modify.OperatorType,
                  {{"Increase", O::Increase},
                   {"Reduce", O::Reduce},
                   {"Multiply", O::Multiply},
                   {"Divide", O::Divide},
                   {"Equal", O::Equal},
                   {"Modulo", O::Modulo}});
        item.Field("Value", modify.Value);
        list.push_back(modify);
    });
    return list;
}

// Both scripts start with the reason SkillRelease from ColliderConfig, which is handed to their
// actions unless the JSON states another. The bound buff is loaded here, not kept as a key.
void FrameworkAssetReader::ReadColliderConfig(SkillAssetReader& reader, ColliderConfig& config) {
    reader.Object("mColliderEffect",
                  [&config](SkillAssetReader& item) { config.mColliderEffect.ReadFields(item); });
    ReferenceField(reader, "mBuffData", config.mBuffData);
    reader.Object("mAttackedUnitEffect",
                  [&config](SkillAssetReader& item) { config.mAttackedUnitEffect.ReadFields(item); });
    reader.Object("mEventDataEnter",
                  [&config](SkillAssetReader& item) { ReadEventData(item, config.mEventDataEnter); });
    reader.Object("mEventDataExit",
                  [&config](SkillAssetReader& item) { ReadEventData(item, config.mEventDataExit); });
}

void FrameworkAssetReader::ReadCreateConfig(SkillAssetReader& reader, CreateConfig& config) {
    reader.Field("mOffsetAngel", config.mOffsetAngel);
    reader.Field("mOffset", config.mOffset);
    reader.Field("mDelayTime", config.mDelayTime);
}

void FrameworkAssetReader::ReadUnit(SkillAssetReader& reader, UnitDataObject& unit) {
    reader.Field("Id", unit.Id);
    reader.Field("Name", unit.Name);
    TemplateField(reader, "UnitMode", unit.UnitMode);
    reader.Field("UnitModeScale", unit.UnitModeScale);
    // Attributes returns a new list, so without the Has test an asset that omits the field would
    // lose the list UnitDataObject starts with.
    if (reader.Has("mUnitAttributeList")) unit.mUnitAttributeList = Attributes(reader, "mUnitAttributeList");
    reader.Field("IsHideHp", unit.IsHideHp);
    ReferenceField(reader, "DefaultNormalAttack", unit.DefaultNormalAttack);
    unit.SkillList = SkillList(reader, "SkillList");
    unit.BuffList = BuffList(reader, "BuffList");
    reader.Object("AIData", [&unit](SkillAssetReader& item) { ReadAIData(item, unit.AIData); });
}

void FrameworkAssetReader::ReadAIData(SkillAssetReader& reader, UnitAIDataConfig& data) {
    reader.Field("Enable", data.Enable);
    ReadStatusBits(reader, "FrobidType", data.FrobidType);
    reader.Enum("PatrolType", data.PatrolType,
                {{"None", PatrolType::None}, {"Auto", PatrolType::Auto}, {"MarkPath", PatrolType::MarkPath}});
    reader.Field("IsActiveAttack", data.IsActiveAttack);
    reader.Field("WarningRange", data.WarningRange);
    reader.Field("OutOfRange", data.OutOfRange);
    reader.Field("CustomAIBehavior", data.CustomAIBehavior);
    // An entry is added only after it has been read completely, so a failing one is not left half
    // read in the list.
    reader.ObjectList("AIBehaviorConfigList", [&data](SkillAssetReader& item) {
        AIBehaviorConfig config;
        ReadAIBehavior(item, config);
        data.AIBehaviorConfigList.push_back(std::move(config));
    });
}

void FrameworkAssetReader::ReadAIBehavior(SkillAssetReader& reader, AIBehaviorConfig& config) {
    reader.Field("CheckAll", config.CheckAll);
    config.AIConditionList = AIConditions(reader, "AIConditionList");
    reader.Field("Priority", config.Priority);
    reader.Field("RandomWeights", config.RandomWeights);
    using B = AIBehaviorType;
    reader.Enum("AIBehaviorType", config.AIBehaviorType,
                {{"None", B::None},
                 {"Move", B::Move},
                 {"NormalAttack", B::NormalAttack},
                 {"AutoReleaseSkill", B::AutoReleaseSkill},
                 {"ReleaseSkill", B::ReleaseSkill},
                 {"Custom", B::Custom}});
    // The type does not decide what is read: SkillData and BehaviorBase are loaded whenever they
    // are given.
    ReferenceField(reader, "SkillData", config.SkillData);
    reader.Object("BehaviorBase", [&config](SkillAssetReader& item) {
        config.BehaviorBase = Definition<BehaviorBase>(item, FrameworkClasses::kBehaviorKind);
        config.BehaviorBase->ReadFields(item);
    });
}

void FrameworkAssetReader::ReadBuff(SkillAssetReader& reader, BuffDataObject& buff) {
    reader.Field("Id", buff.Id);
    reader.Field("Name", buff.Name);
    reader.Field("Description", buff.Description);
    reader.Field("DefaultContinueTime", buff.DefaultContinueTime);
    reader.Field("IsEnableHeap", buff.IsEnableHeap);
    reader.Field("MaxHeapCount", buff.MaxHeapCount);
    reader.ObjectList("ParameterList", [&buff](SkillAssetReader& item) {
        SkillParameter parameter;
        item.Field("Note", parameter.Note);
        item.Field("Value", parameter.Value);
        item.Field("Grow", parameter.Grow);
        buff.ParameterList.push_back(parameter);
    });
    // Child buffs load while this buff's key is still in progress, which lets LoadBuff notice a
    // chain leading back to it.
    buff.ChildBuffList = BuffList(reader, "ChildBuffList");
    buff.AttributeModifyList = Modifies(reader, "AttributeModifyList");
    ReadStatusBits(reader, "StatusType", buff.StatusType);
    reader.Object("TargetEffect", [&buff](SkillAssetReader& item) { buff.TargetEffect.ReadFields(item); });
    reader.ObjectList("EventDataList", [&buff](SkillAssetReader& item) {
        // Defaults go in before the read: a buff's scripts start with the reason Buff and
        // IsEventTrigger true, where a plain EventData has false, and the JSON may override both.
        auto eventData = std::make_shared<EventData>(ActionExcutionReason::Buff);
        eventData->IsEventTrigger = true;
        ReadEventData(item, *eventData);
        buff.EventDataList.push_back(std::move(eventData));
    });
    // Definition finds only registered names, so this has to come before the expansions are read.
    FrameworkClasses::Register();
    buff.BuffExpandAbilityList = DefinitionList<BuffExpandAbilityConfigBase>(
        reader, "BuffExpandAbilityList", FrameworkClasses::kExpansionKind);
    reader.Field("TypeName", buff.TypeName);
}

void FrameworkAssetReader::ReadProp(SkillAssetReader& reader, PropDataObject& prop) {
    reader.Field("Id", prop.Id);
    reader.Field("Name", prop.Name);
    reader.Field("Icon", prop.Icon);
    reader.Field("Description", prop.Description);
    TemplateField(reader, "BattleModel", prop.BattleModel);
    // Pairs a field name with its member, so a new number needs one more pair here. The members
    // must share one type, because the elements of the list do; pair decays the literals to const
    // char*, so their lengths may differ.
    for (auto [name, value] :
         {std::pair{"SellPrice", &prop.SellPrice}, std::pair{"StrengthGold", &prop.StrengthGold},
          std::pair{"RequireRank", &prop.RequireRank}, std::pair{"UnLockRank", &prop.UnLockRank},
          std::pair{"HP", &prop.HP}, std::pair{"Attack", &prop.Attack}, std::pair{"CritRate", &prop.CritRate},
          std::pair{"CritDamage", &prop.CritDamage}, std::pair{"MoveSpeed", &prop.MoveSpeed},
          std::pair{"CoolDownSpeed", &prop.CoolDownSpeed}, std::pair{"MinAttackRange", &prop.MinAttackRange},
          std::pair{"MaxAttackRange", &prop.MaxAttackRange}})
        reader.Field(name, *value);
    prop.SkillList = SkillList(reader, "SkillList");
    prop.BuffList = BuffList(reader, "BuffList");
}

}  // namespace Vorn::Combat
