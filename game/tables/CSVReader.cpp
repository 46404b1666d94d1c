/*
 * Turns the text of a comma-separated table into rows keyed by column name. LoadCSVFile clears the
 * earlier state, strips a byte order mark, splits the text into non-empty lines, takes the column
 * names from the second and hands the lines from the fourth on to ParseRowData. The header must be
 * parsed first, since each row is checked against mCloumn and keyed by mNameStr. Bad content
 * throws TableDataError with the file name and line.
 */
#include "tables/CSVReader.h"

#include <unordered_set>

#include "tables/TableDataError.h"

namespace {

struct Line {
    std::string text;
    int number;
};

// Splits at every CR and every LF and drops empty pieces, keeping each piece's line number (CR LF
// counts as one line end).
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::string current;
    int number = 1;
    int currentNumber = 1;
    // Clears current even after the move, because a moved-from string has no specified content.
    auto flush = [&] {
        if (!current.empty()) lines.push_back({std::move(current), currentNumber});
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            if (current.empty()) currentNumber = number;
            current += c;
            continue;
        }
        flush();
        const bool crBeforeLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (!crBeforeLf) ++number;
    }
    flush();
    return lines;
}

// A line with n commas gives n + 1 cells: "a,,b" gives three with an empty middle one, and a
// trailing comma gives an empty last cell.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return cells;
        start = comma + 1;
    }
}

std::string Counted(size_t count, const std::string& what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed (stray continuation
// byte, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t Utf8SequenceLength(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the second byte, narrower for some leads
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of the text.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace

bool CSVReader::LoadCSVFile(const std::string& text) {
    mDataArr.clear();
    mRowLines.clear();
    mNameStr.clear();
    mCloumn = 0;
    mHeaderLine = 0;
    mHadText = !text.empty();
    if (text.empty()) return false;
    const bool hasBom = text.compare(0, 3, kByteOrderMark) == 0;
    const std::vector<Line> lines = SplitLines(hasBom ? text.substr(3) : text);
    // Leaving here keeps mHeaderLine at 0, which WhyNoRows reports as a missing header.
    if (lines.size() < 2) return true;
    mHeaderLine = lines[1].number;
    ParseColumnName(lines[1].text);
    // Index 2, the third non-empty line, is skipped without being parsed or checked.
    for (size_t i = 3; i < lines.size(); ++i) ParseRowData(lines[i].text, lines[i].number);
    return true;
}

std::string CSVReader::WhyNoRows() const {
    if (!mHadText) return "the file is missing or empty";
    if (mHeaderLine == 0) return "the file has no header line";
    return "the file has no data rows";
}

void CSVReader::ParseColumnName(const std::string& line) {
    mNameStr = SplitCells(line);
    mCloumn = static_cast<int>(mNameStr.size());
    std::unordered_set<std::string> seen;
    for (const std::string& name : mNameStr) {
        // Unnamed columns may repeat; they keep their place in mNameStr so that cell indexes still
        // line up.
        if (name.empty()) continue;
        if (!seen.insert(name).second)
            throw TableDataError(mFileName, mHeaderLine, name, "column named twice");
    }
}

void CSVReader::ParseRowData(const std::string& line, int lineNumber) {
    if (line.find_first_not_of(" \t\f\v") == std::string::npos)
        throw TableDataError(mFileName, lineNumber, "a data line of only white space");
    std::vector<std::string> cells = SplitCells(line);
    if (static_cast<int>(cells.size()) != mCloumn)
        throw TableDataError(
            mFileName, lineNumber,
            Counted(cells.size(), "cell") + " where the header names " + Counted(mCloumn, "column"));
    Row row;
    for (int i = 0; i < mCloumn; ++i) {
        // Skipped before the UTF-8 check, so a comment column may hold any bytes.
        if (mNameStr[i].empty()) continue;
        if (!IsValidUtf8(cells[i]))
            throw TableDataError(mFileName, lineNumber, mNameStr[i], "not valid UTF-8");
        row.emplace(mNameStr[i], std::move(cells[i]));
    }
    // Both lists grow together, so one index serves GetRow and GetRowLine.
    mDataArr.push_back(std::move(row));
    mRowLines.push_back(lineNumber);
}
