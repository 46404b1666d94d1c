#pragma once
#include <any>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"
#include "screens/hud/RedType.h"

namespace engine {
class GameObject;
}

// The red dot of one main-screen button: shown while something behind the button waits for the
// player. It only reads the player model and the tables. The costly kinds are recomputed only
// after a task, goods or handbook change (at most once per check); the cheap ones every check.
class RedTipWidget : public CustomBehaviour, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void CheckRed();

    bool MainTaskIsRed() const;
    bool SevenTaskIsRed() const;
    bool HandBookIsRed() const;
    bool EquipmentUpIsRed() const;
    bool AchievementIsRed() const;
    bool MantisSpecimentIsRed() const;
    bool HangUpIsRed() const;
    bool SignInIsRed() const;
    bool SanXianIsRed() const;
    bool GoOutIsRed() const;
    bool HeroMantisIsRed() const;
    bool MysteriousCocoonIsRed() const;

    // Whether the kind waits for a route rather than being polled.
    static bool IsEventDriven(RedType type);
    static bool IsPolled(RedType type);

    engine::Handle<engine::GameObject> mRedTip;
    RedType mRedType = RedType::None;
    bool mIsRefreshRed = false;
    float mMaxOffLineTime = 0;

  private:
    // The condition of this widget's kind; false for None.
    bool IsRed() const;
    bool OccupyIsRed() const;
    void ShowRed(bool isShow) const;
};
