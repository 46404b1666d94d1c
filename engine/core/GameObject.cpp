/*
 * Implements the object tree: each object owns its children and components, and its parent, or the
 * scene for a root, owns it. World transforms and paths are worked out by walking up through the
 * parents. Changes to the tree or to the active switch first update the cached active flags
 * downwards, then call RefreshLiveState, which compares them with what each component was last
 * told and calls the hooks that are due. Destruction runs the closing hooks and marks the tree,
 * but leaves the objects in their owners' lists.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Turns x and y about the z axis: (1, 0) by 90 degrees gives (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Logs a standard exception from a hook so that the rest of the tree is still torn down.
template <typename F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + ": " + e.what());
    }
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : mName(std::move(name)), mScene(scene) {}

GameObject::~GameObject() {
    // Children go before this object's own components, whatever the order of the fields.
    mChildren.clear();
    mComponents.clear();
}

Vector3 GameObject::GetWorldPosition() const {
    if (!mParent) return mTransform.localPosition;
    // Scale, then rotation, then translation. With the parent at (10, 0), scale 2 and rotation 90,
    // local (3, 0) becomes (6, 0), then (0, 6), and ends at (10, 6).
    const Vector3 s = mParent->GetWorldScale();
    const Vector3 local{mTransform.localPosition.x * s.x, mTransform.localPosition.y * s.y,
                        mTransform.localPosition.z * s.z};
    return mParent->GetWorldPosition() + Rotate(local, mParent->GetWorldRotation());
}

void GameObject::SetWorldPosition(Vector3 p) {
    if (!mParent) {
        mTransform.localPosition = p;
        return;
    }
    // Undoes GetWorldPosition's steps in reverse order. On an axis with zero scale every local
    // value gives the same result, so 0 is stored.
    const Vector3 rel = Rotate(p - mParent->GetWorldPosition(), -mParent->GetWorldRotation());
    const Vector3 s = mParent->GetWorldScale();
    mTransform.localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0,
                                s.z != 0 ? rel.z / s.z : 0};
}

Vector3 GameObject::GetWorldScale() const {
    const Vector3& l = mTransform.localScale;
    if (!mParent) return l;
    const Vector3 p = mParent->GetWorldScale();
    return {l.x * p.x, l.y * p.y, l.z * p.z};
}

float GameObject::GetWorldRotation() const {
    return mTransform.localRotation + (mParent ? mParent->GetWorldRotation() : 0.0f);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    // The owner's list must hold this object, since the search result is used unchecked. The
    // returned pointer is then the sole owner, so the caller has to put it in another list or the
    // object is deleted.
    auto& list = mParent ? mParent->mChildren : mScene->mRoots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    mParent = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == mParent || parent == this) return;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (parent) {
        mParent = parent;
        parent->mChildren.push_back(std::move(self));
    } else {
        mScene->mRoots.push_back(std::move(self));
    }
    // Without a parent the object becomes a root of the scene it is already in. Descendants keep
    // their own scene pointers, so the whole subtree is updated.
    Scene* target = parent ? parent->mScene : mScene;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->mScene = target;
        for (auto& c : o->mChildren) stack.push_back(c.get());
    }
    // Paths and active flags are brought up to date before RefreshLiveState, whose hooks may read
    // them.
    ForgetPaths();
    UpdateActiveInHierarchy();
    RefreshLiveState();
}

GameObject* GameObject::CreateChild(std::string name) {
    mChildren.push_back(std::make_unique<GameObject>(std::move(name), mScene));
    GameObject* child = mChildren.back().get();
    child->mParent = this;
    // Runs after the parent is set, since the flag depends on it. The new child has no components,
    // so there are no hooks to call yet.
    child->UpdateActiveInHierarchy();
    return child;
}

std::vector<GameObject*> GameObject::GetChildren() const {
    std::vector<GameObject*> out;
    out.reserve(mChildren.size());
    // Destroyed children can still be in the list, so they are skipped here and in the count and
    // lookup below.
    for (auto& c : mChildren)
        if (!c->IsDestroyed()) out.push_back(c.get());
    return out;
}

size_t GameObject::GetChildCount() const {
    return std::count_if(mChildren.begin(), mChildren.end(), [](auto& c) { return !c->IsDestroyed(); });
}

GameObject* GameObject::GetChild(size_t index) const {
    for (auto& c : mChildren) {
        if (c->IsDestroyed()) continue;
        // Only living children use up the index, so GetChild(1) with a destroyed first child
        // returns the third in the list.
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    if (!mParent) return 0;
    int i = 0;
    for (auto& c : mParent->mChildren) {
        if (c.get() == this) return i;
        if (!c->IsDestroyed()) ++i;
    }
    return i;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = mParent ? mParent->mChildren : mScene->mRoots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // The position applies to the list without this object: moving A to 1 in A, B, C gives B, A,
    // C. Negative values go to the front and large ones to the end, which SetAsLastSibling relies
    // on.
    const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(1u << 30));
}

// Matches one level of direct children per path part and takes the first of equal names, inactive
// ones included. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (auto& c : node->mChildren)
            if (!c->IsDestroyed() && c->mName == part) {
                next = c.get();
                break;
            }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

const std::string& GameObject::GetPath() const {
    if (mPathKnown) return mPath;
    mPath = mParent ? mParent->GetPath() + "/" + mName : mName;
    mPathKnown = true;
    return mPath;
}

void GameObject::ForgetPaths() {
    // A kept path below implies a kept path here, so an unknown one ends the walk.
    if (!mPathKnown) return;
    mPathKnown = false;
    for (auto& c : mChildren) c->ForgetPaths();
}

void GameObject::UpdateActiveInHierarchy() {
    const bool active = mActiveSelf && !IsDestroyed() && (!mParent || mParent->mActiveInHierarchy);
    // The flags below were computed from this one, so an unchanged flag leaves them right.
    if (active == mActiveInHierarchy) return;
    // Stored before the children are visited, because they read it as their parent's flag.
    mActiveInHierarchy = active;
    if (active)
        for (auto& c : mComponents) World::Instance().MarkRunnable(c.get());
    else if (std::any_of(mComponents.begin(), mComponents.end(), [](auto& c) { return c->mRunnable; }))
        World::Instance().NoteDeactivation();
    for (auto& c : mChildren) c->UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active || IsDestroyed()) return;
    mActiveSelf = active;
    UpdateActiveInHierarchy();
    RefreshLiveState();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->mGameObject = this;
    mComponents.push_back(std::move(c));
    ++mComponentRevision;
    // The owner is set and the world knows the component before RefreshLiveState, which may call
    // Awake and OnEnable at once.
    World::Instance().RegisterComponent(raw);
    RefreshLiveState();
}

void GameObject::RefreshLiveState() {
    if (IsDestroyed()) return;
    const bool active = IsActiveInHierarchy();
    // Hooks may attach components or children and so reallocate these vectors; going by index and
    // reading the size each time keeps the loops valid.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->IsDestroyed()) continue;
        if (active && !c->mAwoken) {
            // Set before the call, because Awake can lead back into this method, by attaching a
            // component for instance, and must not run twice. mLive is set before its hooks for
            // the same reason. Awake does not wait for the component to be enabled.
            c->mAwoken = true;
            c->Awake();
        }
        // Awake may have destroyed the component or the whole object, after which OnEnable must
        // not follow.
        if (c->IsDestroyed() || IsDestroyed()) continue;
        const bool live = active && c->mEnabled;
        if (live == c->mLive) continue;
        c->mLive = live;
        if (live)
            c->OnEnable();
        else
            c->OnDisable();
    }
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (!mChildren[i]->IsDestroyed()) mChildren[i]->RefreshLiveState();
}

// The order is this object's OnDisable calls, then the whole teardown of each child, then this
// object's OnDestroy calls, so a parent's OnDestroy runs after those of its children.
void GameObject::MarkDestroyedTree() {
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->IsDestroyed() || !c->mLive) continue;
        c->mLive = false;
        Guarded("OnDisable", [c] { c->OnDisable(); });
    }
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (!mChildren[i]->IsDestroyed()) mChildren[i]->MarkDestroyedTree();
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->IsDestroyed()) continue;
        // A component that never had Awake gets no OnDestroy, but its routines are stopped and it
        // is marked all the same.
        if (c->mAwoken) Guarded("OnDestroy", [c] { c->OnDestroy(); });
        World::Instance().StopRoutines(c);
        c->MarkDestroyed();
    }
    ++mComponentRevision;
    MarkDestroyed();
    // Comes after the mark, which is what turns the active flag off.
    UpdateActiveInHierarchy();
}

}  // namespace engine
