/*
 * Feeds a sample to the linked chart; SetRadarChart must run first, because SetRatioList fills
 * only slots that already exist.
 */
#include "framework/widgets/RadarChartCtrl.h"

#include <vector>

#include "framework/widgets/RadarChart.h"

const engine::FieldTable& RadarChartCtrl::Fields() {
    static const engine::FieldTable table{engine::Field("radarChart", &RadarChartCtrl::radarChart)};
    return table;
}

void RadarChartCtrl::Start() {
    if (!radarChart) return;
    const std::vector<float> sample{0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1};
    radarChart->SetRadarChart();
    radarChart->SetRatioList(sample);
}
