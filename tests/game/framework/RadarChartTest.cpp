/*
 * Builds radar charts on a test canvas and checks the mesh: corner positions, triangle indices and
 * the outline band. Vertex 0 is the centre, followed by one vertex per corner and, with the
 * outline on, an inner and outer pair per corner. Fields are set directly, so the tests call
 * SetVerticesDirty or SetRatioList before they read the new mesh.
 */
#include "framework/widgets/RadarChart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTestBase.h"
#include "framework/widgets/RadarChartCtrl.h"

using namespace engine;

namespace {

class RadarChartTest : public WidgetTestBase {
  protected:
    // The side count has to be set before SetRadarChart. The ratios then start at 1, which puts
    // the corners at a radius of 100.
    RadarChart* NewChart(int sides) {
        auto* chart = Place(mCanvas, "Radar", {0, 0})->AddComponent<RadarChart>();
        chart->m_SideCount = sides;
        chart->SetRadarChart();
        return chart;
    }
    // Skips the centre at vertex 0. Corner i lies at i * 360 / sides degrees, starting on the
    // positive x axis.
    static Vector2 Corner(RadarChart& chart, int i) {
        return chart.GetMesh().vertices[static_cast<size_t>(i) + 1].position;
    }
};

TEST_F(RadarChartTest, SideCountIsClampedAndStored) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 3}, {6, 6}, {65000, 65000}, {70000, 65000}};
    for (auto [given, drawn] : cases) {
        RadarChart chart;
        chart.m_SideCount = given;
        EXPECT_EQ(chart.SideCount(), drawn);
        // SideCount() writes the clamped number back to the field, so this check has to follow the
        // call above.
        EXPECT_EQ(chart.m_SideCount, drawn);
    }
}

TEST_F(RadarChartTest, SampleRatiosPullTheCornersIn) {
    auto* chart = Place(mCanvas, "Radar", {0, 0})->AddComponent<RadarChart>();
    chart->m_SideCount = 6;
    auto* ctrl = chart->GetGameObject()->AddComponent<RadarChartCtrl>();
    ctrl->radarChart = chart;
    Step();
    EXPECT_EQ(RectTransform::Of(chart->GetGameObject())->sizeDelta, (Vector2{200, 200}));
    EXPECT_NEAR(Corner(*chart, 0).x, 50, 1e-4);
    EXPECT_NEAR(Corner(*chart, 0).y, 0, 1e-4);
    EXPECT_NEAR(Corner(*chart, 3).x, -50, 1e-4);
    EXPECT_NEAR(Corner(*chart, 3).y, 0, 1e-4);
    // Corner 5 is at 300 degrees with ratio 1, so x is 100 * 0.5 = 50; corners 0 and 3 are pulled
    // in to half the radius.
    EXPECT_NEAR(Corner(*chart, 5).x, 100 * std::cos(5 * M_PI / 3), 1e-3);
    const UiMesh& mesh = chart->GetMesh();
    EXPECT_EQ(mesh.vertices.size(), 7u);
    // A fan around the centre, whose last triangle joins corner 6 back to corner 1.
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1}));
}

TEST_F(RadarChartTest, ARatioOfZeroDrawsTheFullRadiusAndATinyOneNearTheCentre) {
    RadarChart* chart = NewChart(4);
    chart->SetRatioList({0, 0.0001f});
    EXPECT_NEAR(Corner(*chart, 0).x, 100, 1e-4);
    // Corner 1 of 4 points straight up, so y is 100 * 0.0001 = 0.01.
    EXPECT_NEAR(Corner(*chart, 1).y, 0.01, 1e-4);
}

TEST_F(RadarChartTest, SetRatioListChangesOnlyTheRatiosBothListsHave) {
    RadarChart* chart = NewChart(4);
    int changed = 0;
    chart->OnRatioValueChanged = [&] { ++changed; };
    chart->SetRatioList({0.5f, 0.25f});
    EXPECT_EQ(chart->GetRatioList(), (std::vector<float>{0.5f, 0.25f, 1, 1}));
    chart->SetRatioList({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
    EXPECT_EQ(chart->GetRatioList(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    // The callback runs once per SetRatioList call, not once per ratio.
    EXPECT_EQ(changed, 2);
}

TEST_F(RadarChartTest, OutlineWithoutFillKeepsTheCornersUnconnectedAndAddsABandOfWidth) {
    RadarChart* chart = NewChart(4);
    chart->m_ShowInner = false;
    chart->m_ShowOutline = true;
    chart->m_OutlineData.width = 5;
    chart->SetVerticesDirty();
    const UiMesh& mesh = chart->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 1u + 4 + 8);
    EXPECT_EQ(mesh.indices.size(), 4u * 6);
    // Vertices 0 to 4 are the centre and corners; with no index reaching them, no fill is drawn.
    for (int index : mesh.indices) EXPECT_GE(index, 5);
    // A square's corner (100, 0) with both edges moved out by 5 meets at 100 + 5 * sqrt(2).
    EXPECT_NEAR(mesh.vertices[6].position.x, 100 + 5 * std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(mesh.vertices[6].position.y, 0, 1e-3);
    EXPECT_EQ(mesh.vertices[6].color, (Color{1, 0, 0, 1}));
}

TEST_F(RadarChartTest, ParallelEdgesPushTheOuterCornerOutAlongTheEdge) {
    RadarChart* chart = NewChart(6);
    chart->m_ShowOutline = true;
    // Corner 1 at half the radius lies on the line from corner 0 to corner 2.
    chart->SetRatioList({1, 0.5f, 1, 1, 1, 1});
    const UiMesh& mesh = chart->GetMesh();
    for (const Vertex& v : mesh.vertices) {
        EXPECT_TRUE(std::isfinite(v.position.x));
        EXPECT_TRUE(std::isfinite(v.position.y));
    }
    // The pairs start at 1 + 6 = 7, so corner 1 owns vertices 9 and 10.
    const Vector2 inner = mesh.vertices[7 + 2].position, outer = mesh.vertices[7 + 3].position;
    EXPECT_NEAR((outer - inner).Length(), 5, 1e-3);
}

TEST_F(RadarChartTest, CrossPointOfVerticalAndSlopedLines) {
    // Arguments are a point and a direction for each line. Here x = 2 meets y = x + 1 at (2, 3).
    EXPECT_EQ(RadarChart::GetCrossPoint({2, 0}, {0, 1}, {0, 1}, {1, 1}), (Vector2{2, 3}));
    EXPECT_EQ(RadarChart::GetCrossPoint({0, 1}, {1, 1}, {2, 0}, {0, 1}), (Vector2{2, 3}));
    EXPECT_EQ(RadarChart::GetCrossPoint({0, 0}, {1, 1}, {0, 2}, {1, -1}), (Vector2{1, 1}));
}

TEST_F(RadarChartTest, AMeshBeyondSixteenBitIndicesIsRefusedAndLogged) {
    // With the outline this needs 1 + 65000 + 130000 = 195001 vertices; without it, 65001 still
    // fits.
    RadarChart* chart = NewChart(65000);
    chart->m_ShowOutline = true;
    chart->SetVerticesDirty();
    EXPECT_TRUE(chart->GetMesh().vertices.empty());
    EXPECT_TRUE(LogContains("网格顶点数超过上限"));
    chart->m_ShowOutline = false;
    chart->SetVerticesDirty();
    EXPECT_EQ(chart->GetMesh().vertices.size(), 65001u);
}

}  // namespace
