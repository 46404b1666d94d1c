/*
 * Caches a mesh in local space and copies it into a draw command on each draw. The transform and
 * fade are applied to the copy, so moving or fading the graphic needs no rebuild.
 */
#include "engine/ui/MeshGraphic.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteResolver.h"

namespace engine {

const UiMesh& MeshGraphic::GetMesh() {
    if (mDirty) {
        mMesh.Clear();
        OnPopulateMesh(mMesh);
        // Cleared before the size check, so a refused mesh is logged once per rebuild and not on
        // every draw.
        mDirty = false;
        if (mMesh.vertices.size() > kMaxVertices) {
            Log::Error("网格顶点数超过上限，不绘制：" + GetGameObject()->GetPath() + " " +
                       std::to_string(mMesh.vertices.size()) + " > " + std::to_string(kMaxVertices));
            mMesh.Clear();
        }
    }
    return mMesh;
}

void MeshGraphic::Draw(const RectTransform& rect, const UiState& state, DrawList& out) {
    const UiMesh& mesh = GetMesh();
    if (mesh.indices.empty()) return;
    DrawCommand& c = out.Next();
    // Called for the source path and the clip; the kind and colour are replaced just below.
    MakeQuad(c, rect, state, rect.GetRect());
    c.kind = DrawCommand::Kind::Mesh;
    c.color = {};  // the vertex colours carry the colour and the fade
    if (!sprite.empty()) {
        c.spriteKey = sprite;
        if (const std::string* file = SpriteResolver::ResolvedFile(sprite)) c.spriteFile = *file;
    }
    const Affine& m = rect.LocalToCanvas();
    c.vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        c.vertices.push_back({m.Apply(v.position), Faded(v.color, state.alpha), v.uv});
    c.indices = mesh.indices;
}

}  // namespace engine
