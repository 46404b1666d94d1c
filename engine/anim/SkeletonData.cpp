/*
 * Turns skeleton JSON into a SkeletonData whose cross references are already resolved to indices.
 * Parse reads bones first, then slots, regions and animations, because a slot looks up its bone,
 * and an animation looks up bones, slots and the attachments each slot lists. A name that does not
 * resolve stops the load through Fail, so no partly built skeleton reaches the caller. LoadFile
 * adds the path to errors raised by Parse. The Find methods serve both the parser and later
 * lookups by name.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/anim/JsonMember.h"

namespace engine {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("skeleton: " + what);
}
using anim_json::kNoArray;
using anim_json::kNoObject;
using anim_json::Member;

// Reads one key list, with `value` turning each JSON key into its T. A key without a time counts
// as time 0.
template <typename T, typename F>
std::vector<Key<T>> ReadKeys(const json& keys, F value) {
    std::vector<Key<T>> out;
    for (const json& k : keys) out.push_back({k.value("time", 0.0f), value(k)});
    // Keys may stand in any order in the file. The stable sort keeps keys of equal time in file
    // order, so two keys at 0.5 still form the same jump the file describes.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return out;
}

BoneTimeline ReadBoneTimeline(int bone, const json& j) {
    BoneTimeline t{bone};
    // An axis left out of a key takes the neutral value of its channel: 0 for translation, which
    // is added, and 1 for scale, which multiplies. A scale key with only "x": 2 becomes (2, 1).
    const auto xy = [](float fallback) {
        return [fallback](const json& k) { return Vector2{k.value("x", fallback), k.value("y", fallback)}; };
    };
    if (j.contains("translate")) t.translate = ReadKeys<Vector2>(j["translate"], xy(0));
    if (j.contains("rotate"))
        t.rotate = ReadKeys<float>(j["rotate"], [](const json& k) { return k.value("angle", 0.0f); });
    if (j.contains("scale")) t.scale = ReadKeys<Vector2>(j["scale"], xy(1));
    return t;
}

// A missing or null name becomes the empty string, the value that stands for a hidden slot. Null
// needs this explicit test because json's value() uses its default only for an absent key and
// throws on a null one.
std::string AttachmentName(const json& k) {
    const auto it = k.find("name");
    return it == k.end() || it->is_null() ? std::string() : it->get<std::string>();
}

// Needs the bones and slots of `data` to be complete, as it stores indices into both.
AnimationData ReadAnimation(const SkeletonData& data, const json& j) {
    AnimationData a{j.at("name").get<std::string>(), j.value("duration", 0.0f)};
    if (a.duration < 0) Fail("animation " + a.name + " has a negative duration");
    for (auto& [boneName, timeline] : Member(j, "bones", kNoObject).items()) {
        const int bone = data.FindBone(boneName);
        if (bone < 0) Fail("animation " + a.name + " keys unknown bone " + boneName);
        a.bones.push_back(ReadBoneTimeline(bone, timeline));
    }
    for (auto& [slotName, keys] : Member(j, "attachments", kNoObject).items()) {
        const int slot = data.FindSlot(slotName);
        if (slot < 0) Fail("animation " + a.name + " keys unknown slot " + slotName);
        AttachmentTimeline timeline{slot, ReadKeys<std::string>(keys, AttachmentName)};
        // Every shown name must be in the slot's own list, so a misspelt key fails at load time.
        // Empty names pass, since they hide the slot.
        const auto& known = data.slots[static_cast<size_t>(slot)].attachments;
        for (const auto& key : timeline.keys)
            if (!key.value.empty() && std::find(known.begin(), known.end(), key.value) == known.end())
                Fail("animation " + a.name + " shows " + key.value + ", which slot " + slotName +
                     " does not list");
        a.attachments.push_back(std::move(timeline));
    }
    return a;
}

// Only the sprite is required; at() throws without it and Parse reports that. The other defaults
// leave the sprite unmoved, unrotated and unscaled, with its middle on the offset.
RegionData ReadRegion(const json& r) {
    RegionData region;
    region.sprite = r.at("sprite").get<std::string>();
    region.offset = {r.value("x", 0.0f), r.value("y", 0.0f)};
    region.rotation = r.value("rotation", 0.0f);
    region.scale = {r.value("scaleX", 1.0f), r.value("scaleY", 1.0f)};
    region.size = {r.value("width", 0.0f), r.value("height", 0.0f)};
    region.pivot = {r.value("pivotX", 0.5f), r.value("pivotY", 0.5f)};
    return region;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text) {
    auto data = std::make_shared<SkeletonData>();
    try {
        const json j = json::parse(text);
        for (const json& b : j.at("bones")) {
            BoneData bone{b.at("name").get<std::string>()};
            if (b.contains("parent")) {
                // The bone itself is not in the list yet, so it can name neither itself nor a
                // later bone as parent. This gives each parent a smaller index than its children
                // and rules out cycles, so one forward pass can compute world poses.
                bone.parent = data->FindBone(b["parent"].get<std::string>());
                if (bone.parent < 0) Fail("bone " + bone.name + " comes before its parent");
            }
            bone.position = {b.value("x", 0.0f), b.value("y", 0.0f)};
            bone.rotation = b.value("rotation", 0.0f);
            bone.scale = {b.value("scaleX", 1.0f), b.value("scaleY", 1.0f)};
            data->bones.push_back(std::move(bone));
        }
        for (const json& s : Member(j, "slots", kNoArray)) {
            SlotData slot{s.at("name").get<std::string>()};
            slot.bone = data->FindBone(s.at("bone").get<std::string>());
            if (slot.bone < 0) Fail("slot " + slot.name + " names an unknown bone");
            slot.attachment = s.value("attachment", std::string());
            // The setup attachment joins the list if the file left it out there, so animation keys
            // may name it too. A slot with "attachment": "A" and no list ends up with the list
            // {"A"}.
            slot.attachments = s.value("attachments", std::vector<std::string>{});
            if (!slot.attachment.empty() && std::find(slot.attachments.begin(), slot.attachments.end(),
                                                      slot.attachment) == slot.attachments.end())
                slot.attachments.push_back(slot.attachment);
            data->slots.push_back(std::move(slot));
        }
        for (auto& [name, region] : Member(j, "regions", kNoObject).items())
            data->regions[name] = ReadRegion(region);
        // Comes last because ReadAnimation checks against the finished bones and slots.
        for (const json& a : Member(j, "animations", kNoArray))
            data->animations.push_back(ReadAnimation(*data, a));
    } catch (const json::exception& e) {
        // Catches the json library's syntax, type and missing key errors. The std::runtime_error
        // thrown by Fail inside the try block is not a json::exception, so it passes through
        // without a second prefix.
        Fail(e.what());
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot open " + path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Parse knows nothing of the path, so it is put in front here, giving "path: skeleton:
        // reason". The failure to open above names the path itself and stays outside this block.
        return Parse(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// Returns the index or -1. With duplicate names the first one wins, here and in FindSlot and
// FindAnimation.
int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the animations vector, so it holds only while this SkeletonData lives and
// that vector is unchanged.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (const AnimationData& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

const RegionData* SkeletonData::FindRegion(const std::string& attachment) const {
    auto it = regions.find(attachment);
    return it == regions.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const AnimationData& a : animations) names.push_back(a.name);
    return names;
}

}  // namespace engine
