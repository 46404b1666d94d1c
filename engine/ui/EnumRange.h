#pragma once
#include <cstdint>

namespace engine {

// The values an enumeration's members run over, lowest to highest, for the template binder. Every
// enumeration a template can set declares it beside its own declaration:
//   template <> struct engine::EnumRange<GuideShape> : engine::EnumBounds<GuideShape::Circle,
//   GuideShape::Rect> {};
// so a template's integer outside it is a binding error instead of a value no member has, which
// code indexing a table by the member would read past.
template <typename E>
struct EnumRange;

template <auto First, auto Last>
struct EnumBounds {
    static constexpr int64_t first = static_cast<int64_t>(First);
    static constexpr int64_t last = static_cast<int64_t>(Last);
    static_assert(first <= last, "an enumeration's range runs from its lowest member to its highest");
};

template <typename E>
concept HasEnumRange = requires {
    EnumRange<E>::first;
    EnumRange<E>::last;
};

}  // namespace engine
