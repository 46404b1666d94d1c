#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
}
class ChapterMsgDialog;

// The route panel's drag surface: moves the page container sideways with the finger and tells the
// panel when a drag starts and ends.
class ChapterPageDrag : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    static const engine::FieldTable& Fields();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Handle<ChapterMsgDialog> mDialog;
    engine::Handle<engine::GameObject> mContainer;
};
