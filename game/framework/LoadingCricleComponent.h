#pragma once
#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "framework/SceneSingleton.h"

// The busy spinner: a full-screen touch blocker that comes up at once, with a turning spinner shown
// after a delay. Calls are not counted: the first call's delay stands and one removal ends it.
class LoadingCricleComponent : public SceneSingleton<LoadingCricleComponent> {
  public:
    static constexpr float kTurnDegrees = 180;
    static constexpr float kTurnTime = 1;
    static constexpr int kTurns = 100;

    static const engine::FieldTable& Fields();
    static LoadingCricleComponent* GetInstance() { return Instance(); }

    void AddLoadingCricle(float delay);
    void RemoveLoadingCricle();
    bool IsBlocking() const;
    bool IsSpinnerShown() const;

    engine::Handle<engine::GameObject> rootNode;
    engine::Handle<engine::Image> cricle;

  private:
    void ShowSpinner();
    engine::GameObject* SpinnerParent() const;

    int64_t mShowTimer = -1;
    engine::TweenPtr mTurn;
};
