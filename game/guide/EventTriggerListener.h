#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
}

// The pointer-event forwarder the guide attaches to a step's target: each event calls its delegates
// with the object and the event data; with enablePass the ten pointer events are also handed to
// the first other object under the pointer, so the target's own handler and what lies beneath it
// still react.
class EventTriggerListener : public engine::Component,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IDropHandler {
  public:
    // Any number of callables, called in the order they were added; each is added under an owner
    // key and removed by it.
    class UIDelegate {
      public:
        using Fn = std::function<void(engine::GameObject*, engine::PointerEventData&)>;
        void Add(const void* owner, Fn fn) { mList.emplace_back(owner, std::move(fn)); }
        void Remove(const void* owner) {
            std::erase_if(mList, [owner](const auto& e) { return e.first == owner; });
        }
        bool Empty() const { return mList.empty(); }
        void Invoke(engine::GameObject* go, engine::PointerEventData& data) const {
            const auto list = mList;
            for (const auto& [owner, fn] : list) fn(go, data);
        }

      private:
        std::vector<std::pair<const void*, Fn>> mList;
    };

    // Activates the object and returns its forwarder when it has a live one, else adds one.
    static EventTriggerListener* GetListener(engine::GameObject* go);

    UIDelegate onEnter, onExit, onDown, onUp, onClick, onInitializePotentialDrag, onBeginDrag, onDrag,
        onEndDrag, onDrop, onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel;
    bool enablePass = false;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrop(engine::PointerEventData& data) override;

  private:
    void Raise(const UIDelegate& delegate, engine::PointerEventType type, engine::PointerEventData& data);
    void PassEvent(engine::PointerEventType type, engine::PointerEventData& data);
};
