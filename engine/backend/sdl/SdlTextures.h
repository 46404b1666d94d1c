#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Sprite textures by file. PNG files load once at their own size; SVG files are rasterised at the
// size they are drawn, rounded up to a quarter octave so that a growing sprite makes only a few
// textures. Textures not drawn for a while are freed; a file that fails to load is remembered
// (and logged once) so it is not read again every frame. The rasteriser leaves out an SVG's
// <text> elements; they are drawn over its picture in the given font.
class SdlTextures {
  public:
    // A sprite as drawn, or recoloured for the material effects that vertex colours cannot show:
    // every pixel white (the hit flash, tinted by the vertex colour) or with inverted colours
    // (the negative look). The alpha stays the sprite's.
    enum class Look { Normal, White, Inverted };

    SdlTextures(SDL_Renderer* renderer, std::string fontFile);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // Null when the file cannot be loaded. pixelWidth/Height: the whole sprite's size on screen.
    SDL_Texture* Get(const std::string& file, float pixelWidth, float pixelHeight, Look look = Look::Normal);
    // Frees what has not been drawn in the last `frames` frames.
    void EndFrame(int frames = 300);
    // Rounds a pixel size up to the next quarter octave (at least 8, at most 4096).
    static int Bucket(float pixels);
    size_t Count() const { return mTextures.size(); }
    // Pictures made from files so far (tests: a growing sprite makes only a few).
    size_t Rasterisations() const { return mRasterisations; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    SDL_Texture* Load(const std::string& file, int width, int height, Look look);
    SDL_Surface* LoadSvg(const std::string& file, int width, int height);
    void DrawSvgText(SDL_Surface* surface, std::string_view svg);
    TTF_Font* Font(int pixels, bool bold);

    SDL_Renderer* mRenderer;
    std::string mFontFile;
    bool mTtfStarted = false;
    std::map<std::pair<int, bool>, TTF_Font*> mFonts;
    std::unordered_map<std::string, Entry> mTextures;
    int64_t mFrame = 0;
    size_t mRasterisations = 0;
};

}  // namespace engine
