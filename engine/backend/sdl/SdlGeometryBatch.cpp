/*
 * Gathers triangles into one vertex and index list and hands them to the renderer in a single call
 * when another texture arrives or the owner flushes.
 */
#include "engine/backend/sdl/SdlGeometryBatch.h"

namespace engine {

void SdlGeometryBatch::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    if (texture != mTexture) Flush();
    mTexture = texture;
    const int base = static_cast<int>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices, vertices + vertexCount);
    // With 4 vertices already queued, a caller's indices 0, 1, 2 become 4, 5, 6.
    for (int i = 0; i < indexCount; ++i) mIndices.push_back(base + indices[i]);
}

void SdlGeometryBatch::Flush() {
    if (mIndices.empty()) return;
    SDL_RenderGeometry(mRenderer, mTexture, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
    ++mCalls;
    mVertices.clear();
    mIndices.clear();
}

}  // namespace engine
