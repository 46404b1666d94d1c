#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationRunner.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// An animator's states and the transitions between them, from code or from JSON:
// {"parameters": {"Run": "bool", "Hit": "trigger", "Speed": "float"}, "default": "Idle",
//  "states": [{"name": "Idle", "length": 1, "loop": true, "skeleton": "idle"}],
//  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [["Speed", "greater", 0.1]]},
//                  {"from": "*", "to": "Hurt", "conditions": [["Hit", "if"]]},
//                  {"from": "Hurt", "to": "Idle", "exitTime": 1}]}
// "from": "*" is any state. A transition with an exit time waits until the state's normalised
// time reaches it. A state may also move its object: "move": [x, y, z] (the local offset reached at
// the state's end, from where the object stood on entry), "scale": s (the factor reached then) and
// "fade": a (the alpha reached then by the first canvas group at or below the object, from 1). A
// state may set a colour on entry: "tint": "#RRGGBB" on the first graphic at or below the object
// (a pooled object replaying another state takes that state's tint, so each state names its own).
struct AnimatorControllerData {
    enum class ParameterType { Bool, Trigger, Float };
    enum class Mode { If, IfNot, Greater, Less };
    struct State {
        std::string name;
        float length = 1;  // seconds at speed 1
        bool loop = true;
        float speed = 1;
        std::string skeletonAnimation;  // played on track 0 of the object's skeleton on entry
        bool hasMotion = false;
        Vector3 move;
        float scaleTo = 1;
        float fadeTo = 1;
        std::optional<Color> tint;
    };
    struct Condition {
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "*": any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
    };

    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<const AnimatorControllerData> Parse(const std::string& json);
    const State* FindState(const std::string& name) const;

    std::map<std::string, ParameterType> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;
};

// Plays one state at a time of its controller, following transitions on its parameters.
class Animator : public AnimatedComponent {
  public:
    // Without a controller (templates) it has no state and does nothing until it gets one.
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorControllerData> controller);
    // Replaces the controller: parameters cleared, its default state entered.
    void SetController(std::shared_ptr<const AnimatorControllerData> controller);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Jumps to a state at a normalised time; an unknown state logs a warning.
    void Play(const std::string& state, float normalizedTime = 0);

    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    // Time in the state over its length: 1 at its first end, growing on while it loops or holds.
    float NormalizedTime() const;

    void StepAnimation(float dt) override;
    Order StepOrder() const override { return Order::Controller; }

    // The latest SetTrigger and SetBool calls, oldest first (names the controller lacks too), so
    // tests can see what code asked of the animator; the oldest calls drop out past kRecordLength.
    struct Call {
        std::string name;
        bool isTrigger = false;
        bool value = true;  // the bool set; true for a trigger
        bool operator==(const Call&) const = default;
    };
    static constexpr size_t kRecordLength = 256;
    const std::deque<Call>& Record() const { return mRecord; }
    // Names of the triggers fired, oldest first.
    std::vector<std::string> FiredTriggers() const;
    void ClearRecord() { mRecord.clear(); }

    float speed = 1;

  private:
    using Data = AnimatorControllerData;
    bool Known(const std::string& name, Data::ParameterType type) const;
    bool Holds(const Data::Condition& c) const;
    const Data::Transition* NextTransition() const;
    void Enter(const Data::State& state, float normalizedTime);
    void DriveSkeleton();
    void ApplyMotion();
    void Remember(Call call);

    std::shared_ptr<const Data> mController;
    std::map<std::string, float> mValues;  // bools and triggers as 0 or 1
    const Data::State* mState = nullptr;
    float mTime = 0;
    bool mSkeletonDriven = false;
    Vector3 mMotionStartPos;
    Vector3 mMotionStartScale;
    std::deque<Call> mRecord;
};

// Animator calls on any object: without an animator they do nothing.
class AnimatorOn {
  public:
    explicit AnimatorOn(GameObject* object);
    bool Exists() const { return static_cast<bool>(mAnimator); }
    void Play(const std::string& state) const;
    void SetBool(const std::string& name, bool value) const;
    void SetTrigger(const std::string& name) const;
    void SetFloat(const std::string& name, float value) const;
    void SetSpeed(float speed) const;
    void SetEnabled(bool enabled) const;

  private:
    Handle<Animator> mAnimator;
};

}  // namespace engine
