#pragma once
#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlGeometryBatch.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/backend/sdl/ShownQuad.h"
#include "engine/core/DrawList.h"

namespace engine {

// Draws a frame's draw list into the renderer's target, the canvas fitted into the output.
// Everything goes as triangles batched while texture and clip stay the same, but for the copy
// path: upright and turned whole sprites on the software renderer, and opaque pictures drawn
// opaque (unblended). Clip and draw colour are set only when they change, and what lies wholly
// outside its clip or is fully transparent is not drawn. A sprite's quad is drawn only over its
// picture's visible part where the renderer places that part exactly (not on the software
// renderer).
class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, std::string fontFile);
    void Draw(const DrawList& list, int pixelWidth, int pixelHeight);
    void EndFrame();
    SdlTextures& Textures() { return mTextures; }
    const SdlGeometryBatch& Batch() const { return mBatch; }
    const SdlText& Text() const { return mText; }

  private:
    void DrawCommandOnce(const DrawCommand& c);
    // The command's clip in pixels, within the canvas.
    SDL_Rect ClipRect(const DrawCommand& c) const;
    void SetClip(const SDL_Rect& rect);
    void SetDrawColour(SDL_Color colour);
    void DrawQuad(const DrawCommand& c);
    // The command's quad with another picture and colour.
    void FillQuad(const DrawCommand& c, const SdlTextures::Picture& picture, Color colour);
    // The visible part whole drawn at full strength with its picture's flats filled in one colour;
    // false when the picture has none or the quad is tinted, translucent, turned or mirrored by its
    // corners.
    bool FillFlats(const ShownQuad& quad, const SdlTextures::Picture& picture, SDL_Color colour);
    // The copy path for the visible part whole on a rectangle; false when the quad is not one.
    bool CopyQuad(const ShownQuad& quad, const SdlTextures::Picture& picture, SDL_Color colour);
    // Queues textured (or, without a texture, one-colour) triangles tinted by their vertex colours.
    void AddTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    void DrawMesh(const DrawCommand& c);
    void DrawMissing(const DrawCommand& c);
    // The picture of a command's sprite at the size it is drawn; no texture for none or a failed
    // file.
    SdlTextures::Picture PictureFor(const DrawCommand& c, SdlTextures::Look look = SdlTextures::Look::Normal);
    // White in a shared page, for one-colour geometry; no texture when there is no page.
    SdlTextures::Picture White();

    SDL_Renderer* mRenderer;
    SdlTextures mTextures;
    SdlGeometryBatch mBatch;
    SdlText mText;
    CanvasFit mFit;
    SDL_Rect mClip{0, 0, -1, -1};
    SDL_Color mDrawColour{0, 0, 0, 0};
    std::set<std::string> mReportedMissing;
    std::vector<SDL_Vertex> mVertices;  // parts of a picture drawn apart
    std::vector<int> mIndices;
    // Whether sprites' quads are cut to their pictures' visible parts and drawn as triangles (not
    // on the software renderer, which would place the cut part and triangles differently).
    bool mCutsToVisible;
};

}  // namespace engine
