#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlAtlas.h"
#include "engine/backend/sdl/SdlGeometryBatch.h"
#include "engine/core/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text through SDL_ttf with one CJK-capable font: runs of colour laid out in lines (explicit
// breaks, and wrapping at the box width: at the last space for words, anywhere for CJK), aligned
// in the box, with an optional outline. Glyphs are rasterised at the pixel size drawn; rendered
// pieces are cached by text and size and tinted when drawn, and a label's lines are laid out
// again only when its runs, size or box width change. Numbers (digits and their signs) are drawn
// glyph by glyph from a glyph cache per size and outline, where the whole piece would have put
// them, so a counting or rising number rasterises no new picture each frame. Glyphs and small
// pieces lie in the sprites' shared pages, so text and the sprites around it batch.
class SdlText {
  public:
    // The font file to use: the given path, else $MANTIS_FONT, else the fontconfig match for
    // Chinese; empty when there is none.
    static std::string FindCjkFont(const std::string& configured);

    // Throws std::runtime_error when the font cannot be opened. `atlas` (the sprites' pages)
    // outlives the text. With a batch (which outlives the text too), pictures are queued in it as
    // triangles; without one, each is copied.
    SdlText(SDL_Renderer* renderer, std::string fontFile, SdlAtlas& atlas, SdlGeometryBatch* batch = nullptr);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    void Draw(const DrawCommand& text, const CanvasFit& fit);
    // One line centred in a box (labels of missing sprites).
    void DrawLabel(const std::string& text, const RectF& box, Color colour, float fontSize,
                   const CanvasFit& fit);
    void EndFrame();
    // Pictures rasterised so far, pieces and glyphs (tests).
    size_t Rasterisations() const { return mRasterisations; }

  private:
    // A rendered piece: its place in a shared page, or a texture of its own (shared false).
    struct Piece {
        SdlAtlas::Region picture;
        bool shared = false;
        int64_t lastUsed = 0;
    };
    struct Glyph {
        std::string bytes;
        Color color;
        int advance = 0;
    };
    struct Line {
        std::vector<std::pair<std::string, Color>> pieces;
    };
    struct LaidOut {
        std::vector<Line> lines;
        int64_t lastUsed = 0;
    };
    struct GlyphPicture {
        std::optional<SdlAtlas::Region> region;  // none for a glyph without pixels (a space)
        int64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixels, int outline);
    Piece* Render(const std::string& text, int pixels, int outline);
    const GlyphPicture& RenderGlyph(uint32_t codePoint, int pixels, int outline);
    // A piece's width as drawn: the width of its whole picture.
    float PieceWidth(const std::string& text, int pixels);
    // Draws a piece at (x, y) in one colour, whole or (numbers) glyph by glyph.
    void DrawPiece(const std::string& text, float x, float y, int pixels, int outline, Color colour);
    void DrawGlyphs(const std::string& text, float x, float y, int pixels, int outline, Color colour);
    // A rendered picture 1:1 with its top left at (x, y), tinted.
    void DrawPicture(const SdlAtlas::Region& picture, float x, float y, Color colour);
    void Free(const Piece& piece);
    std::vector<Line> Layout(const std::vector<TextRun>& runs, TTF_Font* font, float wrapWidth);
    const std::vector<Line>& CachedLayout(const std::vector<TextRun>& runs, int pixels, float wrapWidth);
    void DrawLines(const std::vector<Line>& lines, const DrawCommand& c, const CanvasFit& fit, int pixels,
                   int outline);

    SDL_Renderer* mRenderer;
    std::string mFontFile;
    std::map<std::pair<int, int>, TTF_Font*> mFonts;
    std::unordered_map<std::string, Piece> mPieces;
    std::unordered_map<std::string, LaidOut> mLayouts;
    SdlAtlas& mAtlas;
    SdlGeometryBatch* mBatch;
    std::map<std::tuple<int, int, uint32_t>, GlyphPicture> mGlyphs;  // by size, outline, code point
    int64_t mFrame = 0;
    size_t mRasterisations = 0;
};

}  // namespace engine
