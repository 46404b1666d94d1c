#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/MeshGraphic.h"

// A radar (spider) chart: a regular polygon whose corners are pulled towards the centre by one ratio
// each, filled as a triangle fan, with an optional outline band of fixed width around it. Corner 0
// points right; the others follow counter-clockwise.
class RadarChart : public engine::MeshGraphic {
  public:
    struct OutlineData {
        float width = 5;
        engine::Color color{1, 0, 0, 1};
    };
    static constexpr float ERROR_RANGE = 0.001f;
    static constexpr int kMinSides = 3;
    static constexpr int kMaxSides = 65000;

    static const engine::FieldTable& Fields();

    // The corner count, clamped into 3 .. 65000 (and stored so).
    int SideCount();
    const std::string& Sprite() const { return sprite; }
    // A 2r square, with a ratio for every corner (missing ones are 1).
    void SetRadarChart();
    // Copies the ratios both lists have; the chart's others stay, extra given ones are ignored.
    void SetRatioList(const std::vector<float>& ratioList);
    const std::vector<float>& GetRatioList() const { return m_RatioList; }
    // Where two lines cross, each given by a point and a direction.
    static engine::Vector2 GetCrossPoint(engine::Vector2 pos1, engine::Vector2 dir1, engine::Vector2 pos2,
                                         engine::Vector2 dir2);

    float m_Radius = 100;
    int m_SideCount = 0;
    bool m_ShowInner = true;
    bool m_ShowOutline = false;
    OutlineData m_OutlineData;
    std::vector<float> m_RatioList;
    std::vector<engine::Vector3> m_TempVertexList;
    std::function<void()> OnRatioValueChanged;

  protected:
    void OnPopulateMesh(engine::UiMesh& mesh) override;

  private:
    engine::Vector2 Center() const;
    float CornerRadius(int corner) const;
    void AddOutline(engine::UiMesh& mesh, int n) const;
};
