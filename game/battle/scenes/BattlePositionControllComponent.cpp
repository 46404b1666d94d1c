#include "battle/scenes/BattlePositionControllComponent.h"

const engine::FieldTable& BattlePositionControllComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mIsFighting", &BattlePositionControllComponent::mIsFighting)};
    return table;
}
