#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

// "#RRGGBB", "#RRGGBBAA" or a named colour ("red", "white", ...); none when it is neither.
std::optional<Color> ParseColor(std::string_view text);

// Splits UTF-8 text with colour tags (<color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, nested,
// closed by </color>) into runs; text outside tags takes the base colour. A tag that is not a valid
// colour tag stays in the text as written.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

}  // namespace engine
