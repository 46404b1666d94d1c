#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/core/DrawList.h"

struct SDL_Renderer;

namespace engine {

// Draws a frame's draw list into the renderer's target, the canvas fitted into the output.
class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, std::string fontFile);
    void Draw(const DrawList& list, int pixelWidth, int pixelHeight);
    void EndFrame();
    SdlTextures& Textures() { return mTextures; }

  private:
    void Clip(const DrawCommand& c);
    void DrawQuad(const DrawCommand& c);
    // The command's quad with another texture and colour.
    void FillQuad(const DrawCommand& c, SDL_Texture* texture, Color colour);
    void DrawMesh(const DrawCommand& c);
    void DrawMissing(const DrawCommand& c);
    // The texture of a command's sprite at the size it is drawn; null for none or a failed file.
    SDL_Texture* TextureFor(const DrawCommand& c, const RectF& bounds,
                            SdlTextures::Look look = SdlTextures::Look::Normal);

    SDL_Renderer* mRenderer;
    SdlTextures mTextures;
    SdlText mText;
    CanvasFit mFit;
    std::set<std::string> mReportedMissing;
};

}  // namespace engine
