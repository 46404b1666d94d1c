#pragma once
#include <any>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"

namespace engine {
class GameObject;
}

// The hero area's buttons: back to the farm and the hero list. Both step aside while the hero draw
// is open.
class HeroMantisSceneUICtr : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void ButtonClick(const std::string& param);

    engine::Handle<engine::GameObject> mCloseHideObj, mLieBiaoHideObj;

  private:
    static void LeaveHeroArea();
    void ShowButtons(bool isShow);
};
