#include "engine/ui/Template.h"

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxNesting = 16;

std::string FileStem(const std::string& key) {
    const size_t slash = key.find_last_of('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

// The member of that name of an object node; null when absent.
const json* Member(const json& node, const char* name) {
    const auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
}

// The members a "rect" and a "transform" may set, in the order they are placed.
constexpr const char* kRectMembers[] = {"anchorMin", "anchorMax", "pivot", "size", "position"};
constexpr const char* kTransformMembers[] = {"position", "rotation", "scale"};

// Those of the names that the node (when there is one) has; null for the others.
template <size_t N>
std::array<const json*, N> Members(const json* node, const char* const (&names)[N]) {
    std::array<const json*, N> found{};
    if (node)
        for (size_t i = 0; i < N; ++i) found[i] = Member(*node, names[i]);
    return found;
}

// A member of a component entry with the binder its class declares for it (null: none).
struct FieldPlan {
    const std::string* field;
    const json* value;
    const FieldBinder* binder;
};

// A component entry of a read template. Its class, once found in the registry, is kept: registry
// entries stay where they are (registering a name again replaces the entry in place). So are the
// binders of its members, found again when the entry's table is no longer the one they came from.
struct ComponentPlan {
    const json* desc = nullptr;
    mutable const ComponentRegistry::Entry* entry = nullptr;
    mutable bool fieldsKnown = false;
    mutable const FieldTable* fieldsFrom = nullptr;
    mutable std::vector<FieldPlan> fields;

    std::string ClassName() const { return desc->is_object() ? desc->value("class", "") : ""; }
    const ComponentRegistry::Entry* Entry() const {
        if (!entry) entry = ComponentRegistry::Find(ClassName());
        return entry;
    }
    const std::vector<FieldPlan>& Fields(const ComponentRegistry::Entry& of) const {
        if (fieldsKnown && fieldsFrom == of.fields) return fields;
        fields.clear();
        for (const auto& [field, value] : desc->items()) {
            if (field == "class") continue;
            const FieldBinder* binder = of.fields ? of.fields->Find(field) : nullptr;
            fields.push_back({&field, &value, binder && !binder->IsHandler() ? binder : nullptr});
        }
        fieldsKnown = true;
        fieldsFrom = of.fields;
        return fields;
    }
};

// One node of a read template with its members looked up once: a battle builds thousands of
// instances of one template, and every lookup by member name compares texts. The values are still
// read (and fail) per instance, as the instance is built.
struct NodePlan {
    const json* node = nullptr;
    const json* name = nullptr;
    const json* active = nullptr;
    const json* tag = nullptr;
    const json* rect = nullptr;
    const json* transform = nullptr;
    const json* templateKey = nullptr;  // a child that is another template's instance
    std::array<const json*, std::size(kRectMembers)> rectMembers{};
    std::array<const json*, std::size(kTransformMembers)> transformMembers{};
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;

    // The root's own "template" member means nothing; a nested instance's entry has no components
    // or children of its own.
    static NodePlan Of(const json& node, bool isRoot) {
        NodePlan plan;
        plan.node = &node;
        if (!node.is_object()) return plan;
        plan.name = Member(node, "name");
        plan.active = Member(node, "active");
        plan.tag = Member(node, "tag");
        plan.rect = Member(node, "rect");
        plan.transform = Member(node, "transform");
        plan.rectMembers = Members(plan.rect, kRectMembers);
        plan.transformMembers = Members(plan.transform, kTransformMembers);
        if (!isRoot) plan.templateKey = Member(node, "template");
        if (plan.templateKey) return plan;
        if (const json* list = Member(node, "components"); list && list->is_array())
            for (const json& desc : *list) plan.components.push_back({&desc});
        if (const json* list = Member(node, "children"); list && list->is_array())
            for (const json& child : *list) plan.children.push_back(Of(child, false));
        return plan;
    }
    bool Active() const { return active ? active->get<bool>() : true; }
};

// A read template: its document, the plan of its root, and its key's file name (the root's name
// when the template names none).
struct TemplatePlan {
    json doc;
    NodePlan root;
    std::string stem;
    std::string RootName() const { return root.name ? root.name->get<std::string>() : stem; }
};

// Read templates by key.
std::unordered_map<std::string, std::shared_ptr<const TemplatePlan>>& Cache() {
    static auto* cache = [] {
        auto* c = new std::unordered_map<std::string, std::shared_ptr<const TemplatePlan>>();
        RegisterReset([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

std::shared_ptr<const TemplatePlan> Load(const std::string& key, std::string& error) {
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    const std::optional<std::string> file = AssetCatalogue::Instance().PathOf(key);
    if (!file) {
        error = "template " + key + " is not in the asset index";
        return nullptr;
    }
    std::ifstream in(*file);
    auto plan = std::make_shared<TemplatePlan>();
    plan->doc = json::parse(in, nullptr, false);
    if (!in || plan->doc.is_discarded() || !plan->doc.is_object()) {
        error = "template " + key + " is not a readable JSON object";
        return nullptr;
    }
    plan->root = NodePlan::Of(plan->doc, true);
    plan->stem = FileStem(key);
    Cache()[key] = plan;
    return plan;
}

// A component made and waiting for its fields. Its object's path and class name make the context
// of a binding error; they are put together only when one fails.
// Nothing is freed while a template is built, so the component stays where it is.
struct Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const ComponentPlan* plan;
    std::string Where() const { return component->GetGameObject()->GetPath() + " " + entry->name; }
};

// One template being built: its key, root and the field bindings left for after the tree exists.
class Builder {
  public:
    // The key must outlive the builder.
    Builder(const std::string& key, std::vector<std::string>& errors, int depth)
        : mKey(key), mErrors(errors), mDepth(depth) {}

    // Null, with the reason in error, when the template cannot be read.
    GameObject* Build(GameObject* parent, std::optional<std::string> rename, std::string& error) {
        mPlan = Load(mKey, error);
        if (!mPlan) return nullptr;
        std::string name = rename ? std::move(*rename) : mPlan->RootName();
        GameObject* root = parent ? parent->CreateChild(std::move(name))
                                  : World::Instance().GetActiveScene().CreateObject(std::move(name));
        root->SetActive(false);
        mRoot = root;
        BuildNode(*root, mPlan->root, true);
        BindAll();
        return root;
    }

    bool RootActive() const { return mPlan->root.Active(); }

  private:
    void Fail(const std::string& text) { mErrors.push_back(mKey + ": " + text); }

    void BuildNode(GameObject& object, const NodePlan& node, bool isRoot) {
        Place(object, node);
        if (!isRoot) object.SetActive(node.Active());
        for (const ComponentPlan& component : node.components) AddComponent(object, component);
        for (const NodePlan& child : node.children) BuildChild(object, child);
    }

    void BuildChild(GameObject& parent, const NodePlan& child) {
        if (!child.node->is_object()) return Fail("a child of " + parent.GetPath() + " is not an object");
        if (!child.templateKey) {
            GameObject* o = parent.CreateChild(child.name ? child.name->get<std::string>() : "GameObject");
            return BuildNode(*o, child, false);
        }
        const std::string key = child.templateKey->get<std::string>();
        if (mDepth >= kMaxNesting) return Fail("templates nest too deep at " + key);
        Builder nested(key, mErrors, mDepth + 1);
        std::optional<std::string> rename;
        if (child.name) rename = child.name->get<std::string>();
        std::string error;
        GameObject* o = nested.Build(&parent, rename, error);
        if (!o) return Fail(parent.GetPath() + ": nested " + error);
        Place(*o, child);
        const bool rootActive = nested.RootActive();
        o->SetActive(child.active ? child.active->get<bool>() : rootActive);
    }

    void Place(GameObject& object, const NodePlan& node) {
        if (node.tag) PlaceTag(object, *node.tag);
        if (node.rect) PlaceRect(object, node.rectMembers);
        if (node.transform) PlaceTransform(object, node.transformMembers);
    }

    void PlaceTag(GameObject& object, const json& tag) {
        if (!tag.is_string()) return Report(object, "tag", "expects a text");
        object.SetTag(tag.get<std::string>());
    }

    void PlaceRect(GameObject& object, const std::array<const json*, std::size(kRectMembers)>& members) {
        RectTransform* rt = RectTransform::Of(&object);
        if (!rt) rt = object.AddComponent<RectTransform>();
        const BindContext ctx{mRoot};
        Vector2* const targets[] = {&rt->anchorMin, &rt->anchorMax, &rt->pivot, &rt->sizeDelta};
        for (size_t i = 0; i < std::size(targets); ++i)
            if (const json* v = members[i])
                Report(object, kRectMembers[i], field_detail::Read(*targets[i], *v, ctx));
        if (const json* v = members[4]) {
            Vector2 p;
            Report(object, kRectMembers[4], field_detail::Read(p, *v, ctx));
            rt->SetAnchoredPosition(p);
        }
    }

    void PlaceTransform(GameObject& object,
                        const std::array<const json*, std::size(kTransformMembers)>& members) {
        Transform& tr = object.GetTransform();
        const BindContext ctx{mRoot};
        if (const json* v = members[0])
            Report(object, kTransformMembers[0], field_detail::Read(tr.localPosition, *v, ctx));
        if (const json* v = members[1])
            Report(object, kTransformMembers[1], field_detail::Read(tr.localRotation, *v, ctx));
        if (const json* v = members[2])
            Report(object, kTransformMembers[2], field_detail::Read(tr.localScale, *v, ctx));
    }

    // Puts the error text together only when there is an error.
    void Report(const GameObject& object, const char* what, const std::string& error) {
        if (!error.empty()) Fail(object.GetPath() + " " + what + " " + error);
    }

    void AddComponent(GameObject& object, const ComponentPlan& component) {
        const ComponentRegistry::Entry* entry = component.Entry();
        if (!entry)
            return Fail(object.GetPath() + ": unknown component class \"" + component.ClassName() + "\"");
        Component* c = entry->create(object);
        mPending.push_back({c, entry, &component});
    }

    void BindAll() {
        const BindContext ctx{mRoot};
        for (const Pending& p : mPending) {
            if (p.component->IsDestroyed()) continue;
            for (const FieldPlan& f : p.plan->Fields(*p.entry)) {
                if (!f.binder) {
                    Fail(p.Where() + ": unknown field " + *f.field);
                    continue;
                }
                if (std::string error = f.binder->bind(*p.component, *f.value, ctx); !error.empty())
                    Fail(p.Where() + "." + *f.field + ": " + error);
            }
        }
    }

    const std::string& mKey;
    std::vector<std::string>& mErrors;
    int mDepth;
    std::shared_ptr<const TemplatePlan> mPlan;
    GameObject* mRoot = nullptr;
    std::vector<Pending> mPending;
};

}  // namespace

Template::Result Template::Instantiate(const std::string& key, GameObject* parent, bool activate) {
    Result result;
    Builder builder(key, result.errors, 0);
    std::string error;
    result.root = builder.Build(parent, std::nullopt, error);
    if (!result.root) result.errors.push_back(key + ": " + error);
    for (const std::string& e : result.errors) Log::Error(e);
    if (result.root && activate) result.root->SetActive(builder.RootActive());
    return result;
}

std::vector<std::string> Template::Lint() {
    std::vector<std::string> errors;
    for (const auto& [key, entry] : AssetCatalogue::Instance().Entries()) {
        if (!key.ends_with(".prefab")) continue;
        Result r = Instantiate(key, nullptr, false);
        errors.insert(errors.end(), r.errors.begin(), r.errors.end());
        World::Instance().Destroy(r.root);
    }
    return errors;
}

}  // namespace engine
