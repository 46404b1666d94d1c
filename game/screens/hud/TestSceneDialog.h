#pragma once
#include <string>

#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class Scene;
}

// The testers' scene "GMTestDemo": logs the scene parameters it was opened with and offers a way
// back to the main scene, a mantis list and the delayed-dialog notice.
class TestSceneDialog : public CustomBehaviour {
  public:
    static constexpr const char* kSceneName = "GMTestDemo";
    static constexpr const char* kTemplate = "Dialog/GMTool/TestSceneDialog.prefab";

    static const engine::FieldTable& Fields();
    static void Build(engine::Scene& scene);

    void Start() override;
    void ButtonClick(const std::string& parameter);

  private:
    static void LogParameters();
};
