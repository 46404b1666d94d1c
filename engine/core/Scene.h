#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& GetName() const { return mName; }
    GameObject* CreateObject(std::string name);
    std::vector<GameObject*> GetRootObjects() const;
    // First live root object with that name, or a path from it ("UIRoot/Dialogs").
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;
    std::string mName;
    std::vector<std::unique_ptr<GameObject>> mRoots;
};

}  // namespace engine
