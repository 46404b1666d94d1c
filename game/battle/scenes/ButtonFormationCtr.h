#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"

struct MyHeroMantisInfo;
struct MyMantisInfo;

// The red mark of the battle screen's "Formation" button: shown while the saved line-up is not the
// best the player could field (a placed fighter is not among the strongest allowed, or fewer are
// placed than could be). Evaluated once shortly after the scene starts, so the set-up's automatic
// formation has placed its fighters; hidden when the line-up panel closes. It only ever disappears.
class ButtonFormationCtr : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();
    // Seconds after the start at which the mark is evaluated.
    static constexpr float kInitDelay = 0.02f;

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    // The owned mantises (then heroes) the best line-up holds, strongest first (equal powers keep
    // collection order), within the current chapter's cap and the restrictions.
    std::vector<int64_t> GetCanOnBattleMantis();
    std::vector<int64_t> GetCanOnBattle();
    bool IsNormalMantis();
    bool IsHeroMantis();
    void Init();

    std::vector<int> mRestrictionTypes;
    std::vector<MyHeroMantisInfo*> mMyHeroMantisInfo;
    std::vector<MyMantisInfo*> mMyMantisInfo;
    engine::Handle<engine::GameObject> mRemainObj;

  private:
    bool IsRestricted(int value) const;
    // True when a placed fighter of the kind is not in best, or fewer are placed than best holds.
    static bool IsBelowBest(const std::vector<int64_t>& best, bool (*owned)(int64_t));
};
