#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

class OccupyItem;

// One row of the occupy-land list: the land sits up on even rows and down on odd ones, so the
// lands zig-zag.
class OccupyMultItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(int chapterLevel, int dataIndex);

    engine::Handle<OccupyItem> mDownOccupyItem;
    engine::Handle<OccupyItem> mUpOccupyItem;
};
