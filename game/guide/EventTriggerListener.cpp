/*
 * Every pointer callback here goes through Raise, which first calls the matching delegate and then
 * lets PassEvent offer the same event data to one more object. PassEvent casts a ray at the
 * pointer position and stops at the first hit that qualifies. Callers get their listener from
 * GetListener, add delegates to it and set enablePass if the event should travel on.
 */
#include "guide/EventTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "guide/GuideManager.h"

using engine::PointerEventData;
using engine::PointerEventType;

namespace {

// Climbs the parent chain, so a child at any depth counts; a null object gives false.
bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->GetParent())
        if (o == root) return true;
    return false;
}

}  // namespace

EventTriggerListener* EventTriggerListener::GetListener(engine::GameObject* go) {
    // Activation has to come before the search, which accepts an active and enabled listener; a
    // disabled one is passed over and a new one added beside it.
    go->SetActive(true);
    for (EventTriggerListener* listener : go->GetComponents<EventTriggerListener>())
        if (listener->IsActiveAndEnabled()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Raise(const UIDelegate& delegate, PointerEventType type, PointerEventData& data) {
    // Delegates run first, so a change they make to enablePass or to the mask flag already counts
    // for the hand-over.
    delegate.Invoke(GetGameObject(), data);
    PassEvent(type, data);
}

// Hands the event to the first object under the pointer other than the one it is over (the target
// itself, or a guide graphic), never back into this forwarder's own object.
void EventTriggerListener::PassEvent(PointerEventType type, PointerEventData& data) {
    // enablePass is tested first, so a listener that keeps its events does not need the manager.
    if (!enablePass || GuideManager::Instance()->mIsMaskTouch) return;
    for (const engine::EventSystem::Hit& hit : engine::EventSystem::Instance().RaycastAll(data.position)) {
        if (hit.object == data.pointerEnter) continue;
        if (IsSelfOrBelow(hit.object, GetGameObject())) continue;
        engine::EventSystem::Execute(hit.object, type, data);
        return;
    }
}

void EventTriggerListener::OnPointerEnter(PointerEventData& data) {
    Raise(onEnter, PointerEventType::Enter, data);
}
void EventTriggerListener::OnPointerExit(PointerEventData& data) {
    Raise(onExit, PointerEventType::Exit, data);
}
void EventTriggerListener::OnPointerDown(PointerEventData& data) {
    Raise(onDown, PointerEventType::Down, data);
}
void EventTriggerListener::OnPointerUp(PointerEventData& data) {
    Raise(onUp, PointerEventType::Up, data);
}
void EventTriggerListener::OnPointerClick(PointerEventData& data) {
    Raise(onClick, PointerEventType::Click, data);
}
void EventTriggerListener::OnBeginDrag(PointerEventData& data) {
    Raise(onBeginDrag, PointerEventType::BeginDrag, data);
}
void EventTriggerListener::OnDrag(PointerEventData& data) {
    Raise(onDrag, PointerEventType::Drag, data);
}
void EventTriggerListener::OnEndDrag(PointerEventData& data) {
    Raise(onEndDrag, PointerEventType::EndDrag, data);
}
void EventTriggerListener::OnDrop(PointerEventData& data) {
    Raise(onDrop, PointerEventType::Drop, data);
}
