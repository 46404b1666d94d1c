#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsSvg(const std::string& file) {
    return file.size() >= 4 && std::equal(file.end() - 4, file.end(), ".svg", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The surface in RGBA with its colours replaced; null when it cannot be converted.
SDL_Surface* Recoloured(SDL_Surface* surface, SdlTextures::Look look) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                Uint8& v = row[x * 4 + channel];
                v = look == SdlTextures::Look::White ? 255 : static_cast<Uint8>(255 - v);
            }
    }
    SDL_UnlockSurface(rgba);
    return rgba;
}

}  // namespace

SdlTextures::~SdlTextures() {
    for (auto& [key, entry] : mTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

int SdlTextures::Bucket(float pixels) {
    const float clamped = std::clamp(pixels, 8.0f, 4096.0f);
    const float quarterOctaves = std::ceil(std::log2(clamped) * 4 - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(quarterOctaves / 4))));
}

SDL_Texture* SdlTextures::Get(const std::string& file, float pixelWidth, float pixelHeight, Look look) {
    const bool svg = IsSvg(file);
    const int w = svg ? Bucket(pixelWidth) : 0, h = svg ? Bucket(pixelHeight) : 0;
    std::string key = svg ? file + "@" + std::to_string(w) + "x" + std::to_string(h) : file;
    if (look != Look::Normal) key += look == Look::White ? "#white" : "#inverted";
    auto it = mTextures.find(key);
    if (it == mTextures.end()) it = mTextures.emplace(key, Entry{Load(file, w, h, look)}).first;
    it->second.lastUsed = mFrame;
    return it->second.texture;
}

SDL_Texture* SdlTextures::Load(const std::string& file, int width, int height, Look look) {
    SDL_Surface* surface = nullptr;
    if (width > 0) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) {
        Log::Warning("sprite file cannot be loaded: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    if (look != Look::Normal && !(surface = Recoloured(surface, look))) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void SdlTextures::EndFrame(int frames) {
    ++mFrame;
    if (mFrame % 60 != 0) return;
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        // Failed loads stay remembered; only real textures age out.
        if (it->second.texture && mFrame - it->second.lastUsed > frames) {
            SDL_DestroyTexture(it->second.texture);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
