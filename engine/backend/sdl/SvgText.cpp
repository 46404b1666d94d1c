/*
 * Pulls plain text elements out of an SVG string by scanning for tags instead of building a
 * document tree. Parse reads the root tag first, for the size and the mapping from user units to
 * pixels, then hands each text tag's attributes and characters to ReadItem. The readers below it
 * work on views into the source, and text is copied only when DecodedText builds an item's string.
 * A reader that meets something malformed returns none, which makes ReadItem drop that one
 * element.
 */
#include "engine/backend/sdl/SvgText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Where the tag `open` ("<text") next starts at or after `from` (not "<textPath").
size_t FindTag(std::string_view svg, std::string_view open, size_t from) {
    for (size_t at = svg.find(open, from); at != std::string_view::npos; at = svg.find(open, at + 1)) {
        const size_t next = at + open.size();
        // The character after the name decides the match. A name at the very end of the input also
        // counts; TagEnd then finds no '>' for it.
        if (next == svg.size() || IsSpace(svg[next]) || svg[next] == '>' || svg[next] == '/') return at;
    }
    return std::string_view::npos;
}

// The '>' closing the tag that starts at `at`, skipping quoted values; npos when unterminated.
size_t TagEnd(std::string_view svg, size_t at) {
    // The quote that opened the current value, 0 outside one. Only the same character closes it,
    // so an apostrophe inside a double-quoted value is plain text.
    char quote = 0;
    for (size_t i = at; i < svg.size(); ++i) {
        if (quote) {
            if (svg[i] == quote) quote = 0;
        } else if (svg[i] == '"' || svg[i] == '\'') {
            quote = svg[i];
        } else if (svg[i] == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// name="value" pairs; none when any of them is malformed.
std::optional<Attributes> ReadAttributes(std::string_view s) {
    // The views point into the source, so they are valid only as long as it is.
    Attributes out;
    for (s = Trimmed(s); !s.empty(); s = Trimmed(s)) {
        const size_t eq = s.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = Trimmed(s.substr(0, eq));
        s = Trimmed(s.substr(eq + 1));
        if (name.empty() || s.empty() || (s.front() != '"' && s.front() != '\'')) return std::nullopt;
        // The search starts at 1 to skip the opening quote. For "12" in quotes the closing one is
        // at 3, so the value is the 3 - 1 = 2 characters from 1.
        const size_t close = s.find(s.front(), 1);
        if (close == std::string_view::npos) return std::nullopt;
        out.emplace_back(name, s.substr(1, close - 1));
        s.remove_prefix(close + 1);
    }
    return out;
}

// The first of duplicate attributes wins.
std::optional<std::string_view> Find(const Attributes& attributes, std::string_view name) {
    for (const auto& [key, value] : attributes)
        if (key == name) return value;
    return std::nullopt;
}

// A finite number, optionally in px.
std::optional<float> Number(std::string_view s) {
    s = Trimmed(s);
    // Needs more than two characters, so a bare "px" stays and fails to parse. "12 px" fails too,
    // as the space is left behind.
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be consumed, which refuses "12em" and "50%". An empty string is
    // refused as well; callers pass one for a missing attribute. The finite check is needed
    // because from_chars accepts "inf" and "nan".
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::array<float, 4>> ViewBox(std::string_view s) {
    std::array<float, 4> out{};
    for (float& v : out) {
        while (!s.empty() && (IsSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
        // The run up to the next separator. With fewer than four numbers the run is empty, and
        // Number refuses it.
        size_t end = 0;
        while (end < s.size() && !IsSpace(s[end]) && s[end] != ',') ++end;
        const auto number = Number(s.substr(0, end));
        if (!number) return std::nullopt;
        v = *number;
        s.remove_prefix(end);
    }
    // A fifth value fails the whole box, and so does a size of zero or less, because ReadRoot
    // divides by both sizes.
    if (!Trimmed(s).empty() || out[2] <= 0 || out[3] <= 0) return std::nullopt;
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// #rgb or #rrggbb.
bool ReadColour(std::string_view s, SvgText::Item& item) {
    s = Trimmed(s);
    if (s.empty() || s.front() != '#' || (s.size() != 4 && s.size() != 7)) return false;
    const bool shortForm = s.size() == 4;
    std::array<uint8_t*, 3> channels{&item.r, &item.g, &item.b};
    for (size_t i = 0; i < 3; ++i) {
        // The short form uses each digit twice: #f80 gives 255, 136 and 0. The long form reads the
        // pair at 1 + 2i and 2 + 2i. Channels before a bad digit are already written, so the item
        // must be dropped on false, as ReadItem does.
        const int high = HexDigit(s[1 + (shortForm ? i : 2 * i)]);
        const int low = HexDigit(s[shortForm ? 1 + i : 2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        *channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

// The first byte carries the length mark and the top bits, each later byte six more bits: 0x20AC
// becomes E2 82 AC. It checks nothing, so cp must be a valid code point, as EntityCodePoint
// ensures.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point an entity's name (between '&' and ';') stands for.
std::optional<uint32_t> EntityCodePoint(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 5> kNamed{
        {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
    for (const auto& [key, cp] : kNamed)
        if (name == key) return cp;
    if (name.size() < 2 || name.front() != '#') return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t cp = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
    // Refuses trailing characters, a number too large for 32 bits (an error from from_chars),
    // zero, the surrogates and values past the end of Unicode, none of which AppendUtf8 may be
    // given.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || cp == 0 ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return cp;
}

// Character data with its entities decoded and white space collapsed as SVG shows it; an entity
// that cannot be read stays as written.
std::string DecodedText(std::string_view s) {
    std::string out;
    bool space = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsSpace(s[i])) {
            // White space is only noted here and written before the next character, so leading and
            // trailing runs vanish: "  a \n b " gives "a b". A space written as an entity skips
            // this branch and is kept.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        const size_t semicolon = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
        const auto cp = semicolon != std::string_view::npos
                            ? EntityCodePoint(s.substr(i + 1, semicolon - i - 1))
                            : std::nullopt;
        // Only the '&' itself is written for an unreadable entity; the characters after it go
        // through the loop as ordinary text.
        if (!cp) {
            out += s[i];
            continue;
        }
        AppendUtf8(out, *cp);
        // The loop's increment then steps past the semicolon.
        i = semicolon;
    }
    return out;
}

// The head is what stands between the tag's name and its '>', the content the characters up to the
// closing tag.
std::optional<SvgText::Item> ReadItem(std::string_view head, std::string_view content) {
    const auto attributes = ReadAttributes(head);
    if (!attributes) return std::nullopt;
    const auto number = [&](std::string_view name) { return Number(Find(*attributes, name).value_or("")); };
    const auto x = number("x"), y = number("y"), size = number("font-size");
    if (!x || !y || !size || *size <= 0) return std::nullopt;
    SvgText::Item item{DecodedText(content), *x, *y, *size};
    if (item.text.empty()) return std::nullopt;
    // A missing fill keeps the item's default black, but one that is present and unreadable, such
    // as a colour name, drops the item.
    if (const auto fill = Find(*attributes, "fill"); fill && !ReadColour(*fill, item)) return std::nullopt;
    const std::string_view anchor = Trimmed(Find(*attributes, "text-anchor").value_or(""));
    // Any other value, or none, counts as Start.
    item.anchor = anchor == "middle" ? SvgText::Anchor::Middle
                  : anchor == "end"  ? SvgText::Anchor::End
                                     : SvgText::Anchor::Start;
    item.bold = Trimmed(Find(*attributes, "font-weight").value_or("")) == "bold";
    return item;
}

}  // namespace

SvgText SvgText::Parse(std::string_view svg) {
    SvgText out;
    if (const size_t root = FindTag(svg, "<svg", 0); root != std::string_view::npos) {
        const size_t end = TagEnd(svg, root);
        if (end != std::string_view::npos) out.ReadRoot(svg.substr(root + 4, end - root - 4));
    }
    constexpr std::string_view kOpen = "<text", kClose = "</text";
    for (size_t at = FindTag(svg, kOpen, 0); at != std::string_view::npos; at = FindTag(svg, kOpen, at + 1)) {
        const size_t end = TagEnd(svg, at);
        if (end == std::string_view::npos) break;
        const std::string_view head = svg.substr(at + kOpen.size(), end - at - kOpen.size());
        if (!head.empty() && head.back() == '/') continue;  // an empty element
        // The text must end right after its characters: child elements are not read.
        const size_t close = svg.find('<', end + 1);
        if (close == std::string_view::npos || svg.substr(close, kClose.size()) != kClose) continue;
        if (auto item = ReadItem(head, svg.substr(end + 1, close - end - 1)))
            out.mItems.push_back(std::move(*item));
    }
    return out;
}

// Malformed root attributes leave the defaults: size 0, unit 1 and no offset.
void SvgText::ReadRoot(std::string_view attributes) {
    const auto root = ReadAttributes(attributes);
    if (!root) return;
    // A missing, unreadable or negative size becomes 0, which stands for unknown and lets the
    // viewBox supply it.
    float width = std::max(0.0f, Number(Find(*root, "width").value_or("")).value_or(0));
    float height = std::max(0.0f, Number(Find(*root, "height").value_or("")).value_or(0));
    if (const auto box = ViewBox(Find(*root, "viewBox").value_or(""))) {
        if (width <= 0) width = (*box)[2];
        if (height <= 0) height = (*box)[3];
        // The smaller scale fits the whole box; the offsets centre what is left over and take off
        // the box's origin. Width 200, height 100 and viewBox "10 0 50 50" give unit min(4, 2) =
        // 2, x offset (200 - 100) / 2 - 20 = 30 and y offset 0, so user x 10 lands at pixel 50.
        mUnit = std::min(width / (*box)[2], height / (*box)[3]);
        mOffsetX = (width - (*box)[2] * mUnit) / 2 - (*box)[0] * mUnit;
        mOffsetY = (height - (*box)[3] * mUnit) / 2 - (*box)[1] * mUnit;
    }
    mWidth = width;
    mHeight = height;
}

}  // namespace engine
