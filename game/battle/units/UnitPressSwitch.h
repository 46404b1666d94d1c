#pragma once

// Whether presses on a unit's view may drag the unit. The farm's press handler on a unit template
// is one; the battle scenes switch it off so that battle units cannot be dragged as farm units.
class UnitPressSwitch {
  public:
    virtual ~UnitPressSwitch() = default;

    bool mCanControll = true;
};
