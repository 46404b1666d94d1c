/*
 * Turns sprite files into textures and keeps them in a cache until they go unused. Get builds a
 * key from file, size and look; on a miss, Load has Rasterise read the file (through LoadSvg for
 * an SVG, which also draws its texts), trims transparent borders and puts the pixels into an atlas
 * page or a texture of their own. Get stamps the entry with the current frame number, which
 * EndFrame advances and compares when it frees old entries. A returned Picture refers to what its
 * cache entry holds, so it must not be kept beyond that entry.
 */
#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SvgText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Fonts kept open for the sizes SVG texts are drawn at; all are closed when there would be more.
constexpr size_t kMaxFonts = 24;

// Only the file's characters are lowered, so ".SVG" matches too; the length test keeps end() - 4
// inside the string.
bool IsSvg(const std::string& file) {
    return file.size() >= 4 && std::equal(file.end() - 4, file.end(), ".svg", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The surface as RGBA32 (taking it over); null when it cannot be converted.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    // A surface already in this format comes back as the same pointer; otherwise the source is
    // freed whether or not the conversion worked. Either way the caller may go on using only the
    // result.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

// An RGBA32 picture with its colours replaced.
void Recolour(SDL_Surface* rgba, SdlTextures::Look look) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                // RGBA32 keeps alpha in byte 3 whatever the byte order of the machine, so channels
                // 0 to 2 are the colours alone. Inverted, 200 becomes 55.
                Uint8& v = row[x * 4 + channel];
                v = look == SdlTextures::Look::White ? 255 : static_cast<Uint8>(255 - v);
            }
    }
    SDL_UnlockSurface(rgba);
}

// The smallest rectangle holding every pixel of an RGBA32 picture that is not wholly transparent,
// with a ring of one pixel within the picture; the whole picture when every pixel is.
SDL_Rect VisiblePart(SDL_Surface* rgba) {
    // The bounds start inside out, so the first visible pixel replaces all four, and maxX is still
    // -1 if there was none.
    int minX = rgba->w, maxX = -1, minY = rgba->h, maxY = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockSurface(rgba);
    if (maxX < 0) return {0, 0, rgba->w, rgba->h};
    // Visible pixels only in column 5 of a picture 10 wide give columns 4 to 6, a width of 3; only
    // in column 0, the ring is cut at the edge and gives columns 0 to 1.
    minX = std::max(minX - 1, 0);
    minY = std::max(minY - 1, 0);
    maxX = std::min(maxX + 1, rgba->w - 1);
    maxY = std::min(maxY + 1, rgba->h - 1);
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Whether every pixel of the part of an RGBA32 picture is wholly opaque.
bool Opaque(SDL_Surface* rgba, const SDL_Rect& part) {
    SDL_LockSurface(rgba);
    bool opaque = true;
    for (int y = part.y; opaque && y < part.y + part.h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = part.x; opaque && x < part.x + part.w; ++x) opaque = row[x * 4 + 3] == 255;
    }
    SDL_UnlockSurface(rgba);
    return opaque;
}

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, std::string fontFile)
    : mRenderer(renderer), mFontFile(std::move(fontFile)), mAtlas(renderer) {
    // With no font file, or when TTF_Init fails, Font returns null and SVG texts are left out. The
    // flag also pairs TTF_Quit with an init that succeeded.
    mTtfStarted = !mFontFile.empty() && TTF_Init() == 0;
}

SdlTextures::~SdlTextures() {
    // A shared entry's texture is a whole atlas page that other entries may use, so only separate
    // textures are destroyed here. The renderer must still exist. Fonts are closed before
    // TTF_Quit, as closing them needs the library running.
    for (auto& [key, entry] : mTextures)
        if (entry.picture.texture && !entry.shared) SDL_DestroyTexture(entry.picture.texture);
    for (auto& [key, font] : mFonts)
        if (font) TTF_CloseFont(font);
    if (mTtfStarted) TTF_Quit();
}

int SdlTextures::Bucket(float pixels) {
    const float clamped = std::clamp(pixels, 8.0f, 4096.0f);
    // Works in quarter steps of log2: 65 gives 24.09, rounded up to 25, and 2^6.25 is 76.1, so 77.
    // The small subtraction keeps an exact step from being pushed up by rounding error: 64 gives
    // 24 and stays 64.
    const float quarterOctaves = std::ceil(std::log2(clamped) * 4 - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(quarterOctaves / 4))));
}

SdlTextures::Picture SdlTextures::Get(const std::string& file, float pixelWidth, float pixelHeight, Look look,
                                      bool trimmed) {
    const bool svg = IsSvg(file);
    // Sizes are rounded before they enter the key, so nearby sizes share one entry; other files
    // get 0 and ignore the size asked for. White at 65 by 64 pixels, a.svg has the key
    // "a.svg@77x64#white".
    const int w = svg ? Bucket(pixelWidth) : 0, h = svg ? Bucket(pixelHeight) : 0;
    std::string key = svg ? file + "@" + std::to_string(w) + "x" + std::to_string(h) : file;
    if (look != Look::Normal) key += look == Look::White ? "#white" : "#inverted";
    if (!trimmed) key += "#whole";
    auto it = mTextures.find(key);
    if (it == mTextures.end())
        it = mTextures
                 .emplace(key,
                          Load(file, w, h, look, svg && w <= kLargestShared && h <= kLargestShared, trimmed))
                 .first;
    it->second.lastUsed = mFrame;
    return it->second.picture;
}

SdlTextures::Entry SdlTextures::Load(const std::string& file, int width, int height, Look look, bool shared,
                                     bool trimmed) {
    ++mRasterisations;
    SDL_Surface* surface = Rasterise(file, width, height, look);
    if (!surface) return {};
    const SDL_Rect part = trimmed ? VisiblePart(surface) : SDL_Rect{0, 0, surface->w, surface->h};
    // The kept part, as a surface over the picture's own pixels.
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(part.y) * surface->pitch + part.x * 4,
        part.w, part.h, 32, surface->pitch, SDL_PIXELFORMAT_RGBA32);
    Entry entry;
    // When the atlas gives no region, shared stays empty and the picture falls through to a
    // texture of its own.
    if (kept && shared) entry.shared = mAtlas.Add(kept);
    if (entry.shared) {
        int pageWidth = 0, pageHeight = 0;
        SDL_QueryTexture(entry.shared->texture, nullptr, nullptr, &pageWidth, &pageHeight);
        entry.picture = {entry.shared->texture, entry.shared->rect, pageWidth, pageHeight};
    } else if (SDL_Texture* texture = kept ? SDL_CreateTextureFromSurface(mRenderer, kept) : nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry.picture = {texture, {0, 0, part.w, part.h}, part.w, part.h};
    }
    const auto w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    // Fractions of the whole picture, so they hold at whatever size the sprite is drawn: columns 4
    // to 6 of 10 give x 0.4 and w 0.3.
    entry.picture.visible = {static_cast<float>(part.x) / w, static_cast<float>(part.y) / h,
                             static_cast<float>(part.w) / w, static_cast<float>(part.h) / h};
    // The ring counts as part of the tested area, so a trimmed picture passes only when nothing
    // was cut off its sides.
    entry.picture.opaque = Opaque(surface, part);
    // Shared pages hold only small pictures, too small to be worth filling.
    if (trimmed && !entry.shared)
        if (std::optional<PictureFlats> flats = PictureFlats::Of(surface, part)) {
            // Held by pointer so that the address in picture.flats stays valid when the entry is
            // moved into the map.
            entry.flats = std::make_unique<PictureFlats>(std::move(*flats));
            entry.picture.flats = entry.flats.get();
        }
    // kept only borrows the pixels of surface, so it goes first, and both go only after the
    // opacity and flats checks have read them.
    SDL_FreeSurface(kept);
    SDL_FreeSurface(surface);
    return entry;
}

SDL_Surface* SdlTextures::Rasterise(const std::string& file, int width, int height, Look look) {
    // Width is 0 only for files that are not SVG, since Bucket never returns less than 8.
    SDL_Surface* surface = width > 0 ? LoadSvg(file, width, height) : IMG_Load(file.c_str());
    if (!surface) {
        Log::Warning("sprite file cannot be loaded: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    SDL_Surface* rgba = ToRgba(surface);
    // Runs after LoadSvg has drawn the texts, so they are recoloured with the rest of the picture.
    if (rgba && look != Look::Normal) Recolour(rgba, look);
    return rgba;
}

SDL_Surface* SdlTextures::LoadSvg(const std::string& file, int width, int height) {
    size_t size = 0;
    // The bytes are read into memory because they serve twice, for the rasteriser and for the text
    // parser. Both only refer to them, so they are freed last.
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) return nullptr;
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size))) {
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    }
    if (surface) DrawSvgText(surface, std::string_view(static_cast<const char*>(data), size));
    SDL_free(data);
    return surface;
}

void SdlTextures::DrawSvgText(SDL_Surface* surface, std::string_view svg) {
    const SvgText document = SvgText::Parse(svg);
    if (document.Items().empty() || document.Width() <= 0 || document.Height() <= 0) return;
    // The rasteriser fits the document into the surface from its top left corner.
    const float sx = static_cast<float>(surface->w) / document.Width();
    // The scales come from the surface actually made. A 64x32 document on a 128x64 surface has
    // both at 2, so with unit 1 a font size of 10 becomes 20 pixels.
    const float sy = static_cast<float>(surface->h) / document.Height();
    const float unit = document.Unit();
    const float largest = 2.0f * static_cast<float>(std::max(surface->w, surface->h));
    for (const SvgText::Item& item : document.Items()) {
        const float pixels = item.fontSize * unit * std::min(sx, sy);
        // Text far larger than the picture is a broken file, not a label.
        if (!(pixels >= 1) || pixels > largest) continue;
        TTF_Font* font = Font(static_cast<int>(std::lround(pixels)), item.bold);
        if (!font) return;
        SDL_Surface* text =
            TTF_RenderUTF8_Blended(font, item.text.c_str(), SDL_Color{item.r, item.g, item.b, 255});
        if (!text) continue;
        const float width = static_cast<float>(text->w);
        // The anchor says which point of the text lies at x: with x 32, scale 2 and a
        // middle-anchored text 50 wide, left is 64 - 25 = 39.
        const float shift = item.anchor == SvgText::Anchor::Middle ? width / 2
                            : item.anchor == SvgText::Anchor::End  ? width
                                                                   : 0;
        const float left = (document.OffsetX() + item.x * unit) * sx - shift;
        // An item's y is its baseline, while the rendered text starts at its top, one ascent
        // higher.
        const float top =
            (document.OffsetY() + item.y * unit) * sy - static_cast<float>(TTF_FontAscent(font));
        // Text wholly outside the picture is skipped; text partly outside is clipped by the blit.
        if (left < static_cast<float>(surface->w) && top < static_cast<float>(surface->h) &&
            left + width > 0 && top + static_cast<float>(text->h) > 0) {
            SDL_Rect dst{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), 0, 0};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, surface, &dst);
        }
        SDL_FreeSurface(text);
    }
}

TTF_Font* SdlTextures::Font(int pixels, bool bold) {
    if (!mTtfStarted) return nullptr;
    const auto key = std::make_pair(pixels, bold);
    if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
    // Failed sizes count towards the limit and are forgotten here too, so they may be tried again.
    // Clearing invalidates every font pointer handed out earlier, so callers must not keep one
    // across another call.
    if (mFonts.size() >= kMaxFonts) {
        for (auto& [k, font] : mFonts)
            if (font) TTF_CloseFont(font);
        mFonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(mFontFile.c_str(), pixels);
    if (font)
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    else
        Log::Warning("font for sprite texts cannot be opened: " + mFontFile + " (" + TTF_GetError() + ")");
    mFonts[key] = font;  // a failure is remembered too
    return font;
}

void SdlTextures::EndFrame(int frames) {
    ++mFrame;
    // The cache is swept only every 60th frame, so entries can outlive the limit: with 300 frames,
    // one last used at frame 0 survives the sweep at 300 and goes at 360.
    if (mFrame % 60 != 0) return;
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        // Failed loads stay remembered; only real textures age out.
        Entry& entry = it->second;
        if (entry.picture.texture && mFrame - entry.lastUsed > frames) {
            if (entry.shared)
                mAtlas.Release(*entry.shared);
            else
                SDL_DestroyTexture(entry.picture.texture);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
