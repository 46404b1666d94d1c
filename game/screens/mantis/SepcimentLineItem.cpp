/*
 * Publishes the row's two cell handles by name; the row has no logic, so filling the cells is up
 * to its user.
 */
#include "screens/mantis/SepcimentLineItem.h"

#include "screens/mantis/MantisSpecimenItem.h"

const engine::FieldTable& SepcimentLineItem::Fields() {
    using engine::Field;
    using S = SepcimentLineItem;
    static const engine::FieldTable table = {Field("mMantisSpecimentItem1", &S::mMantisSpecimentItem1),
                                             Field("mMantisSpecimentItem2", &S::mMantisSpecimentItem2)};
    return table;
}
