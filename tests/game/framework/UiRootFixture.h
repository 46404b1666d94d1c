/*
 * Builds a UI test world: an asset folder under the test's data directory that joins shipped UI
 * and sounds with generated dialog templates, a scene that instantiates the interface root, and
 * accessors that find dialogs by short name. SetUp writes and opens the assets and registers the
 * component classes before it loads the scene, because building the scene already instantiates a
 * template. The test dialogs are JSON made by DialogTemplate, stored and indexed by Write, and
 * optionally cached before the first step.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "boot/GameScenes.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "framework/AudioManager.h"
#include "framework/BaseDialog.h"
#include "framework/DialogManager.h"
#include "framework/FrameworkRegistration.h"
#include "framework/ResourceManager.h"
#include "framework/SceneHelper.h"
#include "model/RunningManager.h"
#include "services/ServicesRegistration.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace testing_support {

// A dialog for tests; its "Close" button closes it.
class PlainDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields() {
        // The base table is extended, not replaced, so a template can still set inherited fields
        // such as mHideLowerDialog, while the handler entry lets a button's onClick reach
        // ButtonClick by name.
        static const engine::FieldTable t = engine::FieldTable::Extend(
            BaseDialog::Fields(), {engine::Handler("ButtonClick", &PlainDialog::ButtonClick)});
        return t;
    }
    void ButtonClick(const std::string& name) {
        if (name == "Close") DialogManager::Instance()->DestroyDialog(this);
    }
};

// The shipped interface root with its overlays, in a scene of its own, and test dialogs beside the
// shipped templates: "Dialog/Test/<Name>.prefab" for A, B, C, D (plain), Full and Full2 (full
// screen), Sticky (not hidden by full-screen dialogs), Anim (with its opening and closing animation
// and a Close button) and Broken (whose component is not of its file's name).
class UiRootFixture : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mAudio = new engine::RecordingAudio();
        engine::Audio::Install(std::unique_ptr<engine::Audio>(mAudio));
        WriteAssets();
        FrameworkRegistration::Register();
        ServicesRegistration::Register();
        // One C++ class is registered under eight names, so each template can name a class equal
        // to its file name without a type of its own.
        for (const char* name : {"ADialog", "BDialog", "CDialog", "DDialog", "FullDialog", "Full2Dialog",
                                 "StickyDialog", "AnimDialog"})
            engine::ComponentRegistry::Register<PlainDialog>(name);
        engine::World& world = engine::World::Instance();
        world.RegisterScene("TestStart", [](engine::Scene& scene) {
            scene.CreateObject("SceneHelper")->AddComponent<SceneHelper>();
            scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
            scene.CreateObject("RunningManager")->AddComponent<RunningManager>();
            engine::GameObject* ui = engine::Template::Instantiate(GameScenes::kUiRoot, nullptr).root;
            engine::World::Instance().DontDestroyOnLoad(ui);
            // The helpers are looked up while they still belong to this scene, then kept, so that
            // they outlive a later scene change together with the UI root.
            for (const char* kept : {"SceneHelper", "AudioManager", "RunningManager"})
                engine::World::Instance().DontDestroyOnLoad(scene.Find(kept));
        });
        ASSERT_TRUE(world.LoadFirstScene("TestStart"));
        // The flag is read once, here, so a derived fixture has to clear it before it calls this
        // SetUp.
        if (mCacheTestDialogs) CacheTestDialogs();
        Step();
    }

    // The result serves both as catalogue key and as path below the asset folder, so writing and
    // looking up agree: "ADialog" gives "Dialog/Test/ADialog.prefab".
    static std::string Path(const std::string& name) { return "Dialog/Test/" + name + ".prefab"; }
    engine::GameObject* UiRoot() { return engine::World::Instance().Find("UIRoot"); }
    engine::GameObject* Layer() { return DialogManager::Instance()->dialogNode; }
    BaseDialog* Dialog(const std::string& name) { return DialogManager::Instance()->GetDialog(Path(name)); }

    // Loads every test dialog template into the asset cache, so that a request opens it at once.
    void CacheTestDialogs() {
        // The loop requests the loads without a callback, and CompleteAll then finishes them, so
        // the templates are ready when this returns. The prefix keeps shipped templates out.
        for (const auto& [key, entry] : engine::AssetCatalogue::Instance().Entries())
            if (key.starts_with("Dialog/Test/"))
                ResourceManager::LoadResourceAsync<engine::TextAsset>(key, nullptr);
        engine::AssetLoader::Instance().CompleteAll();
    }

    // Cleared by fixtures that watch templates load.
    bool mCacheTestDialogs = true;
    // Owned by engine::Audio once SetUp has installed it; this pointer only observes and must not
    // be deleted here.
    engine::RecordingAudio* mAudio = nullptr;
    UiDriver ui{[this] { Step(); }};

  private:
    // Folders are created first because an ofstream does not make them. The entry is added to the
    // index in memory only; it reaches the disk when WriteAssets dumps the index after the last
    // Write.
    void Write(nlohmann::json& index, const std::string& key, const nlohmann::json& content) {
        const std::filesystem::path file = std::filesystem::path(mDataDir) / "assets" / key;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content.dump();
        index["assets"].push_back({{"key", key}, {"file", key}});
    }
    static nlohmann::json DialogTemplate(const std::string& cls,
                                         nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json component = {{"class", cls}};
        // Keys in extra are added beside "class" and would replace a key of the same name, so
        // {"mHideLowerDialog", true} becomes a field of the dialog component.
        component.update(extra);
        // The JSON library turns a braced list into an object when each element is a pair that
        // starts with a string, and into an array otherwise. The brace depth therefore decides the
        // shape, and dropping one level can turn a list of components into a single object.
        return {{"rect", {{"size", {600, 400}}}},
                {"components", {{{"class", "Image"}, {"color", "#336699FF"}}, component}},
                {"children",
                 {{{"name", "Close"},
                   {"rect", {{"position", {0, -150}}, {"size", {200, 80}}}},
                   {"components",
                    {{{"class", "Image"}},
                     {{"class", "Button"}, {"onClick", {{"target", ""}, {"handler", "ButtonClick"}}}}}}}}}};
    }
    // The shipped asset folder's index plus the test dialogs, in a folder that links the shipped UI.
    void WriteAssets() {
        const std::string root = mDataDir + "/assets";
        std::filesystem::create_directories(root);
        std::ifstream shipped(std::string(MANTIS_ASSET_DIR) + "/AssetIndex.json");
        nlohmann::json index = nlohmann::json::parse(shipped);
        // Links avoid copying the shipped files. The test dialogs go under "Dialog", a real folder
        // beside the links, so Write puts nothing into the shipped assets.
        for (const char* folder : {"UI", "Sound"})
            std::filesystem::create_directory_symlink(std::string(MANTIS_ASSET_DIR) + "/" + folder,
                                                      root + "/" + folder);
        for (const char* name : {"ADialog", "BDialog", "CDialog", "DDialog"})
            Write(index, Path(name), DialogTemplate(name));
        Write(index, Path("FullDialog"), DialogTemplate("FullDialog", {{"mHideLowerDialog", true}}));
        Write(index, Path("Full2Dialog"), DialogTemplate("Full2Dialog", {{"mHideLowerDialog", true}}));
        Write(index, Path("StickyDialog"), DialogTemplate("StickyDialog", {{"mHideEnable", false}}));
        Write(index, Path("BrokenDialog"), DialogTemplate("ADialog"));
        nlohmann::json anim = DialogTemplate("AnimDialog");
        // "Mask" and "Node" must match the names of the children added below.
        anim["components"].push_back(
            {{"class", "DialogActionComponent"}, {"mMaskImage", "Mask"}, {"mActionNode", "Node"}});
        nlohmann::json& children = anim["children"];
        // Inserting at the front gives the order Mask, Close, Node. The large mask is no raycast
        // target, so it does not take clicks meant for Close.
        children.insert(children.begin(),
                        nlohmann::json{{"name", "Mask"},
                                       {"rect", {{"size", {1080, 1920}}}},
                                       {"components", {{{"class", "Image"}, {"raycastTarget", false}}}}});
        anim["children"].push_back({{"name", "Node"}, {"rect", {{"size", {300, 300}}}}});
        Write(index, Path("AnimDialog"), anim);
        // The temporary stream closes at the end of this statement, so the index is completely
        // written before Open reads the folder.
        std::ofstream(root + "/AssetIndex.json") << index.dump();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
    }
};

}  // namespace testing_support
