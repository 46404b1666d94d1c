/*
 * Owns a scene's root objects and looks them up by path, handing out raw pointers without
 * ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : mName(std::move(name)) {}

Scene::~Scene() { mRoots.clear(); }

GameObject* Scene::CreateObject(std::string name) {
    mRoots.push_back(std::make_unique<GameObject>(std::move(name), this));
    return mRoots.back().get();
}

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : mRoots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash, head is the whole path. "UIRoot/Dialogs" splits into "UIRoot" and
    // "Dialogs".
    const std::string_view head = path.substr(0, slash);
    for (auto& r : mRoots) {
        if (r->IsDestroyed() || r->GetName() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        // When the rest is not found here, later roots of the same name are tried.
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
