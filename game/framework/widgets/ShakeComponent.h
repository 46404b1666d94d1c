#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/IMessageHandler.h"

// Shakes its object (a camera or an interface root) around where it rests, on request or on
// "MSG_SHAKE_SCREEN", and puts it back there when the shake ends.
class ShakeComponent : public engine::Component, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    // A shake already running goes on with its elapsed time.
    void RunShake();

    float shakeTime = 0.3f;
    float shakeAmount = 0.7f;
    bool isHorizontal = true;
    bool isVertical = true;
    bool isAmountLess = false;
    bool mIsRun = false;
    float mRunTime = 0;
    float mShakeAmount = 0;
    engine::Vector3 mPos;
    engine::Vector3 mInitPos;
    float mOffsetAmountLess = 0;

  private:
    void Finish();
};
