// Writes the mantis skeleton "Mantis.json" and the SVG sprites of every body part of
// MantisBodyParts.csv into a folder, and the portrait pieces and part icons of every part into the
// common interface atlas (tools/skeletongen/make-skeleton.sh):
//   skeletongen <MantisBodyParts.csv> <MantisType.csv> <skeleton folder> <atlas folder> <atlas file>
//
// Each slot of a part gets one attachment per body-part row of that part, named slot + "_" + Mod.
// The wing slots get the Mods of the body rows (a molted mantis shows its body's wings) and "0", the
// wing buds before the first molt; the front feet take the body's and the claw's models (battle
// units dress them with the body, the interface view with the claw). The shadow slot "yingzi" gets
// "yingzi_2" (player) and "yingzi_3" (enemy). Slots of one kind share a sprite. A part takes the
// palette of the first species that names it (else the n-th row of its part the n-th palette), so the
// skeleton, the portrait and the icon of a species look alike.
//
// Portrait pieces "TL_" + Mod + "_" + n: 1 the head, 2 and 7 the far and near claw, 3 and 8 the far
// and near legs, 4 and 6 the hind and fore wings, 5 the body and abdomen. Part icons "icon_head_",
// "n_hand_" and "n_wing_" + Mod by the part's position.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

constexpr const char* kKeyFolder = "Common/Battle/Spine/Mantis/";
constexpr const char* kSpriteFolder = "Sprites/";

// Positions of MantisBodyParts rows; wings have no rows of their own.
enum class Part { Shadow = 0, Head = 1, Claw = 2, Body = 3, Wing = 4 };

// A sprite kind: its native size in pixels and the direction (degrees) from its root to its tip.
struct Kind {
    const char* name;
    int width, height;
    float axis;
};
const Kind kTou{"tou", 120, 104, 180}, kChujiao{"chujiao", 16, 144, 90}, kQianbi{"qianbi", 40, 120, 90},
    kDao{"dao", 112, 40, 180}, kTui{"tui", 24, 120, 90}, kJiao{"jiao", 44, 16, 180},
    kShenti{"shenti", 280, 88, 180}, kWeiba{"weiba", 280, 120, 0}, kChibang{"chibang", 280, 72, 0},
    kShadow{"yingzi", 480, 72, 0};

// One slot drawn as a segment from its start along an angle (skeleton units, y up, the origin between
// the feet; the art faces left). A slot with a bone of its own gets a bone named after it, placed at
// (x, y) from its parent bone or, with atParentEnd, at the end of the parent's segment; a slot on a
// shared bone starts its segment at (x, y) from that bone.
struct SlotArt {
    const char* slot;
    const char* sharedBone;  // null: a bone of its own
    const char* parent;
    bool atParentEnd;
    float x, y;
    Part part;
    const Kind* kind;
    float angle, length, width;
};

constexpr bool kEnd = true, kAt = false;

// In draw order, back to front: shadow, far legs and arm, abdomen and hind wings, thorax, fore
// wings, near legs, head and near arm.
const SlotArt kSlots[] = {
    {"yingzi", "root", nullptr, kAt, -44, 0, Part::Shadow, &kShadow, 0, 100, 14},
    {"qiantui3", nullptr, "shenti", kAt, -6, -3, Part::Body, &kTui, 240, 30, 6},
    {"qiantui4", nullptr, "qiantui3", kEnd, 0, 0, Part::Body, &kTui, 275, 31, 5},
    {"qianjiao2", nullptr, "qiantui4", kEnd, 0, 0, Part::Body, &kJiao, 180, 10, 4},
    {"houtui3", nullptr, "shenti", kAt, 8, -3, Part::Body, &kTui, 300, 34, 6},
    {"houtui4", nullptr, "houtui3", kEnd, 0, 0, Part::Body, &kTui, 265, 26, 5},
    {"houjiao2", nullptr, "houtui4", kEnd, 0, 0, Part::Body, &kJiao, 0, 11, 4},
    {"qianbi3", nullptr, "shenti", kAt, -31, 14, Part::Claw, &kQianbi, 255, 16, 8},
    {"qianbi4", nullptr, "qianbi3", kEnd, 0, 0, Part::Claw, &kQianbi, 145, 26, 8},
    {"dao2", nullptr, "qianbi4", kEnd, 0, 0, Part::Claw, &kDao, 305, 24, 9},
    {"weiba", nullptr, "shenti", kAt, 2, 0, Part::Body, &kWeiba, 7, 66, 22},
    {"chibang3", "chibang", nullptr, kAt, 0, 0, Part::Wing, &kChibang, 9, 60, 15},
    {"chibang4", "chibang", nullptr, kAt, 0, 0, Part::Wing, &kChibang, 0, 55, 14},
    {"shenti", "shenti", nullptr, kAt, 0, 0, Part::Body, &kShenti, 156, 46, 13},
    {"chibang1", "chibang", nullptr, kAt, 0, 0, Part::Wing, &kChibang, 5, 62, 16},
    {"chibang2", "chibang", nullptr, kAt, 0, 0, Part::Wing, &kChibang, 2, 58, 15},
    {"qiantui5", nullptr, "shenti", kAt, -8, -3, Part::Body, &kTui, 250, 8, 7},
    {"houtui5", nullptr, "shenti", kAt, 6, -3, Part::Body, &kTui, 290, 8, 7},
    {"qiantui1", nullptr, "shenti", kAt, -10, -3, Part::Body, &kTui, 235, 30, 6},
    {"qiantui2", nullptr, "qiantui1", kEnd, 0, 0, Part::Body, &kTui, 265, 31, 5},
    {"qianjiao1", nullptr, "qiantui2", kEnd, 0, 0, Part::Body, &kJiao, 180, 10, 4},
    {"houtui1", nullptr, "shenti", kAt, 4, -3, Part::Body, &kTui, 305, 34, 6},
    {"houtui2", nullptr, "houtui1", kEnd, 0, 0, Part::Body, &kTui, 260, 28, 5},
    {"houjiao1", nullptr, "houtui2", kEnd, 0, 0, Part::Body, &kJiao, 0, 11, 4},
    {"tou", nullptr, "shenti", kAt, -42, 19, Part::Head, &kTou, 180, 24, 21},
    {"chujiao1", nullptr, "tou", kAt, -14, 8, Part::Head, &kChujiao, 120, 36, 4},
    {"chujiao2", nullptr, "tou", kAt, -8, 9, Part::Head, &kChujiao, 105, 34, 4},
    {"qianbi1", nullptr, "shenti", kAt, -36, 16, Part::Claw, &kQianbi, 260, 16, 8},
    {"qianbi2", nullptr, "qianbi1", kEnd, 0, 0, Part::Claw, &kQianbi, 150, 26, 8},
    {"dao1", nullptr, "qianbi2", kEnd, 0, 0, Part::Claw, &kDao, 300, 24, 9},
};

// The unmolted wing buds.
const SlotArt kBud{"", "chibang", nullptr, kAt, 0, 0, Part::Wing, &kChibang, 8, 22, 9};

// Bones that carry shared slots: the thorax at mid-height and the wing root on its back.
struct BoneArt {
    const char* name;
    const char* parent;
    float x, y;
};
const BoneArt kSharedBones[] = {
    {"root", nullptr, 0, 0}, {"shenti", "root", 0, 58}, {"chibang", "shenti", 4, 6}};

float Radians(float degrees) {
    return degrees * 3.14159265f / 180;
}

// Where a segment ends, from its start.
std::pair<float, float> SegmentEnd(const SlotArt& art) {
    return {art.length * std::cos(Radians(art.angle)), art.length * std::sin(Radians(art.angle))};
}

const SlotArt* SlotNamed(const std::string& name) {
    for (const SlotArt& art : kSlots)
        if (name == art.slot) return &art;
    return nullptr;
}

struct Palette {
    const char* main;
    const char* dark;
    const char* light;
};

// One per species, in table order: verdant, brown-back, dead leaf, flower, orchid, devil flower,
// ghost, giant blade, wide belly, African, metal, flame, ice, thunder, star, dragon king, phoenix,
// jade, shadow, gold.
const Palette kPalettes[] = {
    {"#5DBB4A", "#2F6B25", "#A8E08E"}, {"#8C6239", "#4A3017", "#C49A6C"}, {"#C8A165", "#6E5226", "#E8CF9F"},
    {"#E88FB4", "#8E3E63", "#F7C9DC"}, {"#F4E6EE", "#B07A98", "#FFFFFF"}, {"#9B4FC8", "#4E1F6E", "#D2A6EE"},
    {"#D9DEE3", "#7E8790", "#F5F8FA"}, {"#2E7D4F", "#123B24", "#6FBF8E"}, {"#8FA03B", "#4B561A", "#C7D57C"},
    {"#C9922E", "#6B4710", "#EBC67A"}, {"#A7B1BA", "#4C565F", "#E1E6EA"}, {"#E8532B", "#8A2309", "#F8A47A"},
    {"#7FD6F0", "#2A7F99", "#D2F3FC"}, {"#5B6CF0", "#232E91", "#AEB8FA"}, {"#2B3A78", "#0E1638", "#7C8CD0"},
    {"#C2273A", "#650E19", "#EC7F8C"}, {"#F29A2E", "#8F4E05", "#FAD08E"}, {"#1FAE7E", "#0B5A40", "#7DE0BD"},
    {"#4A3A5C", "#1C1326", "#8D7AA3"}, {"#F2C230", "#8F6B05", "#FBE38E"},
};

struct BodyPart {
    std::string id;
    std::string mod;
    Part part;
    int palette;
};

std::vector<std::string> SplitRow(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

int ColumnOf(const std::vector<std::string>& header, const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    throw std::runtime_error("no column " + name);
}

// A design table: its column names and the rows after the title, column-name and type lines.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // The cell, empty when the row is short.
    std::string Cell(const std::vector<std::string>& row, const std::string& column) const {
        const size_t i = static_cast<size_t>(ColumnOf(header, column));
        return i < row.size() ? row[i] : std::string();
    }
};

Table ReadTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    if (lines.size() < 3) throw std::runtime_error(path + " has no header");
    Table table{SplitRow(lines[1]), {}};
    for (size_t i = 3; i < lines.size(); ++i) table.rows.push_back(SplitRow(lines[i]));
    return table;
}

// Part id to the index of the first species that names it.
std::map<std::string, int> SpeciesOfParts(const std::string& path) {
    const Table species = ReadTable(path);
    std::map<std::string, int> out;
    for (size_t i = 0; i < species.rows.size(); ++i)
        for (const char* column : {"AccessoryHead", "AccessoryClaw", "AccessoryBody"})
            out.emplace(species.Cell(species.rows[i], column), static_cast<int>(i));
    return out;
}

std::vector<BodyPart> ReadBodyParts(const std::string& path, const std::map<std::string, int>& species) {
    const Table table = ReadTable(path);
    std::vector<BodyPart> parts;
    int counts[5] = {};
    for (const std::vector<std::string>& row : table.rows) {
        const std::string mod = table.Cell(row, "Mod"), position = table.Cell(row, "Position");
        if (mod.empty() || position.empty()) continue;
        const int p = std::stoi(position);
        if (p < 1 || p > 3) continue;
        const std::string id = table.Cell(row, "Id");
        const auto of = species.find(id);
        const int rank = counts[p]++;
        parts.push_back({id, mod, static_cast<Part>(p), of == species.end() ? rank : of->second});
    }
    return parts;
}

std::string Attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string Shape(const Kind& kind, const Palette& c) {
    const std::string outline = Attr("stroke", c.dark);
    const std::string name = kind.name;
    if (name == "tou")
        return "<path d=\"M8 60 Q20 12 70 8 Q112 10 114 52 Q110 92 64 98 Q24 96 8 60 Z\"" +
               Attr("fill", c.main) + outline + " stroke-width=\"4\"/><circle cx=\"40\" cy=\"44\" r=\"16\"" +
               Attr("fill", c.dark) +
               "/><circle cx=\"35\" cy=\"39\" r=\"5\" fill=\"#FFFFFF\"/><path d=\"M10 66 L26 74\"" + outline +
               " stroke-width=\"4\"/>";
    if (name == "chujiao")
        return "<path d=\"M8 140 Q2 70 10 4\" fill=\"none\"" + outline +
               " stroke-width=\"5\" stroke-linecap=\"round\"/>";
    if (name == "qianbi")
        return "<rect x=\"4\" y=\"4\" width=\"32\" height=\"112\" rx=\"14\"" + Attr("fill", c.main) +
               outline + " stroke-width=\"4\"/><line x1=\"20\" y1=\"20\" x2=\"20\" y2=\"100\"" +
               Attr("stroke", c.light) + " stroke-width=\"4\"/>";
    if (name == "dao")
        return "<path d=\"M108 8 Q60 0 6 20 Q50 22 108 34 Z\"" + Attr("fill", c.light) + outline +
               " stroke-width=\"3\"/><path d=\"M30 22 L34 34 L40 24 L46 36 L52 25 L58 37 L64 27\" "
               "fill=\"none\"" +
               outline + " stroke-width=\"3\"/>";
    if (name == "tui")
        return "<rect x=\"4\" y=\"2\" width=\"16\" height=\"116\" rx=\"8\"" + Attr("fill", c.main) + outline +
               " stroke-width=\"3\"/>";
    if (name == "jiao")
        return "<rect x=\"2\" y=\"2\" width=\"40\" height=\"12\" rx=\"6\"" + Attr("fill", c.dark) + "/>";
    if (name == "shenti")
        return "<ellipse cx=\"140\" cy=\"44\" rx=\"134\" ry=\"38\"" + Attr("fill", c.main) + outline +
               " stroke-width=\"4\"/><path d=\"M20 40 Q140 20 262 40\" fill=\"none\"" +
               Attr("stroke", c.light) + " stroke-width=\"5\"/>";
    if (name == "weiba") {
        std::string svg = "<ellipse cx=\"140\" cy=\"60\" rx=\"134\" ry=\"54\"" + Attr("fill", c.main) +
                          outline + " stroke-width=\"4\"/>";
        for (int x : {70, 120, 170, 220})
            svg += "<path d=\"M" + std::to_string(x) + " 12 Q" + std::to_string(x + 14) + " 60 " +
                   std::to_string(x) + " 108\" fill=\"none\"" + outline + " stroke-width=\"3\"/>";
        return svg;
    }
    return "<path d=\"M4 36 Q90 0 276 30 Q180 70 4 36 Z\"" + Attr("fill", c.light) + " fill-opacity=\"0.8\"" +
           outline + " stroke-width=\"3\"/><path d=\"M10 36 Q140 30 268 32\" fill=\"none\"" + outline +
           " stroke-width=\"2\"/>";
}

// An image of the given pixel size showing the viewBox (by default the same size).
std::string Svg(int width, int height, const std::string& shapes, int viewWidth = 0, int viewHeight = 0) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    const std::string vw = std::to_string(viewWidth ? viewWidth : width),
                      vh = std::to_string(viewHeight ? viewHeight : height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + vw + " " + vh + "\">" + shapes + "</svg>\n";
}

std::string BudSvg() {
    return Svg(96, 40,
               "<path d=\"M4 20 Q40 2 92 16 Q50 38 4 20 Z\" fill=\"#CDE8B0\" stroke=\"#6E8F52\" "
               "stroke-width=\"3\"/>");
}

std::string ShadowSvg(const char* ring) {
    return Svg(
        kShadow.width, kShadow.height,
        std::string(
            "<ellipse cx=\"240\" cy=\"36\" rx=\"232\" ry=\"30\" fill=\"#000000\" fill-opacity=\"0.3\"/>") +
            "<ellipse cx=\"240\" cy=\"36\" rx=\"232\" ry=\"30\" fill=\"none\" stroke=\"" + ring +
            "\" stroke-opacity=\"0.6\" stroke-width=\"4\"/>");
}

class Writer {
  public:
    explicit Writer(std::filesystem::path folder) : mFolder(std::move(folder)) {
        std::filesystem::create_directories(mFolder / kSpriteFolder);
    }

    // The sprite's key; the file is written once.
    std::string Sprite(const std::string& name, const std::string& svg) {
        const std::string file = std::string(kSpriteFolder) + name + ".svg";
        if (!std::filesystem::exists(mFolder / file)) std::ofstream(mFolder / file) << svg;
        return kKeyFolder + file;
    }

    void Json(const std::string& name, const ordered_json& doc) const {
        std::ofstream(mFolder / name) << doc.dump(1) << "\n";
    }

  private:
    std::filesystem::path mFolder;
};

float Round(float value) {
    return std::round(value * 10) / 10;
}

// The sprite centred on the segment, its axis along the segment's angle.
ordered_json Region(const std::string& sprite, const SlotArt& art) {
    const bool upright = art.kind->axis == 90;
    const float startX = art.sharedBone ? art.x : 0, startY = art.sharedBone ? art.y : 0;
    const auto [dx, dy] = SegmentEnd(art);
    return {{"sprite", sprite},
            {"x", Round(startX + dx / 2)},
            {"y", Round(startY + dy / 2)},
            {"rotation", Round(art.angle - art.kind->axis)},
            {"width", upright ? art.width : art.length},
            {"height", upright ? art.length : art.width}};
}

bool IsFrontFoot(const SlotArt& art) {
    return std::string(art.slot).starts_with("qianjiao");
}

// The rows that give a slot its attachments: its own part's, the body's for wings, the body's and
// the claw's for the front feet.
bool Feeds(const BodyPart& row, const SlotArt& art) {
    return row.part == art.part || (art.part == Part::Wing && row.part == Part::Body) ||
           (IsFrontFoot(art) && row.part == Part::Claw);
}

ordered_json Slots(const std::vector<BodyPart>& rows, Writer& out, ordered_json& regions) {
    ordered_json slots = ordered_json::array();
    for (const SlotArt& art : kSlots) {
        ordered_json names = ordered_json::array();
        const auto add = [&](const std::string& key, const std::string& sprite, const SlotArt& region) {
            const std::string name = std::string(art.slot) + "_" + key;
            names.push_back(name);
            regions[name] = Region(sprite, region);
        };
        if (art.part == Part::Shadow) {
            add("2", out.Sprite("yingzi_2", ShadowSvg("#3FA9F5")), art);
            add("3", out.Sprite("yingzi_3", ShadowSvg("#F5543F")), art);
            // The farm's shadows of the two special kinds: gold and violet rings.
            add("4", out.Sprite("yingzi_4", ShadowSvg("#F5C53F")), art);
            add("5", out.Sprite("yingzi_5", ShadowSvg("#B45CF5")), art);
        }
        if (art.part == Part::Wing) add("0", out.Sprite("chibang_0", BudSvg()), kBud);
        for (const BodyPart& row : rows) {
            if (!Feeds(row, art)) continue;
            const Palette& palette = kPalettes[row.palette % std::size(kPalettes)];
            const Kind& kind = *art.kind;
            add(row.mod,
                out.Sprite(row.mod + "_" + kind.name, Svg(kind.width, kind.height, Shape(kind, palette))),
                art);
        }
        if (names.empty()) continue;
        // A fresh mantis shows the first species and unmolted wings.
        const char* bone = art.sharedBone ? art.sharedBone : art.slot;
        slots.push_back(
            {{"name", art.slot}, {"bone", bone}, {"attachment", names[0]}, {"attachments", names}});
    }
    return slots;
}

ordered_json Bone(const char* name, const char* parent, float x, float y) {
    ordered_json bone{{"name", name}};
    if (parent) bone.update({{"parent", parent}, {"x", Round(x)}, {"y", Round(y)}});
    return bone;
}

// The shared bones, then one per slot that has its own, each after its parent.
ordered_json Bones() {
    ordered_json bones = ordered_json::array();
    for (const BoneArt& b : kSharedBones) bones.push_back(Bone(b.name, b.parent, b.x, b.y));
    for (const SlotArt& art : kSlots) {
        if (art.sharedBone) continue;
        float x = art.x, y = art.y;
        if (art.atParentEnd) std::tie(x, y) = SegmentEnd(*SlotNamed(art.parent));
        bones.push_back(Bone(art.slot, art.parent, x, y));
    }
    return bones;
}

ordered_json Rotate(std::initializer_list<std::pair<float, float>> keys) {
    ordered_json list = ordered_json::array();
    for (const auto& [time, angle] : keys) list.push_back({{"time", time}, {"angle", angle}});
    return {{"rotate", list}};
}

ordered_json Keys(std::initializer_list<std::tuple<float, float, float>> keys) {
    ordered_json list = ordered_json::array();
    for (const auto& [time, x, y] : keys) list.push_back({{"time", time}, {"x", x}, {"y", y}});
    return list;
}

ordered_json Translate(std::initializer_list<std::pair<float, float>> keys) {
    ordered_json list = ordered_json::array();
    for (const auto& [time, y] : keys) list.push_back({{"time", time}, {"x", 0}, {"y", y}});
    return {{"translate", list}};
}

ordered_json Animation(const char* name, float duration, ordered_json bones) {
    return {{"name", name}, {"duration", duration}, {"bones", std::move(bones)}};
}

// Breathing, walking (legs in opposite pairs), a double blade strike and a fall for battles; three
// idles, devouring, being devoured and the three molt steps for the interface views; courting, the
// flower's dance, four ways of eating grass, drooping with hunger and dangling while dragged for the
// farm.
ordered_json Animations() {
    const ordered_json stride = Rotate({{0, 0}, {0.15f, 15}, {0.45f, -15}, {0.6f, 0}});
    const ordered_json counter = Rotate({{0, 0}, {0.15f, -15}, {0.45f, 15}, {0.6f, 0}});
    const ordered_json strike = Rotate({{0, 0}, {0.1f, -35}, {0.2f, 20}, {0.4f, 0}});
    const ordered_json snap = Rotate({{0, 0}, {0.1f, 40}, {0.2f, -20}, {0.4f, 0}});
    const ordered_json breath = Translate({{0, 0}, {0.6f, 2}, {1.2f, 0}});
    const ordered_json wave = Rotate({{0, 0}, {0.4f, 14}, {0.8f, -8}, {1.2f, 10}, {1.6f, 0}});
    const ordered_json raise = Rotate({{0, 0}, {0.5f, -25}, {1.3f, -25}, {1.8f, 0}});
    const ordered_json fold = Rotate({{0, 0}, {0.5f, 30}, {0.9f, 15}, {1.3f, 30}, {1.8f, 0}});
    const ordered_json lunge = {{"translate", Keys({{0, 0, 0}, {0.3f, -14, 4}, {0.6f, -14, 4}, {1, 0, 0}})}};
    const ordered_json bite = Rotate({{0, 0}, {0.3f, -12}, {0.45f, 4}, {0.6f, -12}, {0.75f, 4}, {1, 0}});
    const ordered_json grab = Rotate({{0, 0}, {0.3f, -45}, {0.6f, -45}, {1, 0}});
    const ordered_json shake = Rotate({{0, 0}, {0.2f, -6}, {0.4f, 6}, {0.6f, -6}, {0.8f, 6}, {1, 0}});
    return ordered_json::array(
        {Animation("idle", 1.2f, {{"shenti", breath}, {"chibang", Rotate({{0, 0}, {0.6f, 3}, {1.2f, 0}})}}),
         Animation("move", 0.6f,
                   {{"shenti", Translate({{0, 0}, {0.15f, 2}, {0.3f, 0}, {0.45f, 2}, {0.6f, 0}})},
                    {"qiantui1", stride},
                    {"houtui3", stride},
                    {"qiantui3", counter},
                    {"houtui1", counter}}),
         Animation("attack", 0.4f,
                   {{"qianbi1", strike}, {"qianbi2", snap}, {"qianbi3", strike}, {"qianbi4", snap}}),
         Animation("dead", 0.5f, {{"root", Rotate({{0, 0}, {0.5f, 80}})}}),
         Animation("daiji", 1.2f, {{"shenti", breath}, {"chibang", Rotate({{0, 0}, {0.6f, 3}, {1.2f, 0}})}}),
         Animation(
             "daiji2", 1.6f,
             {{"tou", Rotate({{0, 0}, {0.8f, -8}, {1.6f, 0}})}, {"chujiao1", wave}, {"chujiao2", wave}}),
         Animation("daiji3", 1.8f,
                   {{"qianbi1", raise}, {"qianbi2", fold}, {"tou", Rotate({{0, 0}, {0.9f, 6}, {1.8f, 0}})}}),
         Animation("tunshi", 1, {{"shenti", lunge}, {"tou", bite}, {"qianbi1", grab}, {"qianbi3", grab}}),
         Animation("beitunshi", 1,
                   {{"root",
                     {{"rotate", Rotate({{0, 0}, {0.3f, -10}, {1, -30}})["rotate"]},
                      {"scale", Keys({{0, 1, 1}, {0.3f, 1, 1}, {1, 0, 0}})}}}}),
         Animation("tuipi_jump", 0.8f,
                   {{"root",
                     {{"translate", Keys({{0, 0, 0}, {0.4f, 0, 60}, {0.8f, 0, 0}})},
                      {"scale", Keys({{0, 1, 1}, {0.1f, 1.1f, 0.9f}, {0.4f, 1, 1}, {0.8f, 1, 1}})}}}}),
         Animation("tuipi_old", 1, {{"root", shake}, {"chibang", shake}}),
         Animation("tuipi_newchu", 1.2f,
                   {{"root", {{"scale", Keys({{0, 0.6f, 0.6f}, {0.6f, 1.1f, 1.1f}, {1.2f, 1, 1}})}}},
                    {"chibang", Rotate({{0, 0}, {0.6f, -20}, {1.2f, 0}})}}),
         Animation("love", 1,
                   {{"root", {{"scale", Keys({{0, 1, 1}, {0.25f, 1.05f, 0.95f}, {0.5f, 1, 1.05f}, {1, 1, 1}})}}},
                    {"chujiao1", wave},
                    {"chujiao2", wave},
                    {"chibang", Rotate({{0, 0}, {0.25f, -12}, {0.5f, 0}, {0.75f, -12}, {1, 0}})}}),
         Animation("shifa", 1.75f,
                   {{"qianbi1", raise}, {"qianbi3", raise}, {"tou", Rotate({{0, 0}, {0.9f, 10}, {1.75f, 0}})},
                    {"shenti", Translate({{0, 0}, {0.9f, 6}, {1.75f, 0}})}}),
         Animation("chi1", 1.5f, {{"tou", Rotate({{0, 0}, {0.3f, 25}, {0.6f, 18}, {0.9f, 25}, {1.5f, 0}})}}),
         Animation("chi2", 1.5f, {{"tou", Rotate({{0, 0}, {0.4f, 20}, {1.5f, 0}})}, {"qianbi1", grab}}),
         Animation("chi3", 1.5f, {{"tou", bite}, {"qianbi1", grab}, {"qianbi3", grab}}),
         Animation("chi4", 1.5f,
                   {{"shenti", lunge}, {"tou", Rotate({{0, 0}, {0.5f, 22}, {1, 12}, {1.5f, 0}})}}),
         Animation("hunger", 2,
                   {{"tou", Rotate({{0, 18}, {1, 24}, {2, 18}})},
                    {"shenti", Translate({{0, -4}, {1, -6}, {2, -4}})},
                    {"chujiao1", Rotate({{0, 30}, {2, 30}})},
                    {"chujiao2", Rotate({{0, 30}, {2, 30}})}}),
         Animation("controlled", 0.6f,
                   {{"qiantui1", stride},
                    {"qiantui3", counter},
                    {"houtui1", stride},
                    {"houtui3", counter},
                    {"root", Rotate({{0, -4}, {0.3f, 4}, {0.6f, -4}})}})});
}

// ---- portraits and icons --------------------------------------------------------------------------

// One part kind drawn at a place in a larger picture.
std::string Placed(const Kind& kind, const Palette& c, const std::string& transform, float opacity = 1) {
    std::string g = "<g transform=\"" + transform + "\"";
    if (opacity < 1) g += " opacity=\"" + std::to_string(opacity).substr(0, 4) + "\"";
    return g + ">" + Shape(kind, c) + "</g>";
}

struct Picture {
    int width, height;
    std::string shapes;
};

// The portrait piece n, from the skeleton's part shapes; far pieces are a little faded.
Picture Piece(int n, const Palette& c) {
    const float far = (n == 2 || n == 3) ? 0.85f : (n == 4 ? 0.7f : 1.0f);
    switch (n) {
        case 1:
            return {150, 200,
                    Placed(kChujiao, c, "translate(34 0) rotate(-15 8 144)") +
                        Placed(kChujiao, c, "translate(66 2) rotate(12 8 144)") +
                        Placed(kTou, c, "translate(14 92)")};
        case 2:
        case 7:
            return {150, 220,
                    Placed(kQianbi, c, "translate(84 0) rotate(15 20 60)", far) +
                        Placed(kQianbi, c, "translate(46 80) rotate(-35 20 60)", far) +
                        Placed(kDao, c, "translate(12 176)", far)};
        case 3:
        case 8: {
            std::string legs;
            const int xs[] = {24, 96, 168}, turns[] = {-20, 0, 20};
            for (int i = 0; i < 3; ++i) {
                const std::string x = std::to_string(xs[i]), r = std::to_string(turns[i]);
                legs += Placed(kTui, c, "translate(" + x + " 0) rotate(" + r + " 12 0)", far) +
                        Placed(kJiao, c, "translate(" + std::to_string(xs[i] - 10) + " 128)", far);
            }
            return {220, 150, legs};
        }
        case 4:
        case 6:
            return {290, 90, Placed(kChibang, c, "translate(5 9)", far)};
        default:
            return {500, 130, Placed(kWeiba, c, "translate(214 5)") + Placed(kShenti, c, "translate(0 21)")};
    }
}

std::vector<int> PiecesOf(Part part) {
    switch (part) {
        case Part::Head:
            return {1};
        case Part::Claw:
            return {2, 7};
        default:
            return {3, 4, 5, 6, 8};
    }
}

// The icon's name prefix and the piece it shows.
std::pair<std::string, int> IconOf(Part part) {
    switch (part) {
        case Part::Head:
            return {"icon_head_", 1};
        case Part::Claw:
            return {"n_hand_", 7};
        default:
            return {"n_wing_", 5};
    }
}

// Writes sprites into an atlas's folder and names them in its file: a sprite already listed keeps its
// place, a new one goes at the end, the other entries stay as they are.
class AtlasWriter {
  public:
    explicit AtlasWriter(std::filesystem::path atlasFile) : mFile(std::move(atlasFile)) {
        std::ifstream in(mFile);
        if (!in) throw std::runtime_error("cannot read " + mFile.string());
        const ordered_json doc = ordered_json::parse(in);
        for (const auto& entry : doc.at("sprites"))
            mEntries.emplace_back(entry.at("name").get<std::string>(), entry.at("file").get<std::string>());
    }

    void Sprite(const std::string& folder, const std::string& name, const std::string& svg) {
        const std::string stem = mFile.stem().string();
        const std::filesystem::path dir = mFile.parent_path() / stem / folder;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".svg")) << svg;
        const std::string file =
            mFile.parent_path().filename().string() + "/" + stem + "/" + folder + "/" + name + ".svg";
        for (auto& [known, path] : mEntries)
            if (known == name) {
                path = file;
                return;
            }
        mEntries.emplace_back(name, file);
    }

    void Save() const {
        std::ofstream out(mFile);
        out << "{\n  \"sprites\": [\n";
        for (size_t i = 0; i < mEntries.size(); ++i)
            out << "    {\"name\": " << ordered_json(mEntries[i].first).dump()
                << ", \"file\": " << ordered_json(mEntries[i].second).dump() << "}"
                << (i + 1 < mEntries.size() ? ",\n" : "\n");
        out << "  ]\n}\n";
    }

  private:
    std::filesystem::path mFile;
    std::vector<std::pair<std::string, std::string>> mEntries;
};

void WritePortraitsAndIcons(const std::vector<BodyPart>& rows, AtlasWriter& atlas) {
    constexpr int kIconSize = 120;
    for (const BodyPart& row : rows) {
        const Palette& palette = kPalettes[row.palette % std::size(kPalettes)];
        for (int n : PiecesOf(row.part)) {
            const Picture p = Piece(n, palette);
            atlas.Sprite("MantisMinParts", "TL_" + row.mod + "_" + std::to_string(n),
                         Svg(p.width, p.height, p.shapes));
        }
        const auto [prefix, piece] = IconOf(row.part);
        const Picture p = Piece(piece, palette);
        atlas.Sprite("MantisParts", prefix + row.mod, Svg(kIconSize, kIconSize, p.shapes, p.width, p.height));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(
            stderr,
            "usage: skeletongen <MantisBodyParts.csv> <MantisType.csv> <skeleton folder> <atlas file>\n");
        return 2;
    }
    try {
        const std::vector<BodyPart> rows = ReadBodyParts(argv[1], SpeciesOfParts(argv[2]));
        Writer out(argv[3]);
        ordered_json regions = ordered_json::object();
        ordered_json doc{{"bones", Bones()}};
        doc["slots"] = Slots(rows, out, regions);
        doc["regions"] = regions;
        doc["animations"] = Animations();
        out.Json("Mantis.json", doc);
        AtlasWriter atlas(argv[4]);
        WritePortraitsAndIcons(rows, atlas);
        atlas.Save();
        std::printf("mantis skeleton written in %s, portraits and icons in %s (%zu body parts)\n", argv[3],
                    argv[4], rows.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skeletongen: %s\n", e.what());
        return 1;
    }
    return 0;
}
