/*
 * Reads a model's attachment points and animation timings from its template and answers lookups on
 * them. Fields lists one reader per setting; each reader returns an empty string on success or the
 * reason for the failure. The timing getters share FindTime, which first turns the two default
 * kinds into the model's own animations, so callers can ask for a default without knowing which
 * animation it is.
 */
#include "combat_framework/AnimationConfig.h"

#include <string>

#include "combat_framework/AnimationNames.h"
#include "engine/core/GameObject.h"

namespace Vorn::Combat {
namespace {

using nlohmann::json;

// The output is written only after the name parses, so a bad name leaves the earlier value in
// place.
std::string ReadAnimationType(AnimationType& out, const json& v) {
    const auto type = v.is_string() ? ParseAnimationType(v.get<std::string>()) : std::nullopt;
    if (!type) return "expects an animation name";
    out = *type;
    return {};
}

// [{"mViewPointType": "Body", "mGameObject": "Body"}]; a point without its object is an error,
// since an effect attached there would land at the scene's root.
std::string ReadModelPoints(AnimationConfig& config, const json& v, const engine::BindContext& ctx) {
    if (!v.is_array()) return "expects a list";
    // Points from an earlier read are dropped first, so a template's list replaces them and does
    // not add to them. An error midway keeps the points read before it.
    config.mModelPoints.clear();
    for (const json& entry : v) {
        const auto type = entry.contains("mViewPointType") && entry["mViewPointType"].is_string()
                              ? ParseViewPointType(entry["mViewPointType"].get<std::string>())
                              : std::nullopt;
        if (!type) return "expects a point name in mViewPointType";
        // A missing mGameObject becomes an empty string and so fails the same check as an empty
        // name.
        const json path = entry.value("mGameObject", json(""));
        if (!path.is_string() || path.get<std::string>().empty())
            return "point " + entry["mViewPointType"].get<std::string>() + " names no object";
        AnimationConfig::ModelPoint point{*type, {}};
        if (std::string error = engine::field_detail::Read(point.mGameObject, path, ctx); !error.empty())
            return error;
        config.mModelPoints.push_back(point);
    }
    return {};
}

// [{"mAnimationType": "Attack", "mTotalTime": 0.6, "mKeyPointTime": 0.3}]
std::string ReadAnimationTimes(AnimationConfig& config, const json& v) {
    if (!v.is_array()) return "expects a list";
    config.mAnimationTimes.clear();
    for (const json& entry : v) {
        AnimationConfig::AnimationTime time;
        // A missing mAnimationType becomes a JSON null, which is not a string and is therefore
        // reported as an error. The two times are optional and become 0 when left out.
        if (std::string error = ReadAnimationType(time.mAnimationType, entry.value("mAnimationType", json()));
            !error.empty())
            return error;
        time.mTotalTime = entry.value("mTotalTime", 0.0f);
        time.mKeyPointTime = entry.value("mKeyPointTime", 0.0f);
        config.mAnimationTimes.push_back(time);
    }
    return {};
}

// Wraps a reader for AnimationConfig in the form the field table takes for any component. The cast
// is unchecked, so these entries may only be applied to an AnimationConfig.
engine::FieldBinder Binder(
    std::string name,
    std::function<std::string(AnimationConfig&, const json&, const engine::BindContext&)> read) {
    return {std::move(name),
            [read](engine::Component& c, const json& v, const engine::BindContext& ctx) {
                return read(static_cast<AnimationConfig&>(c), v, ctx);
            },
            nullptr};
}

}  // namespace

const engine::FieldTable& AnimationConfig::Fields() {
    // Built once, on the first call, and shared by all instances.
    static const engine::FieldTable fields{
        engine::Field("mModeRadius", &AnimationConfig::mModeRadius),
        Binder("mModelPoints", ReadModelPoints),
        Binder("mDefaultAttack",
               [](AnimationConfig& c, const json& v, const engine::BindContext&) {
                   return ReadAnimationType(c.mDefaultAttack, v);
               }),
        Binder("mDefaultRelease",
               [](AnimationConfig& c, const json& v, const engine::BindContext&) {
                   return ReadAnimationType(c.mDefaultRelease, v);
               }),
        Binder("mAnimationTimes", [](AnimationConfig& c, const json& v,
                                     const engine::BindContext&) { return ReadAnimationTimes(c, v); }),
    };
    return fields;
}

engine::GameObject* AnimationConfig::GetModelPoint(ViewPointType viewPointType) const {
    // The first match decides even when its object is gone: the result is then null, not a later
    // duplicate or this object.
    for (const ModelPoint& point : mModelPoints)
        if (point.mViewPointType == viewPointType) return point.mGameObject.Get();
    return GetGameObject();
}

// Resolves one step only: DefaultAttack becomes mDefaultAttack, Attack unless the template says
// otherwise, and other kinds pass through unchanged.
AnimationType AnimationConfig::ConvertAnimationType(AnimationType animationType) const {
    if (animationType == AnimationType::DefaultRelease) return mDefaultRelease;
    if (animationType == AnimationType::DefaultAttack) return mDefaultAttack;
    return animationType;
}

// With duplicate entries for a type the first wins. The pointer leads into mAnimationTimes, so it
// must not be kept across a change of that list.
const AnimationConfig::AnimationTime* AnimationConfig::FindTime(AnimationType animationType) const {
    const AnimationType type = ConvertAnimationType(animationType);
    for (const AnimationTime& time : mAnimationTimes)
        if (time.mAnimationType == type) return &time;
    return nullptr;
}

float AnimationConfig::GetAnimTotalTime(AnimationType animationType) const {
    const AnimationTime* time = FindTime(animationType);
    // The fallback of 1 covers a missing entry only; an entry without mTotalTime gives 0.
    return time ? time->mTotalTime : 1;
}

float AnimationConfig::GetAnimKeyPointTime(AnimationType animationType) const {
    const AnimationTime* time = FindTime(animationType);
    return time ? time->mKeyPointTime : 0;
}

float AnimationConfig::GetAnimKeyPointLeftTime(AnimationType animationType) const {
    const AnimationTime* time = FindTime(animationType);
    // With a total of 0.6 and a key point at 0.3, 0.3 is left after the hit or release.
    return time ? time->mKeyPointLeftTime() : 0;
}

}  // namespace Vorn::Combat
