#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vorn::Combat {

// A closed set of framework classes that data and code may name: each name makes one concrete
// class derived from Base. Names not registered make nothing.
template <typename Base>
class TypeRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    template <typename T>
    static void Register(const std::string& name) {
        Table()[name] = [] { return std::make_unique<T>(); };
    }
    static bool Contains(std::string_view name) { return Table().find(name) != Table().end(); }
    static std::unique_ptr<Base> Make(std::string_view name) {
        auto it = Table().find(name);
        if (it == Table().end()) return nullptr;
        return it->second();
    }

  private:
    static std::map<std::string, Factory, std::less<>>& Table() {
        static std::map<std::string, Factory, std::less<>> table;
        return table;
    }
};

}  // namespace Vorn::Combat
