#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Shows or hides an object, or the object of a component; nothing when the handle reads empty.
inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get())
        if (engine::GameObject* o = c->GetGameObject()) o->SetActive(shown);
}
