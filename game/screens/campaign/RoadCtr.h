#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "tables/StaticChapter.h"

class LineCtr;

// One page of the route panel: a paragraph's levels on the line layout its paragraph names.
class RoadCtr : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(const Static_Chapter_t* static_Chapter_T, bool isInstantPoint);
    void RetryInit();

    std::vector<engine::Handle<LineCtr>> mLineCtrs;
    std::optional<Static_Chapter_t> mStatic_Chapter_T1;
    int mLineIndex = 1;

  private:
    LineCtr* ChosenLine() const;
};
