#pragma once
#include <any>
#include <string>

#include "engine/core/Handle.h"
#include "framework/IMessageHandler.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The training-event button of the main screen: shows how many events wait, opens the event dialog
// on a tap, by itself when new events have arrived, and for the next one after an event is dealt with.
class MainEvent : public ClosableDialog, public IMessageHandler {
  public:
    static constexpr float kFirstCheckTime = 0.5f;
    static constexpr float kCheckTime = 1;
    static constexpr float kReopenTime = 0.3f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void ButtonClick(const std::string& parameter);
    // One check: the count, then an automatic open when more events wait than at the last open.
    void Init();
    void OpenEventDialog();

    engine::Handle<engine::Text> mEventNum;
    engine::Handle<engine::GameObject> root;
    // Checks between automatic opens.
    int mAutioOpenEventCD = 120;
    int mEventCD = 1;
    int mOldEventCount = 0;
};
