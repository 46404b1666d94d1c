#pragma once
#include <any>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The main task on the main screen: its text, progress and bar, the completed mark, and a pointing
// hand after a few idle seconds (only on the bare main screen, once the soft hints are open).
class MainQuest : public BaseDialog, public IMessageHandler {
  public:
    static constexpr const char* kHintState = "ClickLoop";
    static constexpr const char* kHintUnlock = "SoftBoot";

    static const engine::FieldTable& Fields();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void ButtonClick(const std::string& param);
    void Init();

    engine::Handle<engine::Text> _QuestDes, _QuestNum;
    engine::Handle<engine::GameObject> _Progress, _Complete;
    engine::Handle<engine::Animator> mGuideAnimator;
    bool mIsContainTask = false;
    float _ProgressX = 0;
    float maxTimeOffset = 3;
    float lasterTime = 0;
    float nowTime = 0;

  private:
    static bool IsTouching();
    bool MayShowHint() const;
    void ShowHint(bool isShow);
};
