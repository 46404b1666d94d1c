// png-hole FILE X Y W H: exit 0 when the tutorial hole of size W x H centred on canvas point (X, Y)
// (1080 x 1920 units, letter-boxed into the picture as the window shows it) is brighter than the
// mask around it: the mean brightness of its middle half is above that of a band round it by at
// least a tenth of the scale. 1 when it is not, 2 when the file cannot be read.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CanvasPicture.h"

namespace {

constexpr double kBand = 60;  // canvas units of mask round the hole that are measured
constexpr double kMinContrast = 25.5;

struct Mean {
    double sum = 0;
    long count = 0;
    double Value() const { return count > 0 ? sum / static_cast<double>(count) : 0; }
};

double Brightness(const uint8_t* pixel) {
    return 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: png-hole FILE X Y W H\n");
        return 2;
    }
    SDL_Surface* image = LoadRgba(argv[1]);
    if (!image) return 2;
    const CanvasFit fit = CanvasFit::Of(*image);
    const double cx = std::atof(argv[2]), cy = std::atof(argv[3]);
    const double halfW = std::atof(argv[4]) / 2, halfH = std::atof(argv[5]) / 2;
    Mean inside, around;
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x) {
            // How far the pixel's centre lies from the hole's, in canvas units along each axis.
            const double dx = std::abs(fit.CanvasX(x + 0.5) - cx), dy = std::abs(fit.CanvasY(y + 0.5) - cy);
            const bool middle = dx <= halfW / 2 && dy <= halfH / 2;
            const bool band = (dx > halfW || dy > halfH) && dx <= halfW + kBand && dy <= halfH + kBand;
            if (!middle && !band) continue;
            Mean& mean = middle ? inside : around;
            mean.sum += Brightness(PixelAt(*image, x, y));
            ++mean.count;
        }
    SDL_FreeSurface(image);
    std::printf("%s: hole %.0f, mask around it %.0f\n", argv[1], inside.Value(), around.Value());
    return inside.count > 0 && around.count > 0 && inside.Value() >= around.Value() + kMinContrast ? 0 : 1;
}
