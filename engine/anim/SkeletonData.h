#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A skeleton file: bones (setup pose relative to the parent), slots showing one attachment (a
// sprite key) each, and named animations of key frames. Shared by every skeleton made from it.
//
// {"bones": [{"name": "root"}, {"name": "head", "parent": "root", "x": 0, "y": 40, "rotation": 0,
//             "scaleX": 1, "scaleY": 1}],
//  "slots": [{"name": "head", "bone": "head", "attachment": "Mantis/Head",
//             "attachments": ["Mantis/Head", "Mantis/HeadHurt"]}],
//  "animations": [{"name": "idle", "duration": 1,
//                  "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 0}],
//                                     "rotate": [{"time": 0, "angle": 0}],
//                                     "scale": [{"time": 0, "x": 1, "y": 1}]}},
//                  "attachments": {"head": [{"time": 0.5, "name": "Mantis/HeadHurt"}]}}],
//  "regions": {"Mantis/HeadHurt": {"sprite": "Mantis/Head.png", "x": 0, "y": 4, "rotation": 0,
//                                  "scaleX": 1, "scaleY": 1, "width": 60, "height": 40,
//                                  "pivotX": 0.5, "pivotY": 0.5}}}
//
// A region places an attachment's sprite on its slot's bone (offset, rotation, scale, size in
// skeleton units, the point of the sprite that sits on the offset; no size: the sprite's pixel
// size), so many attachments can share one sprite file. An attachment without a region shows the sprite of its
// own name, centred on the bone, at its pixel size.
// Translation and rotation keys are offsets from the setup pose, scale keys multiply it; values
// between keys are interpolated linearly. An attachment key with a null name hides the slot.
struct BoneData {
    std::string name;
    int parent = -1;
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty: nothing
    std::vector<std::string> attachments;
};

template <typename T>
struct Key {
    float time = 0;
    T value{};
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Key<Vector2>> translate;
    std::vector<Key<float>> rotate;
    std::vector<Key<Vector2>> scale;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<Key<std::string>> keys;
};

struct RegionData {
    std::string sprite;
    Vector2 offset;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};
    Vector2 size;  // zero: the sprite's pixel size
    Vector2 pivot{0.5f, 0.5f};
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
};

class SkeletonData {
  public:
    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& json);
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const AnimationData* FindAnimation(const std::string& name) const;
    // Null for an attachment without a region.
    const RegionData* FindRegion(const std::string& attachment) const;
    // In file order.
    std::vector<std::string> AnimationNames() const;

    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // draw order
    std::vector<AnimationData> animations;
    std::map<std::string, RegionData> regions;  // by attachment name
};

}  // namespace engine
