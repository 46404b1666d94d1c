#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Text;
}

// A text that rolls smoothly from the number it shows to a new whole-number target: a roll of 1000
// settles in about a second at speed 1.
class NumberComponent : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Awake() override;
    void Update() override;

    int mNumber() const { return _number; }
    void mNumber(int number);
    // Shows the number at once, without rolling.
    void ForceSetNumber(int number);
    // Recomputes the smoothing time from the target and the shown value.
    void UpdateSpeed();

    int _number = 0;
    float mCurNumber = 0;
    float mSpeed = 1;
    float mTime = 0;
    float mCurSpeed = 0;
    engine::Handle<engine::Text> mText;

  private:
    void ShowCurrent();
};
