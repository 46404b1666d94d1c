#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skill_assets/combat/ClassAttribute.h"

namespace Vorn::Combat {

// The closed set of definition classes of one kind (actions, behaviours, AI conditions or buff
// expansions) that data may name by "class": each name makes one class derived from Base and
// carries that class's attribute. A name of another kind is not found here.
template <typename Base>
class DefinitionRegistry {
  public:
    struct Entry {
        std::string className;
        ClassAttribute attribute;
        std::function<std::shared_ptr<Base>()> create;
    };

    template <typename T>
    static void Register(const std::string& className) {
        if (Find(className)) return;
        Table().push_back(Entry{className, T::kAttribute, [] { return std::make_shared<T>(); }});
    }
    static const Entry* Find(std::string_view className) {
        for (const Entry& entry : Table())
            if (entry.className == className) return &entry;
        return nullptr;
    }
    static const Entry* FindByLabel(std::string_view label) {
        for (const Entry* entry : EditorOrder())
            if (entry->attribute.Type == label) return entry;
        return nullptr;
    }
    // The editor's labels: ordered by Order, equal orders in registration order.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const Entry* entry : EditorOrder()) labels.push_back(entry->attribute.Type);
        return labels;
    }
    static std::vector<const Entry*> EditorOrder() {
        std::vector<const Entry*> order;
        for (const Entry& entry : Table()) order.push_back(&entry);
        std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
            return a->attribute.Order < b->attribute.Order;
        });
        return order;
    }

  private:
    static std::vector<Entry>& Table() {
        static std::vector<Entry> table;
        return table;
    }
};

}  // namespace Vorn::Combat
