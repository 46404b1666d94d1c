#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

class RadarChart;

// Shows a fixed sample of six ratios on its chart when it starts.
class RadarChartCtrl : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    void Start() override;

    engine::Handle<RadarChart> radarChart;
};
