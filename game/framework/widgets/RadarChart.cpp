/*
 * Builds the chart's mesh from a radius, a corner count and one ratio per corner. SetRadarChart
 * sizes the rect and the ratio list, SetRatioList overwrites ratios in that list, and both mark
 * the vertices dirty. OnPopulateMesh then writes the centre, the corners, the fan and, if wanted,
 * the outline. The outline reads the corner positions that the same pass has just stored in
 * m_TempVertexList, and its indices count on the vertex order used there.
 */
#include "framework/widgets/RadarChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

namespace {

Vector2 Normalised(Vector2 v) {
    const float length = v.Length();
    return length > 1e-5f ? v * (1 / length) : Vector2{};
}

// The outward normal of an edge running along d around a counter-clockwise polygon.
Vector2 Normal(Vector2 d) {
    return {d.y, -d.x};
}

// Near-vertical directions also give 0, which is no real slope; GetCrossPoint therefore handles
// vertical lines on their own.
float Slope(Vector2 dir) {
    if (std::abs(dir.x) <= RadarChart::ERROR_RANGE || std::abs(dir.y) <= RadarChart::ERROR_RANGE) return 0;
    return dir.y / dir.x;
}

}  // namespace

const engine::FieldTable& RadarChart::Fields() {
    static const engine::FieldTable table{
        engine::Field("m_Sprite", &engine::MeshGraphic::sprite),
        engine::Field("color", &engine::Graphic::color),
        engine::Field("m_Radius", &RadarChart::m_Radius),
        engine::Field("m_SideCount", &RadarChart::m_SideCount),
        engine::Field("m_ShowInner", &RadarChart::m_ShowInner),
        engine::Field("m_ShowOutline", &RadarChart::m_ShowOutline),
        engine::Setter<RadarChart>(
            "m_OutlineData",
            [](RadarChart& chart, const nlohmann::json& v) -> std::string {
                // A missing key keeps its present value; an empty text means success.
                if (!v.is_object()) return "expects {\"width\": w, \"color\": c}";
                engine::BindContext none;
                if (v.contains("width"))
                    if (auto e = engine::field_detail::Read(chart.m_OutlineData.width, v["width"], none);
                        !e.empty())
                        return e;
                if (v.contains("color"))
                    return engine::field_detail::Read(chart.m_OutlineData.color, v["color"], none);
                return {};
            }),
        engine::Field("m_RatioList", &RadarChart::m_RatioList)};
    return table;
}

int RadarChart::SideCount() {
    // The default count of 0 becomes 3 here, so callers can divide by the result.
    m_SideCount = std::clamp(m_SideCount, kMinSides, kMaxSides);
    return m_SideCount;
}

void RadarChart::SetRadarChart() {
    if (engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject()))
        rect->sizeDelta = {2 * m_Radius, 2 * m_Radius};
    const auto n = static_cast<size_t>(SideCount());
    // The list only grows: ratios beyond a lowered corner count are kept and come back when the
    // count rises.
    if (m_RatioList.size() < n) m_RatioList.resize(n, 1.0f);
    SetVerticesDirty();
}

void RadarChart::SetRatioList(const std::vector<float>& ratioList) {
    // The list is not resized here, so ratios given before SetRadarChart has made room for them
    // are dropped.
    const size_t common = std::min(ratioList.size(), m_RatioList.size());
    std::copy_n(ratioList.begin(), common, m_RatioList.begin());
    SetVerticesDirty();
    if (OnRatioValueChanged) OnRatioValueChanged();
}

// Solves y = k * x + b for both lines. From (0, 0) along (1, 1) and from (0, 2) along (1, -1), k
// is 1 and -1 and b is 0 and 2, so x = 2 / 2 = 1 and y = 1. Parallel lines that are not vertical
// divide by zero and give infinity or NaN, which the caller must test for.
Vector2 RadarChart::GetCrossPoint(Vector2 pos1, Vector2 dir1, Vector2 pos2, Vector2 dir2) {
    const bool vertical1 = std::abs(dir1.x) <= ERROR_RANGE, vertical2 = std::abs(dir2.x) <= ERROR_RANGE;
    const float k1 = Slope(dir1), k2 = Slope(dir2);
    const float b2 = pos2.y - pos2.x * k2;
    if (vertical1) return {pos1.x, pos1.x * k2 + b2};
    const float b1 = pos1.y - pos1.x * k1;
    if (vertical2) return {pos2.x, pos2.x * k1 + b1};
    const float x = (b2 - b1) / (k1 - k2);
    return {x, b1 + k1 * x};
}

Vector2 RadarChart::Center() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const Vector2 pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
    // The mesh is laid out around the pivot: with radius 100 a pivot of (0, 0) puts the centre at
    // (100, 100), a pivot of (0.5, 0.5) at (0, 0).
    return {2 * m_Radius * (0.5f - pivot.x), 2 * m_Radius * (0.5f - pivot.y)};
}

// A corner without a ratio, or with a ratio of exactly 0, lies at the full radius.
float RadarChart::CornerRadius(int corner) const {
    const auto i = static_cast<size_t>(corner);
    if (i >= m_RatioList.size() || m_RatioList[i] == 0) return m_Radius;
    return m_Radius * m_RatioList[i];
}

void RadarChart::OnPopulateMesh(engine::UiMesh& mesh) {
    mesh.Clear();
    m_TempVertexList.clear();
    const int n = SideCount();
    const Vector2 c = Center();
    // The 2r square maps onto the sprite's texture; without a sprite every coordinate is (0, 0).
    const engine::RectF uv = sprite.empty() ? engine::RectF{} : engine::RectF{0, 0, 1, 1};
    const Vector2 uvCenter{uv.x + uv.w * 0.5f, uv.y + uv.h * 0.5f};
    const float side = 2 * m_Radius;
    // The centre is vertex 0, so corner i is vertex i + 1; the indices below rely on it.
    mesh.vertices.push_back({c, color, uvCenter});
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        const float r = CornerRadius(i);
        const Vector2 p =
            c + Vector2{static_cast<float>(std::cos(angle)) * r, static_cast<float>(std::sin(angle)) * r};
        // With radius 100 and the full texture, a corner 100 to the right of the centre gets u =
        // 0.5 + 100 / 200 = 1. A zero radius would divide by zero, so it takes the texture's
        // centre.
        const Vector2 t =
            side > 0 ? Vector2{uvCenter.x + (p.x - c.x) * uv.w / side, uvCenter.y + (p.y - c.y) * uv.h / side}
                     : uvCenter;
        mesh.vertices.push_back({p, color, t});
        m_TempVertexList.push_back({p.x, p.y, 0});
    }
    if (m_ShowInner) {
        for (int i = 1; i < n; ++i) mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
        // Closes the fan from the last corner back to the first.
        mesh.indices.insert(mesh.indices.end(), {0, n, 1});
    }
    // Must follow the corner loop: the outline needs the stored corners and exactly n + 1 vertices
    // before its own.
    if (m_ShowOutline) AddOutline(mesh, n);
}

// Each corner gets an outer point where its two edges, moved outwards by the width, cross; a band
// of two triangles joins each corner pair to the next.
void RadarChart::AddOutline(engine::UiMesh& mesh, int n) const {
    const float width = m_OutlineData.width;
    const auto corner = [this, n](int i) {
        // Adding n first makes corner -1 the last one, as % keeps a negative sign.
        const engine::Vector3& p = m_TempVertexList[static_cast<size_t>((i + n) % n)];
        return Vector2{p.x, p.y};
    };
    for (int i = 0; i < n; ++i) {
        const Vector2 p = corner(i), prev = corner(i - 1), next = corner(i + 1);
        // Both directions point towards p, so d2 runs against the winding and its normal points
        // inwards; that is why it is subtracted below.
        const Vector2 d1 = Normalised(p - prev), d2 = Normalised(p - next);
        Vector2 q = GetCrossPoint(prev + Normal(d1) * width, d1, next - Normal(d2) * width, d2);
        // Parallel edges never cross: the corner is pushed out along the edge's normal instead.
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::abs(d1.x * d2.y - d1.y * d2.x) <= 1e-6f)
            q = p + Normal(d1) * width;
        mesh.vertices.push_back({p, m_OutlineData.color, {}});
        mesh.vertices.push_back({q, m_OutlineData.color, {}});
    }
    for (int i = 0; i < n; ++i) {
        // With 5 corners the pairs start at vertex 6: corner 0 has 6 and 7, corner 4 has 14 and
        // 15, and its next pair wraps round to 6 and 7.
        const int inner = n + 1 + 2 * i, outer = inner + 1;
        const int innerNext = n + 1 + 2 * ((i + 1) % n), outerNext = innerNext + 1;
        mesh.indices.insert(mesh.indices.end(), {inner, outer, outerNext, inner, innerNext, outerNext});
    }
}
