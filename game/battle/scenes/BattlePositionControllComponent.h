#pragma once
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

class BattleUnitObjectData;

// The formation drag and tap handler on a unit's view (on the object that carries the hit shape,
// so the press, the drag and the release reach the same object). In formation mode a drag moves
// the unit and the release places, swaps, removes or returns it, saving the line-up at once; in
// fight mode a tap opens the unit information panel; once the battle has ended it does nothing.
class BattlePositionControllComponent : public CustomBehaviour,
                                        public engine::IPointerDownHandler,
                                        public engine::IDragHandler,
                                        public engine::IPointerUpHandler {
  public:
    // At or below this logic y a released unit leaves the line-up (the field's bottom edge).
    static constexpr float kRemoveLineY = -13;

    static const engine::FieldTable& Fields();

    // Taking the press makes this object the pressed one, so the release arrives here.
    void OnPointerDown(engine::PointerEventData& /*data*/) override {}
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // The release rules, on the unit's logic position as it stands.
    void Release();

    bool mCanControll = false;
    // The unit this view shows; a record its manager owns until the battle ends.
    BattleUnitObjectData* mBattleUnitObjectData = nullptr;
    bool mIsFighting = false;

  private:
    void ShowUnitInfo();
    void RemoveFromLineUp();
    // The dragged unit takes the cell (tx, ty) at the world point target; the player unit standing
    // there takes its old one first.
    void MoveTo(engine::Vector3 target, int tx, int ty);
};
