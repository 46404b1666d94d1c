#include "engine/ui/PressButton.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Every object of that name below node, depth first.
void CollectByName(GameObject* node, const std::string& name, std::vector<GameObject*>& out) {
    for (const auto& child : node->RawChildren()) {
        if (child->IsDestroyed()) continue;
        if (child->GetName() == name) out.push_back(child.get());
        CollectByName(child.get(), name, out);
    }
}

// The first match that carries a button, so a plain object of the same name does not hide the
// button; else the first match.
GameObject* FindButton(GameObject* root, const std::string& nameOrPath) {
    std::vector<GameObject*> roots;
    if (root) {
        roots.push_back(root);
    } else {
        World& world = World::Instance();
        for (Scene* scene : {&world.GetActiveScene(), &world.GetKeptScene()})
            for (GameObject* top : scene->GetRootObjects()) roots.push_back(top);
    }
    std::vector<GameObject*> found;
    for (GameObject* top : roots) {
        if (nameOrPath.find('/') != std::string::npos) {
            if (GameObject* at = top->Find(nameOrPath)) found.push_back(at);
            continue;
        }
        if (top->GetName() == nameOrPath) found.push_back(top);
        CollectByName(top, nameOrPath, found);
    }
    for (GameObject* object : found)
        if (object->GetComponent<Button>()) return object;
    return found.empty() ? nullptr : found.front();
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

std::optional<std::string> PressButton(GameObject* root, const std::string& nameOrPath) {
    GameObject* object = FindButton(root, nameOrPath);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return "no button " + nameOrPath;
    if (!object->IsActiveInHierarchy()) return nameOrPath + " is inactive";
    if (!button->IsInteractable()) return nameOrPath + " is not interactable";
    RectTransform* rect = RectTransform::Of(object);
    if (!rect) return nameOrPath + " has no rectangle";
    Canvas::ForceUpdateCanvases();
    const Vector2 centre = rect->GetCanvasCenter();
    const GameObject* hit = EventSystem::Instance().Raycast(centre).object;
    if (!hit) return nameOrPath + " is not reached by the hit test";
    if (!IsWithin(hit, object)) return nameOrPath + " is covered by " + hit->GetPath();
    Input::Instance().Push({PointerEvent::Type::Down, centre, 0});
    Input::Instance().Push({PointerEvent::Type::Up, centre, 0});
    return std::nullopt;
}

}  // namespace engine
