/*
 * Parses colour text and splits tagged text into runs of one colour. ParseRichText scans for tags,
 * keeps the open colours on a stack whose bottom is the base colour, and hands the plain text
 * between valid tags to Append with the colour on top.
 */
#include "engine/ui/RichText.h"

#include <map>

namespace engine {
namespace {

std::optional<int> HexByte(std::string_view two) {
    int v = 0;
    for (char ch : two) {
        // Each digit shifts the earlier one up four bits, so "80" gives 8 * 16 + 0 = 128.
        v <<= 4;
        if (ch >= '0' && ch <= '9')
            v |= ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v |= ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v |= ch - 'A' + 10;
        else
            return std::nullopt;
    }
    return v;
}

std::optional<Color> NamedColor(std::string_view name) {
    static const std::map<std::string, Color, std::less<>> kNamed = {
        {"aqua", {0, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"green", {0, 0.502f, 0, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"maroon", {0.502f, 0, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},
        {"olive", {0.502f, 0.502f, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"red", {1, 0, 0, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"teal", {0, 0.502f, 0.502f, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 0.922f, 0.016f, 1}}};
    // The transparent comparator lets the map be searched with a string_view directly. The match
    // is case-sensitive, so "Red" is not found.
    auto it = kNamed.find(name);
    if (it == kNamed.end()) return std::nullopt;
    return it->second;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Neighbouring pieces of equal colour join one run, so a tag that repeats the current colour
    // does not split the text.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return NamedColor(text);
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays so for six digits: "#FF8000" becomes about (1, 0.502, 0, 1).
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 < hex.size(); ++i) {
        const std::optional<int> v = HexByte(hex.substr(i * 2, 2));
        if (!v) return std::nullopt;
        channels[i] = static_cast<float>(*v) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    size_t plainStart = 0, i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        std::optional<Color> opened;
        // The base colour is never popped: a surplus closing tag fails this test and stays in the
        // text.
        const bool closes = tag == "/color" && stack.size() > 1;
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            // The length test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            opened = ParseColor(value);
        }
        if (!opened && !closes) {
            // Steps past this '<' only, not to the '>', so in "<<color=red>" the second '<' still
            // opens a tag. plainStart stays, which keeps the skipped characters as text.
            ++i;
            continue;
        }
        Append(runs, text.substr(plainStart, i - plainStart), stack.back());
        // Alpha is scaled by the base alone, not by the enclosing tag, so nested tags do not fade
        // further: a tag alpha of 1 over a base of 0.5 gives 0.5.
        if (opened)
            stack.push_back({opened->r, opened->g, opened->b, opened->a * base.a});
        else
            stack.pop_back();
        i = plainStart = close + 1;
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

}  // namespace engine
