#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

class MantisSpecimenItem;

// A row of the specimen screen's list: two species cells.
class SepcimentLineItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    engine::Handle<MantisSpecimenItem> mMantisSpecimentItem1, mMantisSpecimentItem2;
};
