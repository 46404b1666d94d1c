#pragma once
#include <any>
#include <functional>

#include "battle/units/ExecutionParameters.h"

class BattleUnitObjectData;

// One running action of a unit: a skill use, a base attack, a farm action. It is stepped once per
// frame with the scaled frame time and ends by setting its finished flag; a finished execution
// ignores its steps. Skill uses derive from BattleSkillExecution.
class BattleExecution {
  public:
    virtual ~BattleExecution() = default;

    // Set-up hook.
    virtual void Init() {}
    virtual void StartExecution();
    // Sets the finished flag, then calls the finish callback when one is set.
    virtual void FinishExecution();
    // Sets the finished flag only: no callback, none of a subclass's finishing effects.
    virtual void BreakExecution() { mIsFinish = true; }
    virtual void BattleUpdate(float /*time*/) {}

    bool IsFinish() const { return mIsFinish; }
    void IsFinish(bool finish) { mIsFinish = finish; }
    BattleUnitObjectData* Creater() const { return mCreater; }
    void Creater(BattleUnitObjectData* creater) { mCreater = creater; }
    const std::function<void()>& FinishExecutionCallback() const { return mFinishExecutionCallback; }
    void FinishExecutionCallback(std::function<void()> callback) {
        mFinishExecutionCallback = std::move(callback);
    }
    const ExecutionParameters& GetParameter() const { return parameters; }
    void SetParameter(ExecutionParameters dictionary) { parameters = std::move(dictionary); }
    // The value stored under the key; null when the key is absent.
    const std::any* GetParameter(const std::string& key) const;
    // The value under the key when it holds a T; null otherwise.
    template <typename T>
    const T* GetParameterAs(const std::string& key) const {
        const std::any* value = GetParameter(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }

    bool mIsFinish = false;
    // The unit that performs the action (every executing creator is a fighting unit or a farm
    // creature derived from one). Records outlive the battle's lists, so the link stays valid.
    BattleUnitObjectData* mCreater = nullptr;
    // Start parameters; an empty dictionary stands for an absent one.
    ExecutionParameters parameters;
    std::function<void()> mFinishExecutionCallback;
};
