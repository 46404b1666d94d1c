#pragma once
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"

// A saved record of the player model lists its fields once, by their saved names:
//
//   template <class Self, class Visit>
//   static void Fields(Self& self, Visit&& visit) { visit("uid", self.uid); ... }
//
// Its stored form is a JSON object of those names. Reading starts from the record as constructed:
// a missing (or null) field keeps its default, an unknown one is ignored, a field of the wrong kind
// fails the whole read. Enumerations are stored as their integer values. A field that is not listed
// (a derived view) is never stored.
template <class T>
concept SavedRecord = requires(T& t, const T& c) {
    T::Fields(t, [](const char*, auto&) {});
    T::Fields(c, [](const char*, const auto&) {});
};

namespace SavedFields {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class Field>
void WriteField(nlohmann::json& j, const char* name, const Field& field) {
    if constexpr (IsOptional<Field>::value) {
        if (field) j[name] = *field;
    } else {
        j[name] = field;
    }
}

template <class Field>
void ReadField(const nlohmann::json& j, const char* name, Field& field) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if constexpr (IsOptional<Field>::value) {
        field = it->template get<typename Field::value_type>();
    } else {
        it->get_to(field);
    }
}

}  // namespace SavedFields

template <SavedRecord T>
void to_json(nlohmann::json& j, const T& record) {
    j = nlohmann::json::object();
    T::Fields(record, [&j](const char* name, const auto& field) { SavedFields::WriteField(j, name, field); });
}

template <SavedRecord T>
void from_json(const nlohmann::json& j, T& record) {
    if (!j.is_object()) throw std::invalid_argument("saved record is not an object");
    T::Fields(record, [&j](const char* name, auto& field) { SavedFields::ReadField(j, name, field); });
}

// An insertion-ordered map is stored as an ordered array of [key, value] pairs, so its order comes
// back as it was and keys need not be texts.
namespace nlohmann {
template <class K, class V, class H, class E>
struct adl_serializer<engine::OrderedMap<K, V, H, E>> {
    static void to_json(json& j, const engine::OrderedMap<K, V, H, E>& map) {
        j = json::array();
        for (const auto& [key, value] : map) j.push_back(json::array({json(key), json(value)}));
    }
    static void from_json(const json& j, engine::OrderedMap<K, V, H, E>& map) {
        map.clear();
        for (const auto& entry : j.get_ref<const json::array_t&>()) {
            if (!entry.is_array() || entry.size() != 2)
                throw std::invalid_argument("map entry is not a pair");
            map.insert_or_assign(entry[0].get<K>(), entry[1].get<V>());
        }
    }
};
}  // namespace nlohmann
