/*
 * Answers what a tutorial step needs from its table row and its scene objects, and calls the start
 * and end events bound to it.
 */
#include "guide/GuideItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "tables/StaticDataInterface.h"

const Static_Guide_t* GuideItem::mGuideData() {
    // mLooked is kept apart from mData so that a missing row is remembered too and not searched
    // for again.
    if (!mLooked) {
        mData = StaticDataInterface::Guide.GetGuideData(mGuideID);
        mLooked = true;
    }
    return mData;
}

bool GuideItem::HasTargets() const {
    if (!Is_ShowClickImage()) return true;
    if (!mClickImage) return false;
    return mGuideType != GuideType::Draw || (mDrawStart && mDrawEnd);
}

// A binding that cannot be resolved is logged and skipped, and the rest still run. The first live
// component of the named type receives the call.
void GuideItem::Invoke(const std::vector<GuideEventBinding>& events) {
    for (const GuideEventBinding& e : events) {
        engine::GameObject* target = e.target.Get();
        const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(e.component);
        const engine::FieldBinder* method = entry && entry->fields ? entry->fields->Find(e.method) : nullptr;
        if (!target || !method || !method->IsHandler()) {
            Log::Error("引导事件无法调用:" + e.component + "." + e.method);
            continue;
        }
        for (const auto& c : target->RawComponents())
            if (!c->IsDestroyed() && entry->isInstance(*c)) {
                method->call(*c, e.argument);
                break;
            }
    }
}
