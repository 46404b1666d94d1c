#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

class BattlePositionGroupComponent;
namespace engine {
class InputField;
class Scene;
}  // namespace engine

// The designers' formation editor ("FormationDemo"): a 6 x 4 grid whose cells take typed numbers;
// "Create" shows the grid's formation text in mInputField, "Reset" puts every cell back to "0".
class FormationScene : public engine::Component {
  public:
    static constexpr const char* kSceneName = "FormationDemo";
    static constexpr const char* kTemplate = "Scene/FormationScene/FormationScene.prefab";

    static const engine::FieldTable& Fields();
    // The editor's builder: its template and, as every demonstration scene, the guide root.
    static void Build(engine::Scene& scene);

    // Every cell starts at "0".
    void Start() override;
    void Init() {}
    void OnClick(const std::string& name);

    engine::Handle<BattlePositionGroupComponent> mBattlePositionGroupComponent;
    engine::Handle<engine::InputField> mInputField;
};
