/*
 * Reads skill asset JSON strictly, one reader per object. Each typed read goes through Take, which
 * notes the field name in mTaken; Finish then refuses any key that was not noted, so it must run
 * after all reads. Nested objects get their own reader through Child or ReadConfig, one level
 * deeper, sharing the resource list. ReadConfig picks the template class by its "class" tag and
 * lets the new config read itself. Errors leave through Fail as a SkillAssetError with the dotted
 * path.
 */
#include "skill_assets/SkillAssetReader.h"

#include <algorithm>

#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillConfigBase.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "skill_assets/combat/FrameworkClasses.h"

namespace Vorn::Combat {

namespace {

// Depth of a JSON value, counted only up to the cap (the walk stops there).
int DepthOf(const nlohmann::json& value, int cap) {
    // A plain value counts 0, an empty object or array 1, and [[1]] counts 2. The cap also bounds
    // the recursion itself.
    if (cap <= 0 || !value.is_structured()) return 0;
    int deepest = 0;
    for (const auto& item : value) deepest = std::max(deepest, DepthOf(item, cap - 1));
    return deepest + 1;
}

}  // namespace

// The object is held by reference and must outlive the reader. Depth 16 is still accepted and 17
// throws. Fail may be called here because the file and path are already set by the initializer
// list.
SkillAssetReader::SkillAssetReader(const nlohmann::json& object, std::string file, std::string path,
                                   int depth, ResourceList* resources)
    : mObject(object), mFile(std::move(file)), mPath(std::move(path)), mDepth(depth), mResources(resources) {
    if (mDepth > kMaxDepth) Fail("", "嵌套层数超过 " + std::to_string(kMaxDepth));
    if (!mObject.is_object()) Fail("", "应为对象");
}

// Inside "mBullets[0]", the name "mScale" gives "mBullets[0].mScale". An empty name stands for the
// object itself, as in the constructor's errors.
std::string SkillAssetReader::PathOf(std::string_view name) const {
    if (mPath.empty()) return std::string(name);
    if (name.empty()) return mPath;
    return mPath + "." + std::string(name);
}

void SkillAssetReader::Fail(std::string_view name, const std::string& message) const {
    throw SkillAssetError(mFile, PathOf(name), message);
}

const nlohmann::json* SkillAssetReader::Take(std::string_view name) {
    // The name is noted even when the field is absent, which does no harm, since Finish only looks
    // up keys the object has. Has does not note it, so a field that is merely tested still counts
    // as unknown.
    mTaken.emplace(name);
    auto it = mObject.find(std::string(name));
    return it == mObject.end() ? nullptr : &*it;
}

float SkillAssetReader::Number(std::string_view name, const nlohmann::json& item) const {
    if (!item.is_number()) Fail(name, "应为数值");
    return item.get<float>();
}

void SkillAssetReader::Field(std::string_view name, float& value) {
    if (const nlohmann::json* item = Take(name)) value = Number(name, *item);
}

void SkillAssetReader::Field(std::string_view name, int& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (!item->is_number_integer()) Fail(name, "应为整数");
    // Read wide first, so that 3000000000 is refused instead of being cut down to an int.
    const long long number = item->get<long long>();
    if (number < INT32_MIN || number > INT32_MAX) Fail(name, "整数超出范围");
    value = static_cast<int>(number);
}

void SkillAssetReader::Field(std::string_view name, bool& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (!item->is_boolean()) Fail(name, "应为布尔值");
    value = item->get<bool>();
}

void SkillAssetReader::Field(std::string_view name, std::string& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (!item->is_string()) Fail(name, "应为文本");
    value = item->get<std::string>();
}

void SkillAssetReader::Field(std::string_view name, Range& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (!item->is_array() || item->size() != 2) Fail(name, "应为 [起, 止]");
    // The ends are stored as written. [5, 1] is accepted, and ContainValue is then false for every
    // value. A bad end is reported under the field's name, without its index.
    value = Range(Number(name, (*item)[0]), Number(name, (*item)[1]));
}

void SkillAssetReader::Field(std::string_view name, engine::Vector2& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (!item->is_array() || item->size() != 2) Fail(name, "应为 [x, y]");
    value = {Number(name, (*item)[0]), Number(name, (*item)[1])};
}

void SkillAssetReader::Field(std::string_view name, engine::Vector3& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (!item->is_array() || item->size() != 3) Fail(name, "应为 [x, y, z]");
    value = {Number(name, (*item)[0]), Number(name, (*item)[1]), Number(name, (*item)[2])};
}

void SkillAssetReader::Resource(std::string_view name, std::string& value) {
    Field(name, value);
    // This tests the value after reading, so a non-empty default is listed even when the field is
    // absent.
    if (mResources && !value.empty()) mResources->push_back({PathOf(name), value});
}

void SkillAssetReader::Raw(std::string_view name, nlohmann::json& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    // Raw data is not walked by nested readers, so its depth is measured here. At depth 2, a value
    // 14 levels deep passes and one of 15 is refused. Arrays count as levels here, unlike the
    // lists ObjectList reads.
    if (mDepth + DepthOf(*item, kMaxDepth + 1) > kMaxDepth)
        Fail(name, "嵌套层数超过 " + std::to_string(kMaxDepth));
    value = *item;
}

std::vector<std::string> SkillAssetReader::TextList(std::string_view name) {
    std::vector<std::string> texts;
    const nlohmann::json* item = Take(name);
    if (!item) return texts;
    if (!item->is_array()) Fail(name, "应为列表");
    for (const nlohmann::json& entry : *item) {
        if (!entry.is_string() && !entry.is_null()) Fail(name, "应为资源键列表");
        // Keeping a place for null holds later entries at their index in the asset. These keys are
        // not added to mResources.
        texts.push_back(entry.is_string() ? entry.get<std::string>() : "");
    }
    return texts;
}

void SkillAssetReader::Bits(std::string_view name, int& value,
                            std::initializer_list<std::pair<std::string_view, int>> names) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    if (item->is_number_integer()) {
        // A number is taken as it is, without comparing its bits with names.
        value = item->get<int>();
        return;
    }
    if (!item->is_array()) Fail(name, "应为数值或名称列表");
    int bits = 0;
    for (const nlohmann::json& entry : *item) {
        auto known = std::find_if(names.begin(), names.end(), [&entry](const auto& pair) {
            return entry.is_string() && entry.get<std::string>() == pair.first;
        });
        if (known == names.end()) Fail(name, "未知的枚举值 " + entry.dump());
        // Names for 1 and 4 give 5, a repeated name changes nothing, and an empty list gives 0. An
        // entry that is not a string matches no name and has already thrown.
        bits |= known->second;
    }
    value = bits;
}

SkillAssetReader SkillAssetReader::Child(const nlohmann::json& object, std::string_view name) const {
    return SkillAssetReader(object, mFile, PathOf(name), mDepth + 1, mResources);
}

void SkillAssetReader::Config(std::string_view name, std::unique_ptr<SkillConfigBase>& value) {
    const nlohmann::json* item = Take(name);
    if (!item) return;
    // Null clears the current config, while an absent field keeps it.
    value = item->is_null() ? nullptr : ReadConfig(*item, mFile, PathOf(name), mDepth + 1, mResources);
}

std::unique_ptr<SkillConfigBase> SkillAssetReader::ReadConfig(const nlohmann::json& object,
                                                              const std::string& file,
                                                              const std::string& path, int depth,
                                                              ResourceList* resources) {
    SkillAssetReader reader(object, file, path, depth, resources);
    std::string className;
    reader.Field("class", className);
    // A missing tag leaves className empty and ends here too.
    if (className.empty()) reader.Fail("class", "缺少模板类名");
    const SkillTemplateRegistry::Entry* entry = SkillTemplateRegistry::Find(className);
    if (!entry) {
        // Fail never returns, so entry is not null below this block. A class known to the
        // framework as another kind gets a message naming that kind.
        const std::string kind = FrameworkClasses::KindOf(className);
        if (!kind.empty()) reader.Fail("class", "类 " + className + " 是" + kind + "，此处应为技能模板");
        reader.Fail("class", "未知的模板类 " + className);
    }
    if (!entry->createConfig) reader.Fail("class", "模板类 " + className + " 尚不可用");
    std::unique_ptr<SkillConfigBase> config = entry->createConfig();
    // Finish has to follow ReadFields, or the config's own fields would be reported as unknown. If
    // either throws, the unique_ptr frees the half-read config.
    config->ReadFields(reader);
    reader.Finish();
    return config;
}

void SkillAssetReader::Finish() const {
    // Checks this object's own keys only; nested objects are checked by their own readers.
    for (const auto& [key, item] : mObject.items())
        if (!mTaken.contains(key)) Fail(key, "未知字段");
}

}  // namespace Vorn::Combat
