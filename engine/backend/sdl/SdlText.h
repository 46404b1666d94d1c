#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/CanvasFit.h"
#include "engine/core/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text through SDL_ttf with one CJK-capable font: runs of colour laid out in lines (explicit
// breaks, and wrapping at the box width: at the last space for words, anywhere for CJK), aligned
// in the box, with an optional outline. Glyphs are rasterised at the pixel size drawn; rendered
// pieces are cached by text and size and tinted when drawn, and a label's lines are laid out
// again only when its runs, size or box width change.
class SdlText {
  public:
    // The font file to use: the given path, else $MANTIS_FONT, else the fontconfig match for
    // Chinese; empty when there is none.
    static std::string FindCjkFont(const std::string& configured);

    // Throws std::runtime_error when the font cannot be opened.
    SdlText(SDL_Renderer* renderer, std::string fontFile);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    void Draw(const DrawCommand& text, const CanvasFit& fit);
    // One line centred in a box (labels of missing sprites).
    void DrawLabel(const std::string& text, const RectF& box, Color colour, float fontSize,
                   const CanvasFit& fit);
    void EndFrame();

  private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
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
    TTF_Font* Font(int pixels, int outline);
    Piece* Render(const std::string& text, int pixels, int outline);
    std::vector<Line> Layout(const std::vector<TextRun>& runs, TTF_Font* font, float wrapWidth);
    const std::vector<Line>& CachedLayout(const std::vector<TextRun>& runs, int pixels, float wrapWidth);
    void DrawLines(const std::vector<Line>& lines, const DrawCommand& c, const CanvasFit& fit, int pixels,
                   int outline);

    SDL_Renderer* mRenderer;
    std::string mFontFile;
    std::map<std::pair<int, int>, TTF_Font*> mFonts;
    std::unordered_map<std::string, Piece> mPieces;
    std::unordered_map<std::string, LaidOut> mLayouts;
    int64_t mFrame = 0;
};

}  // namespace engine
