#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EnumRange.h"
#include "engine/ui/RichText.h"

namespace engine {

// Where a template's paths resolve: from the root object of the template being instantiated.
struct BindContext {
    GameObject* root = nullptr;
};

// One member a class lets templates set: a field (a value, an object or component by path, or a
// list of them) or a handler that buttons can call with a string.
struct FieldBinder {
    std::string name;
    // Sets the field from its template value; returns an error text, empty when it bound.
    std::function<std::string(Component&, const nlohmann::json&, const BindContext&)> bind;
    // For a handler: calls it on the component.
    std::function<void(Component&, const std::string&)> call;
    bool IsHandler() const { return static_cast<bool>(call); }
};

// A class's bindable members, declared once: `static const engine::FieldTable& Fields()`. A derived
// class lists its base's table first (FieldTable::Extend).
struct FieldTable {
    std::vector<FieldBinder> entries;

    FieldTable(std::initializer_list<FieldBinder> own) : entries(own) {}
    static FieldTable Extend(const FieldTable& base, std::initializer_list<FieldBinder> own) {
        FieldTable t(own);
        t.entries.insert(t.entries.begin(), base.entries.begin(), base.entries.end());
        return t;
    }
    const FieldBinder* Find(const std::string& name) const {
        for (const FieldBinder& e : entries)
            if (e.name == name) return &e;
        return nullptr;
    }
};

namespace field_detail {

template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

std::string ReadTextAlign(TextAlign& out, const nlohmann::json& v);
std::string ReadFloats(float* out, size_t count, const nlohmann::json& v);
// An integer from first to last.
std::string ReadInRange(int64_t& out, const nlohmann::json& v, int64_t first, int64_t last);
GameObject* ResolvePath(const nlohmann::json& v, const BindContext& ctx, std::string& error);

template <typename M>
std::string Read(M& out, const nlohmann::json& v, const BindContext& ctx) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!v.is_boolean()) return "expects true or false";
        out = v.get<bool>();
    } else if constexpr (std::is_same_v<M, TextAlign>) {
        return ReadTextAlign(out, v);
    } else if constexpr (std::is_enum_v<M>) {
        static_assert(HasEnumRange<M>, "an enumeration a template sets declares its engine::EnumRange");
        int64_t value = 0;
        if (std::string error = ReadInRange(value, v, EnumRange<M>::first, EnumRange<M>::last);
            !error.empty())
            return error;
        out = static_cast<M>(value);
    } else if constexpr (std::is_arithmetic_v<M>) {
        if (!v.is_number()) return "expects a number";
        out = v.get<M>();
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!v.is_string()) return "expects a text";
        out = v.get<std::string>();
    } else if constexpr (std::is_same_v<M, Vector2>) {
        return ReadFloats(&out.x, 2, v);
    } else if constexpr (std::is_same_v<M, Vector3>) {
        return ReadFloats(&out.x, 3, v);
    } else if constexpr (std::is_same_v<M, Color>) {
        if (v.is_string()) {
            const auto c = ParseColor(v.get<std::string>());
            if (!c) return "is not a colour";
            out = *c;
            return {};
        }
        return ReadFloats(&out.r, 4, v);
    } else if constexpr (IsHandle<M>::value) {
        using T = typename IsHandle<M>::Target;
        std::string error;
        GameObject* object = ResolvePath(v, ctx, error);
        if (!object) return error;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = Handle<GameObject>(object);
        } else {
            T* component = object->GetComponent<T>();
            if (!component) return "path " + v.get<std::string>() + " has no component of the field's type";
            out = Handle<T>(component);
        }
    } else if constexpr (IsVector<M>::value) {
        if (!v.is_array()) return "expects a list";
        M list(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            if (std::string error = Read(list[i], v[i], ctx); !error.empty())
                return "item " + std::to_string(i) + " " + error;
        out = std::move(list);
    } else {
        static_assert(sizeof(M) == 0, "field type cannot be bound from a template");
    }
    return {};
}

}  // namespace field_detail

// A field: `engine::Field("mPowerTxt", &OneByOneDialog::mPowerTxt)`.
template <typename T, typename M>
FieldBinder Field(std::string name, M T::*member) {
    return {std::move(name),
            [member](Component& c, const nlohmann::json& v, const BindContext& ctx) {
                return field_detail::Read(static_cast<T&>(c).*member, v, ctx);
            },
            nullptr};
}

// A member set through code of its own (a setter): fn returns an error text or empty.
template <typename T>
FieldBinder Setter(std::string name, std::function<std::string(T&, const nlohmann::json&)> fn) {
    return {
        std::move(name),
        [fn](Component& c, const nlohmann::json& v, const BindContext&) { return fn(static_cast<T&>(c), v); },
        nullptr};
}

// A handler buttons can call: `engine::Handler("ButtonEvent", &PopComponent::ButtonEvent)`.
template <typename T>
FieldBinder Handler(std::string name, void (T::*method)(const std::string&)) {
    return {std::move(name), nullptr,
            [method](Component& c, const std::string& arg) { (static_cast<T&>(c).*method)(arg); }};
}

}  // namespace engine
