/*
 * Runs a small editor scene: Build instantiates its template and the guide root, Start resets the
 * grid, and OnClick either resets it again or writes the grid's formation text into the input
 * field.
 */
#include "battle/scenes/FormationScene.h"

#include "battle/scenes/BattlePositionGroupComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Template.h"
#include "framework/Log.h"
#include "guide/GuideComponents.h"

const engine::FieldTable& FormationScene::Fields() {
    using C = FormationScene;
    static const engine::FieldTable table{
        engine::Field("mBattlePositionGroupComponent", &C::mBattlePositionGroupComponent),
        engine::Field("mInputField", &C::mInputField), engine::Handler("OnClick", &C::OnClick)};
    return table;
}

void FormationScene::Build(engine::Scene& /*scene*/) {
    engine::GameObject* root = engine::Template::Instantiate(kTemplate, nullptr).root;
    // A null root is logged and ends the build, since the guide root is placed under the
    // template's canvas.
    if (!root) {
        engine::Log::Error(std::string("布阵编辑模板缺失：") + kTemplate);
        return;
    }
    GuideComponents::InstantiateRoot(root->Find("Canvas"));
}

void FormationScene::Start() {
    if (BattlePositionGroupComponent* grid = mBattlePositionGroupComponent.Get()) grid->ResetAllEditText();
}

void FormationScene::OnClick(const std::string& name) {
    Log::Debug("OnClick OnClick OnClick " + name);
    BattlePositionGroupComponent* grid = mBattlePositionGroupComponent.Get();
    // Without a bound grid a press is only logged; so is a name other than the two below.
    if (!grid) return;
    if (name == "Reset") {
        grid->ResetAllEditText();
    } else if (name == "Create") {
        if (mInputField) mInputField->SetText(grid->GetFormationMsg());
    }
}
