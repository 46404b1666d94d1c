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

// The objects named by a path of names ("Panel/Sell"), each name found below the one before at any
// depth, the first anywhere below the roots (a root itself included).
std::vector<GameObject*> FindByPath(const std::vector<GameObject*>& roots, const std::string& path) {
    std::vector<GameObject*> found;
    size_t start = 0;
    for (bool first = true;; first = false) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::vector<GameObject*> below;
        for (GameObject* top : first ? roots : found) {
            if (first && top->GetName() == name) below.push_back(top);
            CollectByName(top, name, below);
        }
        found = std::move(below);
        if (slash == std::string::npos || found.empty()) return found;
        start = slash + 1;
    }
}

// The first match that carries a button and is active, so neither a plain object nor a hidden
// button of the same name (a dialog's win and lose groups both holding "GetReward") hides the one
// shown; else the first match with a button; else the first match.
GameObject* FindButton(GameObject* root, const std::string& nameOrPath) {
    std::vector<GameObject*> roots;
    if (root) {
        roots.push_back(root);
    } else {
        World& world = World::Instance();
        for (Scene* scene : {&world.GetActiveScene(), &world.GetKeptScene()})
            for (GameObject* top : scene->GetRootObjects()) roots.push_back(top);
    }
    const std::vector<GameObject*> found = FindByPath(roots, nameOrPath);
    GameObject* firstButton = nullptr;
    for (GameObject* object : found) {
        if (!object->GetComponent<Button>()) continue;
        if (object->IsActiveInHierarchy()) return object;
        if (!firstButton) firstButton = object;
    }
    if (firstButton) return firstButton;
    return found.empty() ? nullptr : found.front();
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

PressAim AimButton(GameObject* root, const std::string& nameOrPath) {
    GameObject* object = FindButton(root, nameOrPath);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return {std::nullopt, "no button " + nameOrPath};
    if (!object->IsActiveInHierarchy()) return {std::nullopt, nameOrPath + " is inactive"};
    if (!button->IsInteractable()) return {std::nullopt, nameOrPath + " is not interactable"};
    RectTransform* rect = RectTransform::Of(object);
    if (!rect) return {std::nullopt, nameOrPath + " has no rectangle"};
    Canvas::ForceUpdateCanvases();
    const Vector2 centre = rect->GetCanvasCenter();
    const GameObject* hit = EventSystem::Instance().Raycast(centre).object;
    if (!hit) return {std::nullopt, nameOrPath + " is not reached by the hit test"};
    if (!IsWithin(hit, object)) return {std::nullopt, nameOrPath + " is covered by " + hit->GetPath()};
    return {centre, {}};
}

void PressAt(Vector2 point) {
    Input::Instance().Push({PointerEvent::Type::Down, point, 0});
    Input::Instance().Push({PointerEvent::Type::Up, point, 0});
}

std::optional<std::string> PressButton(GameObject* root, const std::string& nameOrPath) {
    const PressAim aim = AimButton(root, nameOrPath);
    if (!aim.centre) return aim.reason;
    PressAt(*aim.centre);
    return std::nullopt;
}

}  // namespace engine
