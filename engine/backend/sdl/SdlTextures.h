#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/backend/sdl/PictureFlats.h"
#include "engine/backend/sdl/SdlAtlas.h"
#include "engine/core/DrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Sprite textures by file. PNG files load once at their own size; SVG files are rasterised at the
// size they are drawn, rounded up to a quarter octave so that a growing sprite makes only a few
// textures. Textures not drawn for a while are freed; a file that fails to load is remembered
// (and logged once) so it is not read again every frame. The rasteriser leaves out an SVG's
// <text> elements; they are drawn over its picture in the given font. SVG pictures of at most
// kLargestShared pixels a side share pages of an atlas, so that sprites of different files batch.
// A picture is kept trimmed to its pixels that are not wholly transparent and a ring of one pixel
// around them (what linear filtering reads at their edge), so that only that part is drawn.
class SdlTextures {
  public:
    // A sprite as drawn, or recoloured for the material effects that vertex colours cannot show:
    // every pixel white (the hit flash, tinted by the vertex colour) or with inverted colours
    // (the negative look). The alpha stays the sprite's.
    enum class Look { Normal, White, Inverted };
    // A sprite's picture: its texture, where in it the picture's kept part lies (all of the
    // texture, or its place in a shared page) and which part of the whole picture that is (0 to 1
    // over it); texture null when the file cannot be loaded.
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{0, 0, 0, 0};
        int textureWidth = 0, textureHeight = 0;
        RectF visible{0, 0, 1, 1};
        // Every kept pixel wholly opaque: drawn opaque, it can replace what is below unblended.
        bool opaque = false;
        // Where a large trimmed picture is one opaque colour; null for none.
        const PictureFlats* flats = nullptr;
    };
    static constexpr int kLargestShared = 256;

    SdlTextures(SDL_Renderer* renderer, std::string fontFile);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // pixelWidth/Height: the whole sprite's size on screen. `trimmed` false: the whole picture,
    // for geometry that cannot be cut to the visible part.
    Picture Get(const std::string& file, float pixelWidth, float pixelHeight, Look look = Look::Normal,
                bool trimmed = true);
    // Frees what has not been drawn in the last `frames` frames.
    void EndFrame(int frames = 300);
    // Rounds a pixel size up to the next quarter octave (at least 8, at most 4096).
    static int Bucket(float pixels);
    size_t Count() const { return mTextures.size(); }
    // Pictures made from files so far (tests: a growing sprite makes only a few).
    size_t Rasterisations() const { return mRasterisations; }
    // Shared pages made so far (tests).
    size_t AtlasPages() const { return mAtlas.Pages(); }
    // The shared pages, which texts and one-colour geometry share with the sprites.
    SdlAtlas& Atlas() { return mAtlas; }

  private:
    struct Entry {
        Picture picture;
        std::optional<SdlAtlas::Region> shared;
        std::unique_ptr<PictureFlats> flats;
        int64_t lastUsed = 0;
    };
    // `shared`: into a page of the atlas where it fits.
    Entry Load(const std::string& file, int width, int height, Look look, bool shared, bool trimmed);
    // The file's picture at the size (0: its own) in the look, as RGBA32; null when it cannot be
    // loaded.
    SDL_Surface* Rasterise(const std::string& file, int width, int height, Look look);
    SDL_Surface* LoadSvg(const std::string& file, int width, int height);
    void DrawSvgText(SDL_Surface* surface, std::string_view svg);
    TTF_Font* Font(int pixels, bool bold);

    SDL_Renderer* mRenderer;
    std::string mFontFile;
    bool mTtfStarted = false;
    std::map<std::pair<int, bool>, TTF_Font*> mFonts;
    SdlAtlas mAtlas;
    std::unordered_map<std::string, Entry> mTextures;
    int64_t mFrame = 0;
    size_t mRasterisations = 0;
};

}  // namespace engine
