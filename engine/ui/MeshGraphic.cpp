#include "engine/ui/MeshGraphic.h"

#include "engine/ui/SpriteResolver.h"

namespace engine {

const UiMesh& MeshGraphic::GetMesh() {
    if (mDirty) {
        mMesh.Clear();
        OnPopulateMesh(mMesh);
        mDirty = false;
    }
    return mMesh;
}

void MeshGraphic::Draw(const RectTransform& rect, const UiState& state, DrawList& out) {
    const UiMesh& mesh = GetMesh();
    if (mesh.indices.empty()) return;
    DrawCommand c = MakeQuad(rect, state, rect.GetRect());
    c.kind = DrawCommand::Kind::Mesh;
    if (!sprite.empty()) {
        c.spriteKey = sprite;
        c.spriteFile = SpriteResolver::Resolve(sprite).value_or("");
    }
    const Affine& m = rect.LocalToCanvas();
    c.vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        c.vertices.push_back({m.Apply(v.position), Faded(v.color, state.alpha), v.uv});
    c.indices = mesh.indices;
    out.Add(std::move(c));
}

}  // namespace engine
