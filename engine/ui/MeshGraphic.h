#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// Local geometry of a mesh graphic: positions in the rectangle's local space (y up, relative to the
// pivot), colours and texture coordinates per vertex, and triangles as index triples.
struct UiMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// A graphic that builds its own mesh. Subclasses override OnPopulateMesh; the mesh is rebuilt on
// the next draw after SetVerticesDirty (and on the first). Vertex colours are drawn as given, faded
// by canvas groups; the texture is the sprite's, or plain white without one. A mesh with more
// vertices than a 16-bit index can reach is refused (logged) and draws nothing.
class MeshGraphic : public Graphic {
  public:
    static constexpr size_t kMaxVertices = 65535;

    std::string sprite;

    void SetVerticesDirty() { mDirty = true; }
    void SetMesh(UiMesh mesh) {
        mGiven = std::move(mesh);
        mDirty = true;
    }
    const UiMesh& GetMesh();
    void Draw(const RectTransform& rect, const UiState& state, DrawList& out) override;

  protected:
    // Fills the mesh; the default keeps what was set through SetMesh.
    virtual void OnPopulateMesh(UiMesh& mesh) { mesh = mGiven; }

  private:
    UiMesh mGiven;
    UiMesh mMesh;
    bool mDirty = true;
};

}  // namespace engine
