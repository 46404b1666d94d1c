#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

struct Transform {
    Vector3 localPosition;
    float localRotation = 0;  // degrees about z
    Vector3 localScale{1, 1, 1};
};

// A node of a scene: owned by its scene (roots) or by its parent. The last child draws on top.
class GameObject final : public Object {
  public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) {
        mName = std::move(name);
        ForgetPaths();
    }
    // A label that contact code reads from the other object ("Wall"); templates set it as "tag".
    const std::string& GetTag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    Scene* GetScene() const { return mScene; }

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }
    Vector3 GetWorldPosition() const;
    void SetWorldPosition(Vector3 p);
    Vector3 GetWorldScale() const;
    float GetWorldRotation() const;

    GameObject* GetParent() const { return mParent; }
    // Moves this object under another parent (null: a root of its scene), as the last child.
    void SetParent(GameObject* parent);
    GameObject* CreateChild(std::string name);
    // Children that are not destroyed, in draw order.
    std::vector<GameObject*> GetChildren() const;
    size_t GetChildCount() const;
    GameObject* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Path of names below this object, "a/b/c"; inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    // "Root/a/b" from the scene root down; kept until a name or parent above changes.
    const std::string& GetPath() const;

    bool IsActiveSelf() const { return mActiveSelf; }
    // Kept up to date by SetActive, reparenting and destruction, so the frame's many asks are cheap.
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->mSteps = Component::StepsOf<T>();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : mComponents)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : mComponents)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || IsActiveInHierarchy())
            if (auto* t = GetComponent<T>()) return t;
        for (auto* child : GetChildren())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : GetChildren()) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& RawComponents() const { return mComponents; }
    // Rises whenever a component is added or destroyed, so what was found among the components can
    // be kept until then.
    uint32_t ComponentRevision() const { return mComponentRevision; }
    const std::vector<std::unique_ptr<GameObject>>& RawChildren() const { return mChildren; }

  private:
    friend class World;
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    // Brings every component's Awake/OnEnable/OnDisable up to date with the hierarchy.
    void RefreshLiveState();
    // Recomputes the kept active-in-hierarchy flag here and below, without any callback.
    void UpdateActiveInHierarchy();
    // Drops the kept path here and below.
    void ForgetPaths();
    std::unique_ptr<GameObject> DetachFromOwner();
    void MarkDestroyedTree();

    std::string mName;
    std::string mTag = "Untagged";
    Scene* mScene;
    GameObject* mParent = nullptr;
    Transform mTransform;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    mutable bool mPathKnown = false;
    mutable std::string mPath;
    uint32_t mComponentRevision = 0;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
};

bool Component::IsActiveAndEnabled() const {
    return !IsDestroyed() && mEnabled && mGameObject && mGameObject->IsActiveInHierarchy();
}

}  // namespace engine
