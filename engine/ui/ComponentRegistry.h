#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/FieldTable.h"

namespace engine {

// Component classes that templates may name, by class name: how to add one to an object, how to
// recognise one, and its bindable fields. The engine's widgets are registered from the start; the
// game registers its classes at start-up: `engine::ComponentRegistry::Register<T>("ClassName")`.
// Registration is configuration, not state: it survives the test harness's resets.
class ComponentRegistry {
  public:
    struct Entry {
        std::string name;
        std::function<Component*(GameObject&)> create;
        std::function<bool(const Component&)> isInstance;
        const FieldTable* fields = nullptr;  // null: nothing bindable
    };

    template <typename T>
    static void Register(const std::string& name) {
        Entry e = MakeEntry<T>(name);
        if constexpr (requires { T::Fields(); }) e.fields = &T::Fields();
        Add(std::move(e));
    }
    // With a table kept elsewhere (the table must outlive the registry).
    template <typename T>
    static void Register(const std::string& name, const FieldTable& fields) {
        Entry e = MakeEntry<T>(name);
        e.fields = &fields;
        Add(std::move(e));
    }

    static const Entry* Find(const std::string& name);
    // The handler of that name declared by a registered class of the component; null when none.
    static const FieldBinder* FindHandler(const Component& component, const std::string& handler);

  private:
    template <typename T>
    static Entry MakeEntry(const std::string& name) {
        Entry e;
        e.name = name;
        e.create = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        e.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return e;
    }
    static void Add(Entry entry);
};

}  // namespace engine
