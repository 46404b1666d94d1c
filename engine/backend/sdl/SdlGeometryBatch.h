#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// Triangles waiting to be drawn: consecutive geometry with the same texture (blend and clip are
// the drawer's, which flushes before changing them) goes to the renderer as one call.
class SdlGeometryBatch {
  public:
    explicit SdlGeometryBatch(SDL_Renderer* renderer) : mRenderer(renderer) {}
    // Queues vertices and their indices (into those vertices); flushes first for another texture.
    void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
             int indexCount);
    void Flush();
    // Geometry calls made so far (tests).
    int Calls() const { return mCalls; }

  private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    int mCalls = 0;
};

}  // namespace engine
