#include "engine/ui/PressButton.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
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

// What the name or path matches below root, or below every root of the active and the kept scene.
std::vector<GameObject*> FindMatches(GameObject* root, const std::string& nameOrPath) {
    std::vector<GameObject*> roots;
    if (root) {
        roots.push_back(root);
    } else {
        World& world = World::Instance();
        for (Scene* scene : {&world.GetActiveScene(), &world.GetKeptScene()})
            for (GameObject* top : scene->GetRootObjects()) roots.push_back(top);
    }
    return FindByPath(roots, nameOrPath);
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == ancestor) return true;
    return false;
}

// Why none of the buttons of that name can be aimed at: the one a finger would look for (the first
// active one, else the first) is hidden or was not drawn.
std::string NotDrawn(const std::vector<GameObject*>& buttons, const std::string& nameOrPath) {
    const auto active = std::find_if(buttons.begin(), buttons.end(),
                                     [](const GameObject* b) { return b->IsActiveInHierarchy(); });
    if (active == buttons.end()) return nameOrPath + " is inactive";
    return nameOrPath + " (" + (*active)->GetPath() + ") was not drawn in the last frame";
}

std::string Ambiguous(const std::vector<GameObject*>& drawn, const std::string& nameOrPath) {
    std::string names;
    for (const GameObject* b : drawn) names += (names.empty() ? "" : " and ") + b->GetPath();
    return nameOrPath + " is ambiguous: it names " + names;
}

}  // namespace

PressAim AimButton(GameObject* root, const std::string& nameOrPath) {
    std::vector<GameObject*> buttons;
    // A path through nested objects of one name reaches the same button more than once.
    for (GameObject* object : FindMatches(root, nameOrPath))
        if (object->GetComponent<Button>() &&
            std::find(buttons.begin(), buttons.end(), object) == buttons.end())
            buttons.push_back(object);
    if (buttons.empty()) return {std::nullopt, nullptr, "no button " + nameOrPath};
    std::vector<GameObject*> drawn;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(drawn),
                 [](const GameObject* b) { return LastDrawnRect(b).has_value(); });
    if (drawn.empty()) return {std::nullopt, nullptr, NotDrawn(buttons, nameOrPath)};
    if (drawn.size() > 1) return {std::nullopt, nullptr, Ambiguous(drawn, nameOrPath)};
    GameObject* object = drawn.front();
    if (!object->IsActiveInHierarchy()) return {std::nullopt, object, nameOrPath + " is inactive"};
    if (!object->GetComponent<Button>()->IsInteractable())
        return {std::nullopt, object, nameOrPath + " is not interactable"};
    const RectF place = *LastDrawnRect(object);
    const Vector2 point{place.x + place.w * 0.5f, place.y + place.h * 0.5f};
    const GameObject* hit = EventSystem::Instance().Raycast(point).object;
    if (!hit) return {std::nullopt, object, nameOrPath + " is not reached by the hit test"};
    if (!IsWithin(hit, object))
        return {std::nullopt, object, nameOrPath + " is covered by " + hit->GetPath()};
    return {point, object, {}};
}

void PressAt(Vector2 point) {
    Input::Instance().Push({PointerEvent::Type::Down, point, 0});
    Input::Instance().Push({PointerEvent::Type::Up, point, 0});
}

std::optional<std::string> PressButton(GameObject* root, const std::string& nameOrPath) {
    const PressAim aim = AimButton(root, nameOrPath);
    if (!aim.point) return aim.reason;
    PressAt(*aim.point);
    return std::nullopt;
}

}  // namespace engine
