/*
 * Parses animator controllers from JSON and runs them as state machines. Parsing validates names
 * and lengths up front, so the running animator can follow transitions without checking them
 * again. Callers set parameters, which are all stored as floats, and each step advances the
 * state's time, applies its motion and takes at most one transition. Entering a state starts its
 * skeleton animation, tint and motion. AnimatorOn forwards calls to an object's animator, if it
 * has one.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/JsonMember.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

using nlohmann::json;
using Data = AnimatorControllerData;

// Throws the runtime_error that the asset cache catches and logs. As it never returns, the lookups
// below can end with it instead of a return value.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("animator: " + what);
}
using anim_json::kNoArray;
using anim_json::kNoObject;
using anim_json::Member;

Data::ParameterType ParameterTypeOf(const std::string& text) {
    if (text == "bool") return Data::ParameterType::Bool;
    if (text == "trigger") return Data::ParameterType::Trigger;
    if (text == "float") return Data::ParameterType::Float;
    Fail("unknown parameter type " + text);
}

Data::Mode ModeOf(const std::string& text) {
    if (text == "if") return Data::Mode::If;
    if (text == "ifNot") return Data::Mode::IfNot;
    if (text == "greater") return Data::Mode::Greater;
    if (text == "less") return Data::Mode::Less;
    Fail("unknown condition " + text);
}

// Needs the states and parameters already in data, since it checks names against both. "*" is
// accepted as a source but not as a target.
Data::Transition ReadTransition(const Data& data, const json& j) {
    Data::Transition t{j.at("from").get<std::string>(), j.at("to").get<std::string>()};
    if ((t.from != "*" && !data.FindState(t.from)) || !data.FindState(t.to))
        Fail("transition " + t.from + " -> " + t.to + " names an unknown state");
    for (const json& c : Member(j, "conditions", kNoArray)) {
        // A condition is an array of parameter, mode and optional threshold. Without the third
        // element the threshold is 0, which the if and ifNot modes ignore.
        Data::Condition condition{c.at(0).get<std::string>(), ModeOf(c.at(1).get<std::string>()),
                                  c.size() > 2 ? c.at(2).get<float>() : 0.0f};
        if (!data.parameters.count(condition.parameter)) Fail("unknown parameter " + condition.parameter);
        t.conditions.push_back(condition);
    }
    // The default of 1 has no effect without the key, because the flag then stays false and the
    // time is not checked.
    t.hasExitTime = j.contains("exitTime");
    t.exitTime = j.value("exitTime", 1.0f);
    return t;
}

// Motion counts as present when a key exists, whatever its value: "scale": 1 still makes the state
// write the transform. A missing tint leaves the graphic's colour alone.
void ReadMotion(const json& s, Data::State& state) {
    if (s.contains("move")) {
        const json& m = s.at("move");
        state.move = {m.at(0).get<float>(), m.at(1).get<float>(), m.size() > 2 ? m.at(2).get<float>() : 0.0f};
    }
    state.scaleTo = s.value("scale", 1.0f);
    state.fadeTo = s.value("fade", 1.0f);
    state.hasMotion = s.contains("move") || s.contains("scale") || s.contains("fade");
    if (!s.contains("tint")) return;
    state.tint = ParseColor(s.at("tint").get<std::string>());
    if (!state.tint) Fail("state " + state.name + " has an unknown tint " + s.at("tint").dump());
}

}  // namespace

// Parameters and states are read before transitions, which refer to both. Any failure throws, so a
// caller never receives a half-read controller.
std::shared_ptr<const Data> Data::Parse(const std::string& text) {
    auto data = std::make_shared<Data>();
    try {
        const json j = json::parse(text);
        for (auto& [name, type] : Member(j, "parameters", kNoObject).items())
            data->parameters[name] = ParameterTypeOf(type.get<std::string>());
        for (const json& s : j.at("states")) {
            State state{s.at("name").get<std::string>(), s.value("length", 1.0f), s.value("loop", true),
                        s.value("speed", 1.0f), s.value("skeleton", std::string())};
            // NormalizedTime divides by the length.
            if (state.length <= 0) Fail("state " + state.name + " needs a positive length");
            ReadMotion(s, state);
            data->states.push_back(std::move(state));
        }
        if (data->states.empty()) Fail("no states");
        data->defaultState = j.value("default", data->states.front().name);
        if (!data->FindState(data->defaultState)) Fail("unknown default state " + data->defaultState);
        for (const json& t : Member(j, "transitions", kNoArray))
            data->transitions.push_back(ReadTransition(*data, t));
    } catch (const json::exception& e) {
        // Turns the JSON library's errors into the same runtime_error as the other failures, so
        // callers need to catch one type.
        Fail(e.what());
    }
    return data;
}

// The pointer leads into the states vector, so it is valid only while that data lives and the
// vector is unchanged.
const Data::State* Data::FindState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// ---- animator -------------------------------------------------------------------------------------

Animator::Animator() : Animator(std::make_shared<const Data>()) {}

Animator::Animator(std::shared_ptr<const Data> controller) {
    SetController(std::move(controller));
}

// Starts over: parameters return to 0 and the default state begins at time 0. The controller must
// not be null. An empty one has no default state, so mState becomes null and stepping does
// nothing. The skeleton is left for the first step to start, as the object may not be ready yet.
void Animator::SetController(std::shared_ptr<const Data> controller) {
    mController = std::move(controller);
    mValues.clear();
    for (auto& [name, type] : mController->parameters) mValues[name] = 0;
    mState = mController->FindState(mController->defaultState);
    mTime = 0;
    mSkeletonDriven = false;
}

// The type must match as well as the name, so setting a trigger through SetBool is refused with a
// warning.
bool Animator::Known(const std::string& name, Data::ParameterType type) const {
    const auto it = mController->parameters.find(name);
    if (it != mController->parameters.end() && it->second == type) return true;
    Log::Warning("animator parameter '" + name + "' does not exist");
    return false;
}

// Drops the oldest call once the record exceeds its length, so it cannot grow without bound.
void Animator::Remember(Call call) {
    mRecord.push_back(std::move(call));
    if (mRecord.size() > kRecordLength) mRecord.pop_front();
}

std::vector<std::string> Animator::FiredTriggers() const {
    std::vector<std::string> names;
    for (const Call& c : mRecord)
        if (c.isTrigger) names.push_back(c.name);
    return names;
}

void Animator::SetBool(const std::string& name, bool value) {
    // Recorded before the check, so calls with unknown names also appear in the record.
    Remember({name, false, value});
    if (Known(name, Data::ParameterType::Bool)) mValues[name] = value ? 1.0f : 0.0f;
}

// Reads any parameter type as non-zero or zero; an unknown name gives false without a warning.
bool Animator::GetBool(const std::string& name) const {
    const auto it = mValues.find(name);
    return it != mValues.end() && it->second != 0;
}

void Animator::SetTrigger(const std::string& name) {
    Remember({name, true, true});
    // The trigger stays set across frames until a transition that uses it is taken or ResetTrigger
    // clears it.
    if (Known(name, Data::ParameterType::Trigger)) mValues[name] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Known(name, Data::ParameterType::Trigger)) mValues[name] = 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Known(name, Data::ParameterType::Float)) mValues[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    const auto it = mValues.find(name);
    return it == mValues.end() ? 0.0f : it->second;
}

// An unknown name leaves the current state running. A known one is entered at once, bypassing
// transitions and their conditions, even if it is already current.
void Animator::Play(const std::string& state, float normalizedTime) {
    const Data::State* s = mController->FindState(state);
    if (!s) {
        Log::Warning("animator state '" + state + "' does not exist");
        return;
    }
    Enter(*s, normalizedTime);
}

const std::string& Animator::CurrentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return mState ? mState->name : kNone;
}

// Not wrapped for looping states: 5 s into a 2 s state gives 2.5. An exit time of 2 therefore
// means two full lengths.
float Animator::NormalizedTime() const {
    return mState ? mTime / mState->length : 0.0f;
}

bool Animator::Holds(const Data::Condition& c) const {
    const float v = GetFloat(c.parameter);
    switch (c.mode) {
        case Data::Mode::If:
            return v != 0;
        case Data::Mode::IfNot:
            return v == 0;
        case Data::Mode::Greater:
            return v > c.threshold;
        case Data::Mode::Less:
            return v < c.threshold;
    }
    return false;
}

// Returns the first transition that may be taken now, or null. Needs a current state, which
// StepAnimation checks first.
const Data::Transition* Animator::NextTransition() const {
    // Asked every frame of every animator: the any-state mark "*" is checked by its size and
    // character rather than compared with a C string.
    const auto fromAnyState = [](const Data::Transition& t) {
        return t.from.size() == 1 && t.from[0] == '*';
    };
    // Transitions from any state come first, then the current state's, each in file order.
    for (const bool any : {true, false}) {
        for (const Data::Transition& t : mController->transitions) {
            if (fromAnyState(t) != any || (!any && t.from != mState->name)) continue;
            // Without this, an any-state transition would restart its own target on each frame
            // while its conditions hold.
            if (any && t.to == mState->name) continue;
            if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
            // Starts true, so a transition without conditions fires as soon as its exit time, if
            // any, is reached.
            bool holds = true;
            for (const auto& c : t.conditions) holds = holds && Holds(c);
            if (holds) return &t;
        }
    }
    return nullptr;
}

void Animator::Enter(const Data::State& state, float normalizedTime) {
    mState = &state;
    // Starting at 0.5 in a 2 s state sets the time to 1 s.
    mTime = normalizedTime * state.length;
    // Cleared before the call below, which otherwise would return at once and leave the previous
    // state's animation playing.
    mSkeletonDriven = false;
    DriveSkeleton();
    if (!GetGameObject()) return;
    if (state.tint)
        if (auto* graphic = GetGameObject()->GetComponentInChildren<Graphic>(true))
            graphic->color = *state.tint;
    if (!state.hasMotion) return;
    const Transform& transform = GetGameObject()->GetTransform();
    // Motion is relative to where the object is on entry, so entering a moving state again
    // continues from the place reached so far.
    mMotionStartPos = transform.localPosition;
    mMotionStartScale = transform.localScale;
    ApplyMotion();
}

void Animator::ApplyMotion() {
    if (!mState || !mState->hasMotion || !GetGameObject()) return;
    // Clamping holds the end pose once the length has passed, also in a looping state. At p =
    // 0.25, a move of 4 from x = 2 gives x = 3, a scale target of 2 gives factor 1.25, and a fade
    // target of 0 gives alpha 0.75.
    const float p = std::clamp(NormalizedTime(), 0.0f, 1.0f);
    Transform& transform = GetGameObject()->GetTransform();
    transform.localPosition = mMotionStartPos + mState->move * p;
    transform.localScale = mMotionStartScale * (1 + (mState->scaleTo - 1) * p);
    if (auto* group = GetGameObject()->GetComponentInChildren<CanvasGroup>(true))
        group->alpha = 1 + (mState->fadeTo - 1) * p;
}

// Hands the state's animation to the skeleton once per entry. Without a game object the flag stays
// false, so a later step tries again.
void Animator::DriveSkeleton() {
    if (mSkeletonDriven || !mState || !GetGameObject()) return;
    mSkeletonDriven = true;
    // A state that names no animation leaves the skeleton's current one playing.
    if (mState->skeletonAnimation.empty()) return;
    if (auto* skeleton = GetGameObject()->GetComponent<SkeletonAnimation>())
        skeleton->GetState().SetAnimation(0, mState->skeletonAnimation, mState->loop);
}

void Animator::StepAnimation(float dt) {
    if (!mState) return;
    DriveSkeleton();  // the default state, once the object and its skeleton are there
    // The two speeds multiply: 0.1 s at animator speed 2 and state speed 0.5 advances 0.1 s.
    mTime += dt * speed * mState->speed;
    // Applied before a transition is chosen, so the next state takes its motion start from this
    // frame's pose.
    ApplyMotion();
    const Data::Transition* t = NextTransition();
    if (!t) return;
    // Only triggers used by the chosen transition are cleared; others stay set for a later step.
    for (const auto& c : t->conditions)
        if (mController->parameters.at(c.parameter) == Data::ParameterType::Trigger) mValues[c.parameter] = 0;
    // The target exists because parsing checked it. Time past the exit point is not carried over.
    Enter(*mController->FindState(t->to), 0);
}

// ---- calls on any object --------------------------------------------------------------------------

AnimatorOn::AnimatorOn(GameObject* object) : mAnimator(object ? object->GetComponent<Animator>() : nullptr) {}

// Does nothing when the object was null or has no animator, like the calls below.
void AnimatorOn::Play(const std::string& state) const {
    if (mAnimator) mAnimator->Play(state);
}
void AnimatorOn::SetBool(const std::string& name, bool value) const {
    if (mAnimator) mAnimator->SetBool(name, value);
}
void AnimatorOn::SetTrigger(const std::string& name) const {
    if (mAnimator) mAnimator->SetTrigger(name);
}
void AnimatorOn::SetFloat(const std::string& name, float value) const {
    if (mAnimator) mAnimator->SetFloat(name, value);
}
// A speed of 0 stops the state's time, but transitions are still checked each step.
void AnimatorOn::SetSpeed(float speed) const {
    if (mAnimator) mAnimator->speed = speed;
}
void AnimatorOn::SetEnabled(bool enabled) const {
    if (mAnimator) mAnimator->SetEnabled(enabled);
}

}  // namespace engine
