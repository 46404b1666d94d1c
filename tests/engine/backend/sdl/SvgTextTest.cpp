/*
 * Checks how text elements are read out of an SVG document and how its view box maps onto its
 * size. Each case parses a small document; the texts found are flattened to strings, so one
 * comparison covers content, position, size, anchor, colour and weight. Malformed elements are
 * paired with a good one, which shows that a bad element is dropped alone. A second table checks
 * the size, scale and offsets taken from the root element.
 */
#include "engine/backend/sdl/SvgText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::SvgText;

// One text as "text|x,y|size|anchor|r,g,b|bold" for readable failures.
std::vector<std::string> SvgTextDescribed(const SvgText& document) {
    std::vector<std::string> out;
    for (const SvgText::Item& item : document.Items()) {
        std::ostringstream s;
        // The colour channels are converted to int so that they print as numbers even if their
        // type is a character type.
        s << item.text << "|" << item.x << "," << item.y << "|" << item.fontSize << "|"
          << (item.anchor == SvgText::Anchor::Middle ? "middle"
              : item.anchor == SvgText::Anchor::End  ? "end"
                                                     : "start")
          << "|" << int{item.r} << "," << int{item.g} << "," << int{item.b} << "|"
          << (item.bold ? "bold" : "");
        out.push_back(s.str());
    }
    return out;
}

struct SvgTextCase {
    const char* what;
    std::string body;  // inside a 40x30 document
    std::vector<std::string> expected;
};

// Follows every bad element so that each case also shows the reading goes on after it.
const std::string kSvgTextGood = R"(<text x="0" y="0" font-size="1">ok</text>)";
// The closing bar has nothing after it because the text is not bold.
const std::string kSvgTextGoodRead = "ok|0,0|1|start|0,0,0|";

TEST(SvgText, ReadsTheTextsOfADocument) {
    // Colours are read as hex pairs, so #8B5A00 gives 139, 90, 0, and a short colour doubles each
    // digit: #0f8 is 00, ff, 88, or 0, 255, 136. White space is trimmed at the ends and each run
    // inside becomes one space, while &#x87B3; and &#34; turn into the characters they number. An
    // unknown anchor falls back to start, but an unreadable colour drops the text. In the last
    // three cases the good text comes first, since an unclosed element or quote can swallow what
    // follows it.
    const std::vector<SvgTextCase> cases = {
        {"quality label",
         R"(<rect width="40" height="30" fill="#2f80ed"/>)"
         R"(<text x="20" y="21" font-size="16" text-anchor="middle" fill="#ffffff">SR</text>)",
         {"SR|20,21|16|middle|255,255,255|"}},
        {"bold, px, font family, end anchor",
         R"(<text x="32.5" y="43" font-size="30px" text-anchor="end" fill="#8B5A00" font-family="sans-serif")"
         R"( font-weight="bold">$</text>)",
         {"$|32.5,43|30|end|139,90,0|bold"}},
        {"Chinese, entities, white space, defaults",
         "<text x='1' y='2' font-size='3'>\n  雕像 &amp; &lt;N&gt;\t&#x87B3;&#34;\n  x  </text>",
         {"雕像 & <N> 螳\" x|1,2|3|start|0,0,0|"}},
        {"short colour, unknown anchor",
         R"(<text x="1" y="2" font-size="3" fill="#0f8" text-anchor="left">a</text>)",
         {"a|1,2|3|start|0,255,136|"}},
        {"unreadable entities stay as written",
         R"(<text x="1" y="2" font-size="3">&nbsp;&#0;&#xZZ; & b</text>)",
         {"&nbsp;&#0;&#xZZ; & b|1,2|3|start|0,0,0|"}},
        {"several texts",
         R"(<text x="1" y="2" font-size="3">a</text><g><text x="4" y="5" font-size="6">b</text></g>)",
         {"a|1,2|3|start|0,0,0|", "b|4,5|6|start|0,0,0|"}},
        {"missing position", R"(<text y="2" font-size="3">a</text>)" + kSvgTextGood, {kSvgTextGoodRead}},
        {"missing size", R"(<text x="1" y="2">a</text>)" + kSvgTextGood, {kSvgTextGoodRead}},
        {"zero size", R"(<text x="1" y="2" font-size="0">a</text>)" + kSvgTextGood, {kSvgTextGoodRead}},
        {"negative size", R"(<text x="1" y="2" font-size="-3">a</text>)" + kSvgTextGood, {kSvgTextGoodRead}},
        {"size beyond a float",
         R"(<text x="1" y="2" font-size="1e99">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"size not a number",
         R"(<text x="1" y="2" font-size="big">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"named colour",
         R"(<text x="1" y="2" font-size="3" fill="red">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"no fill",
         R"(<text x="1" y="2" font-size="3" fill="none">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"broken colour",
         R"(<text x="1" y="2" font-size="3" fill="#12345g">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"unquoted attribute",
         R"(<text x=1 y="2" font-size="3">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"attribute without value",
         R"(<text x y="2" font-size="3">a</text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"child element",
         R"(<text x="1" y="2" font-size="3"><tspan>a</tspan></text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"empty and blank",
         R"(<text x="1" y="2" font-size="3"></text><text x="1" y="2" font-size="3">  </text>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"empty element", R"(<text x="1" y="2" font-size="3"/>)" + kSvgTextGood, {kSvgTextGoodRead}},
        {"text path is not a text",
         R"(<textPath x="1" y="2" font-size="3">a</textPath>)" + kSvgTextGood,
         {kSvgTextGoodRead}},
        {"never closed", kSvgTextGood + R"(<text x="1" y="2" font-size="3">a)", {kSvgTextGoodRead}},
        {"unterminated tag", kSvgTextGood + R"(<text x="1" y="2)", {kSvgTextGoodRead}},
        {"unterminated quote", kSvgTextGood + R"(<text x="1>a</text>)", {kSvgTextGoodRead}},
    };
    for (const SvgTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The root's size equals its view box, so positions and sizes in the cases need no
        // scaling.
        const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">)" +
            c.body + "</svg>";
        EXPECT_EQ(SvgTextDescribed(SvgText::Parse(svg)), c.expected);
    }
}

struct SvgTextSizeCase {
    const char* root;
    float width, height, unit, offsetX, offsetY;
};

TEST(SvgText, MapsTheViewBoxIntoTheDocumentSize) {
    // The unit is the smaller of the two scales. For the view box 10,20,40,30 in 80 x 80 these are
    // 2 and 2.67, so 2 is used. The content is then 80 x 60, which leaves a margin of 10 above it;
    // the offsets are 0 - 10 * 2 = -20 and 10 - 20 * 2 = -30. Without a size the view box supplies
    // it, and a view box of zero width is ignored. A root tag that cannot be read leaves size 0
    // and unit 1, so the unit is never zero in these cases.
    const std::vector<SvgTextSizeCase> cases = {
        {R"(<svg width="100" height="100" viewBox="0 0 90 90">)", 100, 100, 100.0f / 90, 0, 0},
        {R"(<svg width="40" height="30" viewBox="0 0 40 30">)", 40, 30, 1, 0, 0},
        // Fitted whole and centred: the wider scale leaves a margin.
        {R"(<svg width="80" height="80" viewBox="10,20,40,30">)", 80, 80, 2, -20, -30},
        {R"(<svg viewBox="0 0 40 30">)", 40, 30, 1, 0, 0},
        {R"(<svg width="64px" height="64px">)", 64, 64, 1, 0, 0},
        {R"(<svg width="64" height="64" viewBox="0 0 0 10">)", 64, 64, 1, 0, 0},
        {R"(<svg>)", 0, 0, 1, 0, 0},
        {R"(<svg width="64)", 0, 0, 1, 0, 0},
        {R"(<svg width=64 height="64">)", 0, 0, 1, 0, 0},
        {"", 0, 0, 1, 0, 0},
    };
    for (const SvgTextSizeCase& c : cases) {
        SCOPED_TRACE(c.root);
        // The closing tag is added even to the empty and unterminated roots, so parsing has to
        // cope with an end that matches no start.
        const SvgText document = SvgText::Parse(std::string(c.root) + "</svg>");
        EXPECT_NEAR(document.Width(), c.width, 1e-4);
        EXPECT_NEAR(document.Height(), c.height, 1e-4);
        EXPECT_NEAR(document.Unit(), c.unit, 1e-4);
        EXPECT_NEAR(document.OffsetX(), c.offsetX, 1e-4);
        EXPECT_NEAR(document.OffsetY(), c.offsetY, 1e-4);
    }
}

}  // namespace
