#include "farm/BreedMantisComponent.h"

const engine::FieldTable& BreedMantisComponent::Fields() {
    static const engine::FieldTable table{engine::Field("mCanControll", &BreedMantisComponent::mCanControll)};
    return table;
}
