/*
 * Builds a test scene from a template, makes it usable without the normal start-up, and logs the
 * parameters it was opened with. Build prepares the kept managers and the prefab; Start then hides
 * the loading screen, loads the tables and logs. Button clicks arrive as strings that pick one
 * action.
 */
#include "screens/hud/TestSceneDialog.h"

#include <any>
#include <optional>

#include "engine/ui/Template.h"
#include "framework/Constant.h"
#include "framework/LoadingComponent.h"
#include "framework/Log.h"
#include "framework/SceneHelper.h"
#include "framework/StartHooks.h"
#include "model/GameUi.h"
#include "model/TestData.h"

namespace {

// The parameter of that key and type; the type's empty value when it is missing or of another type.
template <typename T>
T ParameterOf(const SceneHelper::Parameters& parameters, const std::string& key) {
    const auto it = parameters.find(key);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
    // "index" stored as int64_t reads as 0 here.
    const T* value = it == parameters.end() ? nullptr : std::any_cast<T>(&it->second);
    return value ? *value : T{};
}

}  // namespace

const engine::FieldTable& TestSceneDialog::Fields() {
    static const engine::FieldTable table{engine::Handler("ButtonClick", &TestSceneDialog::ButtonClick)};
    return table;
}

void TestSceneDialog::Build(engine::Scene& scene) {
    // The managers come before the prefab, so they are already built when the template is
    // instantiated.
    StartHooks::Instance().BuildKeptManagers(scene);
    engine::Template::Instantiate(kTemplate, nullptr);
}

void TestSceneDialog::Start() {
    CustomBehaviour::Start();
    // Opened straight from the command line the scene starts with the loading screen up and no tables.
    if (LoadingComponent* loading = LoadingComponent::Instance()) loading->Hide();
    // A load error is only logged; Start goes on and the parameters are still printed.
    if (const std::optional<std::string> tablesError = StartHooks::Instance().LoadStaticData())
        Log::Error(*tablesError);
    LogParameters();
}

void TestSceneDialog::LogParameters() {
    Log::Debug("-------------Start---------------------");
    SceneHelper* helper = SceneHelper::Instance();
    // Without a helper or a parameter set an empty one stands in, and the lines below log empty
    // values.
    const SceneHelper::Parameters parameters =
        helper && helper->GetParameter() ? *helper->GetParameter() : SceneHelper::Parameters{};
    Log::Debug("tittle:" + ParameterOf<std::string>(parameters, "tittle"));
    Log::Debug("index:" + std::to_string(ParameterOf<int>(parameters, "index")));
    const TestData data = ParameterOf<TestData>(parameters, "testData");
    Log::Debug("testData_a:" + std::to_string(data.a));
    Log::Debug("testDat_b:" + data.b);
    // Only the first element is logged; the check is needed because front() on an empty list is
    // undefined.
    Log::Debug("testData_list:" + (data.list.empty() ? std::string() : std::to_string(data.list.front())));
    const auto one = data.dir.find("1");
    Log::Debug("testData_dir:" + (one == data.dir.end() ? std::string() : one->second));
}

void TestSceneDialog::ButtonClick(const std::string& parameter) {
    if (parameter == "openDialog") return GameUi::AddTipDialog("添加2个延迟UI，在主UI会被打开");
    if (parameter == "close") {
        // Without a helper the click does nothing.
        if (SceneHelper* helper = SceneHelper::Instance())
            helper->LoadSceneAsync(Constant::MainScene, std::nullopt, true, {}, nullptr);
        return;
    }
    if (parameter == "myMantis") GameUi::CreateDialog(Constant::MyMantisDialog);
}
