#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class GameObject;
}
struct Static_Chapter_t;

// One line layout of a route page: slot k carries the point of the page's level whose
// LevelPosition is k + 1. The points are made once, when first wanted.
class LineCtr : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    // Slots of a line layout: a level's LevelPosition names one, from 1.
    static constexpr int kPointSlots = 3;

    void Init(int lindIndex, int chapterID, bool instantisPoint);
    void InstantiatePoints();
    // The main-line levels of the paragraph that starts at starChapterID, in table order.
    static std::vector<const Static_Chapter_t*> GetCurAllPoint(int starChapterID);

    std::string mPointPrefab;  // the point template
    std::vector<engine::Handle<engine::GameObject>> mPointParents;
    int mChapterID = 0;
    bool mIsInstantiate = false;
};
