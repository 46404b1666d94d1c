/*
 * Exposes mRange through a table built once, on first use.
 */
#include "battle/scenes/SceneObjectComponent.h"

const engine::FieldTable& SceneObjectComponent::Fields() {
    static const engine::FieldTable table{engine::Field("mRange", &SceneObjectComponent::mRange)};
    return table;
}
