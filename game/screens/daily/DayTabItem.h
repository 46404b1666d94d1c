#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/IMessageHandler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
struct Static_Task_t;

// One day tab of the seven-day challenge: locked beyond the challenge day, highlighted when shown,
// with a red dot while one of its tasks waits to be claimed.
class DayTabItem : public engine::Component, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();
    static constexpr const char* kRes = "Dialog/SevenChallenge/Res/";

    // A challenge task's day: the third "_" field of its id divided by 100 (0 when not a number).
    static int GetTaskDay(const std::string& taskID);

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void Init(std::function<void(int)> action);
    void SetChoose(bool isChoose);
    void RefreshRed();
    void ButtonClick(const std::string& name);
    bool IsLocked() const;

    int mDayId = 1;
    engine::Handle<engine::Image> mDayIconImg, mBgImg;
    engine::Handle<engine::GameObject> mLockObj, mRedObj;
    std::function<void(int)> mCallBack;
    std::vector<const Static_Task_t*> mSevenDayTaskDatas;
};
