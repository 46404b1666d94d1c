#pragma once
// What the screenshot checkers share: reading a PNG as RGBA pixels, and where the 1080 x 1920
// canvas lies in it (letter-boxed, as the window shows it).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

// The picture in RGBA32; null when it cannot be read. The caller frees it.
inline SDL_Surface* LoadRgba(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

inline const uint8_t* PixelAt(const SDL_Surface& image, int x, int y) {
    return static_cast<const uint8_t*>(image.pixels) + y * image.pitch + x * 4;
}

// Picture pixels per canvas unit and the canvas's top-left corner in the picture.
struct CanvasFit {
    double scale;
    double left;
    double top;

    static CanvasFit Of(const SDL_Surface& image) {
        const double scale = std::min(image.w / 1080.0, image.h / 1920.0);
        return {scale, (image.w - 1080 * scale) / 2, (image.h - 1920 * scale) / 2};
    }
    double PictureX(double canvasX) const { return left + canvasX * scale; }
    double PictureY(double canvasY) const { return top + canvasY * scale; }
    double CanvasX(double pictureX) const { return (pictureX - left) / scale; }
    double CanvasY(double pictureY) const { return (pictureY - top) / scale; }
};
