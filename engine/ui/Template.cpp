#include "engine/ui/Template.h"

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

// Read templates by key. A battle instantiates thousands of markers from one key, so the lookup is
// a hash rather than a compare of long keys that share their folders.
std::unordered_map<std::string, std::shared_ptr<const json>>& Cache() {
    static auto* cache = [] {
        auto* c = new std::unordered_map<std::string, std::shared_ptr<const json>>();
        RegisterReset([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

std::shared_ptr<const json> Load(const std::string& key, std::string& error) {
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    const std::optional<std::string> file = AssetCatalogue::Instance().PathOf(key);
    if (!file) {
        error = "template " + key + " is not in the asset index";
        return nullptr;
    }
    std::ifstream in(*file);
    auto parsed = std::make_shared<json>(json::parse(in, nullptr, false));
    if (!in || parsed->is_discarded() || !parsed->is_object()) {
        error = "template " + key + " is not a readable JSON object";
        return nullptr;
    }
    Cache()[key] = parsed;
    return parsed;
}

std::string FileStem(const std::string& key) {
    const size_t slash = key.find_last_of('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

// The member of that name of an object node; null when absent (one lookup, where contains and []
// would make two).
const json* Member(const json& node, const char* name) {
    const auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
}

// The root's name: the template's own "name", else the key's file name.
std::string RootName(const json& doc, const std::string& key) {
    if (const auto it = doc.find("name"); it != doc.end()) return it->get<std::string>();
    return FileStem(key);
}

// A component made and waiting for its fields. Its object's path and class name make the context
// of a binding error; they are put together only when one fails.
struct Pending {
    Handle<Component> component;
    const ComponentRegistry::Entry* entry;
    const json* desc;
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
        mDoc = Load(mKey, error);
        if (!mDoc) return nullptr;
        const std::string name = rename ? std::move(*rename) : RootName(*mDoc, mKey);
        GameObject* root =
            parent ? parent->CreateChild(name) : World::Instance().GetActiveScene().CreateObject(name);
        root->SetActive(false);
        mRoot = root;
        BuildNode(*root, *mDoc, true);
        BindAll();
        return root;
    }

    bool RootActive() const { return mDoc->value("active", true); }

  private:
    void Fail(const std::string& text) { mErrors.push_back(mKey + ": " + text); }

    void BuildNode(GameObject& object, const json& node, bool isRoot) {
        Place(object, node);
        if (!isRoot) object.SetActive(node.value("active", true));
        if (const auto it = node.find("components"); it != node.end() && it->is_array())
            for (const json& desc : *it) AddComponent(object, desc);
        if (const auto it = node.find("children"); it != node.end() && it->is_array())
            for (const json& child : *it) BuildChild(object, child);
    }

    void BuildChild(GameObject& parent, const json& child) {
        if (!child.is_object()) return Fail("a child of " + parent.GetPath() + " is not an object");
        if (!child.contains("template")) {
            GameObject* o = parent.CreateChild(child.value("name", "GameObject"));
            return BuildNode(*o, child, false);
        }
        const std::string key = child.value("template", "");
        if (mDepth >= kMaxNesting) return Fail("templates nest too deep at " + key);
        Builder nested(key, mErrors, mDepth + 1);
        std::optional<std::string> rename;
        if (child.contains("name")) rename = child.value("name", "");
        std::string error;
        GameObject* o = nested.Build(&parent, rename, error);
        if (!o) return Fail(parent.GetPath() + ": nested " + error);
        Place(*o, child);
        o->SetActive(child.value("active", nested.RootActive()));
    }

    void Place(GameObject& object, const json& node) {
        if (const auto it = node.find("tag"); it != node.end()) PlaceTag(object, *it);
        if (const auto it = node.find("rect"); it != node.end()) PlaceRect(object, *it);
        if (const auto it = node.find("transform"); it != node.end()) PlaceTransform(object, *it);
    }

    void PlaceTag(GameObject& object, const json& tag) {
        if (!tag.is_string()) return Report(object, "tag", "expects a text");
        object.SetTag(tag.get<std::string>());
    }

    void PlaceRect(GameObject& object, const json& rect) {
        RectTransform* rt = RectTransform::Of(&object);
        if (!rt) rt = object.AddComponent<RectTransform>();
        const BindContext ctx{mRoot};
        const std::pair<const char*, Vector2*> members[] = {{"anchorMin", &rt->anchorMin},
                                                            {"anchorMax", &rt->anchorMax},
                                                            {"pivot", &rt->pivot},
                                                            {"size", &rt->sizeDelta}};
        for (const auto& [name, target] : members)
            if (const json* v = Member(rect, name))
                Report(object, name, field_detail::Read(*target, *v, ctx));
        if (const json* v = Member(rect, "position")) {
            Vector2 p;
            Report(object, "position", field_detail::Read(p, *v, ctx));
            rt->SetAnchoredPosition(p);
        }
    }

    void PlaceTransform(GameObject& object, const json& t) {
        Transform& tr = object.GetTransform();
        const BindContext ctx{mRoot};
        if (const json* v = Member(t, "position"))
            Report(object, "position", field_detail::Read(tr.localPosition, *v, ctx));
        if (const json* v = Member(t, "rotation"))
            Report(object, "rotation", field_detail::Read(tr.localRotation, *v, ctx));
        if (const json* v = Member(t, "scale"))
            Report(object, "scale", field_detail::Read(tr.localScale, *v, ctx));
    }

    void Report(const GameObject& object, const std::string& what, const std::string& error) {
        if (!error.empty()) Fail(object.GetPath() + " " + what + " " + error);
    }

    void AddComponent(GameObject& object, const json& desc) {
        const std::string name = desc.is_object() ? desc.value("class", "") : "";
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(name);
        if (!entry) return Fail(object.GetPath() + ": unknown component class \"" + name + "\"");
        Component* c = entry->create(object);
        mPending.push_back({Handle<Component>(c), entry, &desc});
    }

    void BindAll() {
        const BindContext ctx{mRoot};
        for (const Pending& p : mPending) {
            if (!p.component) continue;
            for (const auto& [field, value] : p.desc->items()) {
                if (field == "class") continue;
                const FieldBinder* binder = p.entry->fields ? p.entry->fields->Find(field) : nullptr;
                if (!binder || binder->IsHandler()) {
                    Fail(p.Where() + ": unknown field " + field);
                    continue;
                }
                if (std::string error = binder->bind(*p.component, value, ctx); !error.empty())
                    Fail(p.Where() + "." + field + ": " + error);
            }
        }
    }

    const std::string& mKey;
    std::vector<std::string>& mErrors;
    int mDepth;
    std::shared_ptr<const json> mDoc;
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
