/*
 * Turns text commands into tinted pictures: runs are wrapped into lines of same-coloured pieces,
 * the lines are placed in the command's box, and the pieces are drawn one after another. Pieces
 * that are numbers are put together from cached glyphs, so a changing counter needs no new picture
 * once its digits are known; other pieces are rasterised whole. Pictures are rendered white and
 * tinted when drawn, so one serves any colour. Layouts, glyphs and pieces are cached with the
 * frame of their last use, and EndFrame advances that frame count and drops what has gone unused.
 */
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point at i and moves i past it; invalid bytes read as U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    // The lead byte's high bits give the sequence length: 0xE8 starts with 1110, so three bytes. A
    // continuation byte in lead position matches none of the patterns and gives 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A sequence cut off by the end of the string counts as invalid too. Moving on by one byte
    // keeps the callers' loops advancing.
    if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: 0x0F for three bytes. E8 9E B3 gives 0x8, then
    // 0x21E, then 0x87B3.
    uint32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
    i += static_cast<size_t>(length);
    return cp;
}

// Returns an empty string when fontconfig cannot load or its best match lacks the probe character.
// FcFontMatch returns the nearest font even if that does not cover the language asked for, hence
// the look into its character set.
std::string FontconfigCjkFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcCharSet* chars = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x87B3))
        file = reinterpret_cast<const char*>(path);  // it has 螳: Chinese text will show
    // The path and character set belong to the match, so the path had to be copied before this.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The tint stays on the texture, which may be a page shared with other pictures, so it is set anew
// before each copy.
void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// A piece of digits and the signs numbers are written with (a counter, a damage number, "3/10"):
// drawn glyph by glyph. Numbers inside words stay in their piece, which the font lays out whole.
bool IsNumber(const std::string& text) {
    return text.find_first_of("0123456789") != std::string::npos &&
           text.find_first_not_of("0123456789+-.,:/%") == std::string::npos;
}

// Glyph pictures are small: a page holds every glyph of many sizes. Numbers in larger type than
// kLargestGlyphs pixels are drawn whole. Pieces of at most kLargestShared pixels a side go into
// the shared pages.
constexpr int kLargestGlyphs = 256;
constexpr int kLargestShared = 256;

// PieceWidth and DrawPiece both decide by this, so a piece is measured for the same path that
// draws it.
bool ByGlyphs(const std::string& text, int pixels) {
    return pixels <= kLargestGlyphs && IsNumber(text);
}

}  // namespace

// The configured file wins, then a non-empty environment variable, then fontconfig. Whether the
// file opens is only found out by the constructor, and the result may be empty.
std::string SdlText::FindCjkFont(const std::string& configured) {
    if (!configured.empty()) return configured;
    if (const char* env = std::getenv("MANTIS_FONT"); env && *env) return env;
    return FontconfigCjkFont();
}

SdlText::SdlText(SDL_Renderer* renderer, std::string fontFile, SdlAtlas& atlas, SdlGeometryBatch* batch)
    : mRenderer(renderer), mFontFile(std::move(fontFile)), mAtlas(atlas), mBatch(batch) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    // Opening one size up front makes an unusable font file fail here and not at the first text.
    // The destructor does not run for a constructor that throws, so SDL_ttf is shut down by hand.
    if (!Font(32, 0)) {
        TTF_Quit();
        throw std::runtime_error("font cannot be opened: " + mFontFile + " (" + TTF_GetError() + ")");
    }
}

SdlText::~SdlText() {
    // Shared pieces go back to the atlas, so it must still exist here. Fonts have to be closed
    // before TTF_Quit.
    for (auto& [key, piece] : mPieces) Free(piece);
    for (auto& [key, font] : mFonts) TTF_CloseFont(font);
    TTF_Quit();
}

// The outline is a setting of the opened font, so each pair of size and outline gets a font of its
// own. They stay open until the destructor. A failed open is not remembered: it returns null and
// is tried again on the next call.
TTF_Font* SdlText::Font(int pixels, int outline) {
    const auto key = std::make_pair(pixels, outline);
    if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(mFontFile.c_str(), pixels);
    if (font) TTF_SetFontOutline(font, outline);
    if (font) mFonts[key] = font;
    return font;
}

SdlText::Piece* SdlText::Render(const std::string& text, int pixels, int outline) {
    // The text comes last, so slashes within it cannot be confused with the separators: "3/10" at
    // 32 pixels is "32/0/3/10".
    const std::string key = std::to_string(pixels) + "/" + std::to_string(outline) + "/" + text;
    if (auto it = mPieces.find(key); it != mPieces.end()) {
        it->second.lastUsed = mFrame;
        return &it->second;
    }
    TTF_Font* font = Font(pixels, outline);
    ++mRasterisations;
    SDL_Surface* surface =
        font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // Failures are not cached, so the same text is tried again at its next use.
    if (!surface) return nullptr;
    Piece piece{{}, false, mFrame};
    if (surface->w <= kLargestShared && surface->h <= kLargestShared)
        if (const std::optional<SdlAtlas::Region> region = mAtlas.Add(surface))
            piece = {*region, true, mFrame};
    // Too large for the shared pages, or the atlas gave no region: the piece gets its own texture.
    // The shared flag tells Free which of the two it has to undo.
    if (!piece.shared) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
        piece.picture = {texture, {0, 0, surface->w, surface->h}, 0};
    }
    SDL_FreeSurface(surface);
    if (!piece.picture.texture) return nullptr;
    return &mPieces.emplace(key, piece).first->second;
}

// The entry is made before rasterising, so a glyph that fails stays cached without a region.
// DrawGlyphs skips it but still advances the pen, and it is not tried again until EndFrame has
// dropped the entry.
const SdlText::GlyphPicture& SdlText::RenderGlyph(uint32_t codePoint, int pixels, int outline) {
    auto [it, added] = mGlyphs.try_emplace({pixels, outline, codePoint});
    it->second.lastUsed = mFrame;
    if (!added) return it->second;
    TTF_Font* font = Font(pixels, outline);
    ++mRasterisations;
    if (SDL_Surface* surface =
            font ? TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255}) : nullptr) {
        it->second.region = mAtlas.Add(surface);
        SDL_FreeSurface(surface);
    }
    return it->second;
}

// Numbers are measured by the font alone, without making a picture. Other pieces are rendered
// here, and DrawPiece then finds that picture in the cache. A failure gives 0, which makes
// DrawLines skip the piece.
float SdlText::PieceWidth(const std::string& text, int pixels) {
    if (ByGlyphs(text, pixels)) {
        int width = 0;
        TTF_Font* font = Font(pixels, 0);
        return font && TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 ? static_cast<float>(width) : 0;
    }
    const Piece* piece = Render(text, pixels, 0);
    return piece ? static_cast<float>(piece->picture.rect.w) : 0;
}

void SdlText::DrawPiece(const std::string& text, float x, float y, int pixels, int outline, Color colour) {
    if (ByGlyphs(text, pixels)) {
        DrawGlyphs(text, x, y, pixels, outline, colour);
        return;
    }
    const Piece* piece = Render(text, pixels, outline);
    if (!piece) return;
    DrawPicture(piece->picture, x, y, colour);
}

void SdlText::DrawGlyphs(const std::string& text, float x, float y, int pixels, int outline, Color colour) {
    TTF_Font* font = Font(pixels, outline);
    if (!font) return;
    // Pen positions as the font lays the piece out (advances and kerning); the whole piece's
    // picture starts at its leftmost ink, left of the pen where a glyph reaches back.
    struct Placed {
        uint32_t codePoint;
        int pen, minX;
    };
    std::vector<Placed> placed;
    int pen = 0, left = 0;
    for (size_t i = 0; i < text.size();) {
        const uint32_t codePoint = NextCodePoint(text, i);
        // Kerning belongs between the previous glyph and this one, so it moves the pen before this
        // glyph is placed.
        if (!placed.empty()) pen += TTF_GetFontKerningSizeGlyphs32(font, placed.back().codePoint, codePoint);
        int minX = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, codePoint, &minX, nullptr, nullptr, nullptr, &advance) != 0)
            minX = advance = 0;
        placed.push_back({codePoint, pen, minX});
        // Starts at 0 and only falls, so a first glyph with space before its ink does not shift
        // the piece.
        left = std::min(left, pen + minX);
        pen += advance;
    }
    for (const Placed& p : placed) {
        const GlyphPicture& glyph = RenderGlyph(p.codePoint, pixels, outline);
        // With left -2, a glyph at pen 20 whose minX is -1 lands at x + 20 + 2 - 1 = x + 21. A
        // positive minX subtracts nothing.
        if (!glyph.region) continue;
        // A glyph's own picture starts at its own leftmost ink.
        DrawPicture(*glyph.region, x + static_cast<float>(p.pen - left - std::max(0, -p.minX)), y, colour);
    }
}

void SdlText::DrawPicture(const SdlAtlas::Region& picture, float x, float y, Color colour) {
    const SDL_FRect dst{x, y, static_cast<float>(picture.rect.w), static_cast<float>(picture.rect.h)};
    // Without a batch the picture is drawn at once, so sprites queued earlier must be flushed
    // before Draw is called, as SdlDrawer does.
    if (!mBatch) {
        Tint(picture.texture, colour);
        SDL_RenderCopyF(mRenderer, picture.texture, &picture.rect, &dst);
        return;
    }
    // The copy path's corners, texture coordinates and tint, as two triangles.
    int textureWidth = 0, textureHeight = 0;
    // Asking the texture for its size serves shared pages and a piece's own texture alike. In a
    // page 1024 wide, a picture at x 64 and 32 wide spans u from 0.0625 to 0.09375.
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const SDL_Rect& r = picture.rect;
    const auto tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    const float u0 = static_cast<float>(r.x) / tw, u1 = static_cast<float>(r.x + r.w) / tw,
                v0 = static_cast<float>(r.y) / th, v1 = static_cast<float>(r.y + r.h) / th;
    const SDL_Color tint{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    const SDL_Vertex v[4] = {{{dst.x, dst.y}, tint, {u0, v0}},
                             {{dst.x + dst.w, dst.y}, tint, {u1, v0}},
                             {{dst.x + dst.w, dst.y + dst.h}, tint, {u1, v1}},
                             {{dst.x, dst.y + dst.h}, tint, {u0, v1}}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The tint is in the vertices, so the texture's own modulation goes back to neutral.
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    mBatch->Add(picture.texture, v, 4, kIndices, 6);
}

// A shared piece only gives back its region, because the page's texture also holds other pictures.
void SdlText::Free(const Piece& piece) {
    if (piece.shared)
        mAtlas.Release(piece.picture);
    else
        SDL_DestroyTexture(piece.picture.texture);
}

// Breaks runs into lines no wider than wrapWidth where possible, then joins glyphs into pieces.
// The font must not be null. Widths are sums of advances without kerning and serve only the
// wrapping; DrawLines measures the pieces again. There is at least one line, even for no runs.
std::vector<SdlText::Line> SdlText::Layout(const std::vector<TextRun>& runs, TTF_Font* font,
                                           float wrapWidth) {
    std::vector<std::vector<Glyph>> lines(1);
    int width = 0;
    const auto lineWidth = [](const std::vector<Glyph>& l) {
        int w = 0;
        for (const Glyph& g : l) w += g.advance;
        return w;
    };
    for (const TextRun& run : runs) {
        for (size_t i = 0; i < run.text.size();) {
            const size_t begin = i;
            const uint32_t cp = NextCodePoint(run.text, i);
            // A newline at the very end leaves an empty last line, which still takes up height in
            // DrawLines.
            if (cp == '\n') {
                lines.emplace_back();
                width = 0;
                continue;
            }
            int advance = 0;
            if (TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
            auto& line = lines.back();
            // A glyph wider than the whole box stays on its otherwise empty line, and a space may
            // hang over the edge instead of starting a line. A wrapWidth of 0 or less turns
            // wrapping off.
            if (wrapWidth > 0 && !line.empty() && static_cast<float>(width + advance) > wrapWidth &&
                cp != ' ') {
                // Words break at their last space; text without spaces (Chinese) breaks here.
                size_t cut = line.size();
                // From U+2E80 on come the CJK blocks, whose characters may start a line anywhere.
                // If no space is found, cut stays at the line's end and the word itself is split.
                if (cp < 0x2E80)
                    for (size_t k = line.size(); k-- > 0;)
                        if (line[k].bytes == " ") {
                            cut = k;
                            break;
                        }
                // Adding "e" to a full "ab cd" gives cut 2: "cd" moves to the next line, "ab"
                // stays and the space is dropped. The tail is copied before the resize discards
                // it. The push may reallocate lines and leave the line reference dangling, so the
                // code below uses lines.back().
                std::vector<Glyph> next(line.begin() + static_cast<long>(std::min(cut + 1, line.size())),
                                        line.end());
                line.resize(cut);
                lines.push_back(std::move(next));
                width = lineWidth(lines.back());
            }
            lines.back().push_back({run.text.substr(begin, i - begin), run.color, advance});
            width += advance;
        }
    }
    std::vector<Line> out;
    for (const auto& glyphs : lines) {
        Line line;
        for (const Glyph& g : glyphs) {
            // Neighbours of equal colour join even across runs, so fewer pieces are rendered and
            // drawn.
            if (line.pieces.empty() || !(line.pieces.back().second == g.color))
                line.pieces.emplace_back(g.bytes, g.color);
            else
                line.pieces.back().first += g.bytes;
        }
        out.push_back(std::move(line));
    }
    return out;
}

const std::vector<SdlText::Line>& SdlText::CachedLayout(const std::vector<TextRun>& runs, int pixels,
                                                        float wrapWidth) {
    // The key holds all that Layout depends on: size, wrap width, and each run's colour and text.
    // Outline, alignment and position are left out because they matter only when drawing. The
    // returned lines are to be used before EndFrame, which may drop them.
    std::string key = std::to_string(pixels) + "/" + std::to_string(wrapWidth);
    for (const TextRun& run : runs) {
        key.append(reinterpret_cast<const char*>(&run.color), sizeof(run.color));
        key += run.text;
        key += '\0';
    }
    auto it = mLayouts.find(key);
    if (it == mLayouts.end())
        it = mLayouts.emplace(key, LaidOut{Layout(runs, Font(pixels, 0), wrapWidth)}).first;
    it->second.lastUsed = mFrame;
    return it->second.lines;
}

void SdlText::DrawLines(const std::vector<Line>& lines, const DrawCommand& c, const CanvasFit& fit,
                        int pixels, int outline) {
    TTF_Font* font = Font(pixels, 0);
    const RectF box = fit.ToPixels(c.Bounds());
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    const float total = lineHeight * static_cast<float>(lines.size());
    // An alignment value of 5 gives column 2 and row 1: right, middle.
    const int align = static_cast<int>(c.align);
    const int column = align % 3, row = align / 3;  // left/centre/right, upper/middle/lower
    // Two lines of 20 pixels in a box 100 high start 30 below its top when centred. Lines taller
    // than the box run past it, above as well as below when centred.
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
    for (const Line& line : lines) {
        float width = 0;
        for (const auto& [text, colour] : line.pieces) width += PieceWidth(text, pixels);
        float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - width) / 2 : box.x + box.w - width;
        for (const auto& [text, colour] : line.pieces) {
            const float pieceWidth = PieceWidth(text, pixels);
            if (pieceWidth <= 0) continue;
            // The outlined picture reaches outline pixels further out on each side, so it starts
            // that much up and to the left. It is drawn first so that the fill lies on top. Only
            // the alpha of the command's colour is applied, to both.
            if (outline > 0)
                DrawPiece(
                    text, x - static_cast<float>(outline), y - static_cast<float>(outline), pixels, outline,
                    {c.outlineColor.r, c.outlineColor.g, c.outlineColor.b, c.outlineColor.a * c.color.a});
            DrawPiece(text, x, y, pixels, 0, {colour.r, colour.g, colour.b, colour.a * c.color.a});
            x += pieceWidth;
        }
        y += lineHeight;
    }
}

void SdlText::Draw(const DrawCommand& c, const CanvasFit& fit) {
    // Text is rasterised at its final pixel size and drawn unscaled: size 24 at scale 1.5 becomes
    // 36 pixels. The lower bounds keep tiny scales from asking for a size or outline of 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(c.fontSize * fit.scale)));
    TTF_Font* font = Font(pixels, 0);
    if (!font) return;
    const int outline = c.hasOutline ? std::max(1, static_cast<int>(std::lround(2 * fit.scale))) : 0;
    // Glyph advances are in output pixels, so the box width is scaled to match.
    const float wrap = c.Bounds().w * fit.scale;
    DrawLines(CachedLayout(c.runs, pixels, wrap), c, fit, pixels, outline);
}

// Wraps the text in a command of its own, with corners clockwise from the upper left, so labels
// share wrapping, caches and drawing with other text. The colour travels in the run.
void SdlText::DrawLabel(const std::string& text, const RectF& box, Color colour, float fontSize,
                        const CanvasFit& fit) {
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.corners[0] = {box.x, box.y};
    label.corners[1] = {box.x + box.w, box.y};
    label.corners[2] = {box.x + box.w, box.y + box.h};
    label.corners[3] = {box.x, box.y + box.h};
    label.runs = {{text, colour}};
    label.fontSize = fontSize;
    Draw(label, fit);
}

void SdlText::EndFrame() {
    ++mFrame;
    // Sweeping every 60th frame, with a limit of 120, drops an entry 121 to 180 frames after its
    // last use. One last used at frame 59 goes at frame 180, one from frame 60 at frame 240.
    if (mFrame % 60 != 0) return;
    std::erase_if(mLayouts, [this](auto& entry) { return mFrame - entry.second.lastUsed > 120; });
    // An entry's region must be released before the entry goes, or its place in the page would
    // stay taken. Queued triangles may still read these pictures, so this has to come after the
    // batch is flushed.
    std::erase_if(mGlyphs, [this](auto& entry) {
        if (mFrame - entry.second.lastUsed <= 120) return false;
        if (entry.second.region) mAtlas.Release(*entry.second.region);
        return true;
    });
    std::erase_if(mPieces, [this](auto& entry) {
        if (mFrame - entry.second.lastUsed <= 120) return false;
        Free(entry.second);
        return true;
    });
}

}  // namespace engine
