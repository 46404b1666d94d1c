/*
 * Builds the scene and the helpers that the guide tests share. SetUp registers the component
 * classes, fills the guide table, opens an asset folder of the test's own and only then
 * instantiates the guide root, which needs all of these. Tests make steps from table rows with
 * Item, ClickItem or DrawItem, pass them to the manager directly or through Offer, and read back
 * the guide's views, button clicks and sounds. The manager, the user model and the tables are
 * reached through global access points, so a test that changes them midway has to undo it itself.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../model/ModelTestBase.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/AudioManager.h"
#include "framework/FrameworkRegistration.h"
#include "guide/GuideComponents.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideManager.h"
#include "services/SDKManager.h"
#include "support/UiDriver.h"

namespace guide_test {

// A scene component with the string methods guide steps bind their events to; it records each call
// and can run an action on a call.
class GuideEventProbe : public engine::Component {
  public:
    // Lists the methods under the names that steps use in their events, so that a step can find
    // them by string.
    static const engine::FieldTable& Fields() {
        static const engine::FieldTable t = {
            engine::Handler("StartGuideEvent", &GuideEventProbe::StartGuideEvent),
            engine::Handler("EndGuideEvent", &GuideEventProbe::EndGuideEvent)};
        return t;
    }
    void StartGuideEvent(const std::string& id) { Record("start " + id); }
    void EndGuideEvent(const std::string& id) { Record("end " + id); }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

  private:
    void Record(const std::string& call) {
        // The call is stored before the action runs, so onCall already finds it in calls. Without
        // an action the probe only records.
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

// A scene with a canvas named "Canvas", the main camera, the audio and SDK managers and the shipped
// guide root on top; a 200 x 80 button "Target" and a button "Under" below it; guide rows of the
// test groups (10: three steps, 11: a first step, 12: two steps, 13: one step).
class GuideTestBase : public ModelTestBase {
  protected:
    void SetUp() override {
        ModelTestBase::SetUp();
        // The installed audio owns this object; mAudio is a borrowed pointer for reading the
        // sounds back and must not be deleted here.
        mAudio = new engine::RecordingAudio();
        engine::Audio::Install(std::unique_ptr<engine::Audio>(mAudio));
        FrameworkRegistration::Register();
        GuideComponents::Register();
        // Templates name components by class, so the probe has to be registered before a test
        // instantiates a template that uses it.
        engine::ComponentRegistry::Register<GuideEventProbe>("GuideEventProbe");
        for (int index = 1; index <= 3; ++index) Row("T10_" + std::to_string(index), 10, index);
        Row("T11_1", 11, 1);
        Row("T12_1", 12, 1);
        Row("T12_2", 12, 2);
        Row("T13_1", 13, 1);
        UserModel& model = UserModel::Instance();
        // Unlock keys read the chapter from the user model, so a test opens or closes a gate by
        // changing mChapterID alone.
        StaticDataInterface::Unlock.SetChapterProvider(&model);
        model.mChapterID = 1;
        WriteAssets();
        BuildScene();
        Step();
    }

    // Adds a row or replaces the whole row of the same id, and returns a reference to the one in
    // the table for further changes.
    static Static_Guide_t& Row(const std::string& id, int group, int index, const std::string& tip = "提示") {
        Static_Guide_t row;
        row.GuideID = id;
        row.ID = group;
        row.Index = index;
        row.Tip = tip;
        row.Remark = "备注" + id;
        auto [it, added] = StaticDataInterface::Guide.mDatas.insert_or_assign(id, row);
        return it->second;
    }
    // Gives the live row, so an assignment such as RowOf("T10_1").SkipStageID = 1 changes the
    // table itself. An unknown id throws.
    static Static_Guide_t& RowOf(const std::string& id) { return StaticDataInterface::Guide.mDatas.at(id); }

    // A step of a row, shown as a dialogue unless changed.
    static std::shared_ptr<GuideItem> Item(const std::string& id, GuideType type = GuideType::Dialogue) {
        // Group and index are copied from the row now; changing the row or the item's id
        // afterwards does not alter them.
        auto item = std::make_shared<GuideItem>();
        item->mGuideID = id;
        const Static_Guide_t& row = RowOf(id);
        item->mGuideGroupID = row.ID;
        item->mGuideInx = row.Index;
        item->mGuideType = type;
        return item;
    }
    std::shared_ptr<GuideItem> ClickItem(const std::string& id, GuideShape shape = GuideShape::Circle) {
        auto item = Item(id, GuideType::Click);
        item->mClickImage = engine::Handle<engine::Image>(mTarget->GetComponent<engine::Image>());
        item->mGuideShape = shape;
        return item;
    }
    // Starts as a click step on the target, which then also serves as the start of the drag; the
    // end lies 400 to its right.
    std::shared_ptr<GuideItem> DrawItem(const std::string& id) {
        auto item = ClickItem(id);
        item->mGuideType = GuideType::Draw;
        item->mDrawStart = engine::Handle<engine::GameObject>(mTarget);
        item->mDrawEnd = engine::Handle<engine::GameObject>(mDragEnd);
        return item;
    }
    // A controller in the scene offering the steps every frame.
    GuideCtrl* Offer(std::vector<std::shared_ptr<GuideItem>> items) {
        // Each call makes an object of its own, so a test can destroy one list through the
        // returned pointer and leave the others. The steps are first offered in the next frame,
        // after the list has been filled in.
        GuideCtrl* ctrl =
            engine::World::Instance().GetActiveScene().CreateObject("Steps")->AddComponent<GuideCtrl>();
        ctrl->mGuideList = std::move(items);
        return ctrl;
    }

    GuideManager& Guide() { return *GuideManager::Instance(); }
    engine::GameObject* Root() { return Guide().GetGameObject(); }
    engine::GameObject* View(const std::string& path) { return Root()->Find(path); }
    // Looks the name up without adding it, so a button that was never clicked gives 0.
    int Clicks(const std::string& button) const {
        const auto it = mClicks.find(button);
        return it == mClicks.end() ? 0 : it->second;
    }
    int ClickSounds() const {
        int n = 0;
        for (const std::string& sound : mAudio->SoundsPlayed())
            n += sound == AudioManager::kDefaultClickSound;
        return n;
    }
    // Gives a point in the coordinates that taps use, where y runs down from the top: "Elsewhere",
    // 600 below the middle of the 1080 x 1920 canvas, is at 540, 1560.
    static engine::Vector2 CentreOf(engine::GameObject* o) {
        return engine::RectTransform::Of(o)->GetCanvasCenter();
    }

    engine::RecordingAudio* mAudio = nullptr;
    engine::GameObject* mCanvas = nullptr;
    engine::GameObject* mTarget = nullptr;
    engine::GameObject* mUnder = nullptr;
    engine::GameObject* mDragEnd = nullptr;
    std::map<std::string, int> mClicks;
    testing_support::UiDriver ui{[this] { ModelTestBase::Step(); }};

  private:
    engine::GameObject* AddButton(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                  engine::Color color) {
        engine::GameObject* o = engine::CreateUiObject(mCanvas, name);
        auto* rect = engine::RectTransform::Of(o);
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        o->AddComponent<engine::Image>()->color = color;
        // Counts under the name the button reports, so the handler works for each button of the
        // scene.
        o->AddComponent<engine::Button>()->SetHandler([this](const std::string& n) { ++mClicks[n]; });
        return o;
    }
    void BuildScene() {
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        scene.CreateObject("AudioManager")->AddComponent<AudioManager>()->Init();
        scene.CreateObject("SDKManager")->AddComponent<SDKManager>();
        mCanvas = scene.CreateObject("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
        auto* canvasRect = engine::RectTransform::Of(mCanvas);
        canvasRect->anchorMin = {0, 0};
        canvasRect->anchorMax = {1, 1};
        // Later siblings lie on top. "Under" is larger than "Target" and shares its centre, so a
        // tap there reaches "Under" only if something passes it on.
        mUnder = AddButton("Under", {0, 300}, {300, 300}, {0.2f, 0.4f, 0.8f, 1});
        mTarget = AddButton("Target", {0, 300}, {200, 80}, {1, 0.8f, 0.2f, 1});
        mDragEnd = AddButton("DragEnd", {400, 300}, {100, 100}, {0.3f, 0.8f, 0.3f, 1});
        AddButton("Elsewhere", {0, -600}, {200, 80}, {0.8f, 0.3f, 0.3f, 1});
        // The guide root comes last, which puts it above the buttons; it also has to exist before
        // Guide() can be used.
        ASSERT_TRUE(engine::Template::Instantiate(GuideComponents::kGuideRoot, mCanvas).root);
    }
    // The shipped asset index and folders, plus test templates written by a test before it builds them.
    void WriteAssets() {
        const std::string root = mDataDir + "/assets";
        std::filesystem::create_directories(root);
        std::ifstream shipped(std::string(MANTIS_ASSET_DIR) + "/AssetIndex.json");
        mIndex = nlohmann::json::parse(shipped);
        // Links let the shipped files be found from the test's own folder, where more files can be
        // added. A key that starts with one of these folder names would be written through the
        // link into the shipped assets, so tests use another folder such as "Test".
        for (const char* folder : {"UI", "Sound"})
            std::filesystem::create_directory_symlink(std::string(MANTIS_ASSET_DIR) + "/" + folder,
                                                      root + "/" + folder);
        OpenAssets();
    }

  protected:
    void AddAsset(const std::string& key, const nlohmann::json& content) {
        const std::filesystem::path file = std::filesystem::path(mDataDir) / "assets" / key;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content.dump();
        // An entry is appended, not replaced, so each key should be added only once per test.
        mIndex["assets"].push_back({{"key", key}, {"file", key}});
        OpenAssets();
    }

  private:
    void OpenAssets() {
        const std::string root = mDataDir + "/assets";
        // Writes the whole index again. The temporary stream closes at the end of this statement,
        // so the file is complete before the catalogue opens it.
        std::ofstream(root + "/AssetIndex.json") << mIndex.dump();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
    }
    nlohmann::json mIndex;
};

}  // namespace guide_test
