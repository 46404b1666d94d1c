/*
 * Turns the text values of the settings table into numbers and lists on request. Each numeric
 * getter hands a CellParser function and a wording of the expected form to Single or List, and
 * both pass the text through Strict, the one place that rejects malformed input. Nothing is cached
 * here, so a malformed number throws at each read of its key.
 */
#include "tables/StaticConfig.h"

#include <stdexcept>

#include "framework/Utils.h"
#include "tables/CellParser.h"

namespace {

// The wording in kind ends the message: the text "abc" read as an int gives one that closes with
// "abc" is not an integer.
template <class T, class Parse>
T Strict(const std::string& id, const std::string& text, Parse parse, const char* kind) {
    const auto value = parse(text);
    if (!value) throw std::invalid_argument("Config \"" + id + "\": \"" + text + "\" is not " + kind);
    return *value;
}

// Parses the row's text in place: the model's per-second steps read their settings here.
template <class T, class Parse>
T Single(const StaticConfig& config, const std::string& id, Parse parse, const char* kind) {
    // A missing row and an empty Value both give T{}, so a caller cannot tell either from a stored
    // 0.
    const Static_Config_t* row = config.Find(id);
    return !row || row->Value.empty() ? T{} : Strict<T>(id, row->Value, parse, kind);
}

// One malformed piece costs the whole list: "1;x;3" read as integers throws at "x", and the 1
// already parsed is dropped.
template <class T, class Parse>
std::vector<T> List(const StaticConfig& config, const std::string& id, Parse parse, const char* kind) {
    std::vector<T> values;
    for (const std::string& piece : config.GetStringArrayDataById(id))
        values.push_back(Strict<T>(id, piece, parse, kind));
    return values;
}

}  // namespace

std::string StaticConfig::GetDataById(const std::string& id) const {
    const Static_Config_t* row = Find(id);
    return row ? row->Value : std::string();
}

int32_t StaticConfig::GetIntDataById(const std::string& id) const {
    return Single<int32_t>(*this, id, CellParser::Int, "an integer");
}

int64_t StaticConfig::GetLongDataById(const std::string& id) const {
    return Single<int64_t>(*this, id, CellParser::Long, "a 64-bit integer");
}

float StaticConfig::GetFloatDataById(const std::string& id) const {
    return Single<float>(*this, id, CellParser::Float, "a number");
}

std::vector<int32_t> StaticConfig::GetIntArrayDataById(const std::string& id) const {
    return List<int32_t>(*this, id, CellParser::Int, "a list of integers");
}

std::vector<int64_t> StaticConfig::GetLongArrayDataById(const std::string& id) const {
    return List<int64_t>(*this, id, CellParser::Long, "a list of 64-bit integers");
}

std::vector<float> StaticConfig::GetFloatArrayDataById(const std::string& id) const {
    return List<float>(*this, id, CellParser::Float, "a list of numbers");
}

std::vector<std::string> StaticConfig::GetStringArrayDataById(const std::string& id) const {
    // List takes its pieces from here, so the semicolon separates the numeric lists too.
    return Utils::ParseStrings(GetDataById(id), ';');
}
