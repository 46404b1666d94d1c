#pragma once
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MantisScreenTest.h"
#include "boot/GameScenes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/ui/RectTransform.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"
#include "framework/FrameworkRegistration.h"
#include "framework/GameSettings.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageManager.h"
#include "screens/main/MainScreensRegistration.h"
#include "services/AdInterface.h"
#include "services/AdManager.h"
#include "support/UiDriver.h"

// An ad network whose every ad ends as the test says; counts the ads shown.
class PopupScriptedAd : public AdInterface {
  public:
    bool IsReadying(const std::string&) override { return true; }
    void LoadAd(std::function<void(bool)> callback) override { callback(true); }
    void ShowAd(const std::string&, std::function<void(AdCloseType)> callback,
                std::function<void()> onShow) override {
        ++mShown;
        onShow();
        callback(mClose);
    }
    AdCloseType mClose = AdCloseType::FINISHED;
    int mShown = 0;
};

// The interface root with its dialog manager over the shipped catalogue and tables, real ads from a
// scripted network, and a journal of bus routes; dialogs are opened by path and pressed by finger.
class PopupTest : public MantisScreenTest, public IMessageHandler {
  protected:
    void SetUp() override {
        MantisScreenTest::SetUp();
        mAudio = new engine::RecordingAudio();
        engine::Audio::Install(std::unique_ptr<engine::Audio>(mAudio));
        FrameworkRegistration::Register();
        MainScreensRegistration::Register();
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Audio")->AddComponent<AudioManager>();
        ASSERT_TRUE(engine::Template::Instantiate(GameScenes::kUiRoot, nullptr).root);
        GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Real;
        mAd = std::make_shared<PopupScriptedAd>();
        mAds = scene.CreateObject("Ads")->AddComponent<AdManager>();
        mAds->Init(mAd);
        Advance(2.5f);
        ASSERT_TRUE(mAds->IsAdReady());
    }

    void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
        mRoutes.emplace_back(route, msg);
    }
    void Listen(const std::string& route) { MessageManager::Instance().AddListener(route, this); }
    std::vector<std::string> Routes() const {
        std::vector<std::string> names;
        for (const auto& [route, msg] : mRoutes) names.push_back(route);
        return names;
    }

    // Requests the dialog and lets it open and start; null (a failure) when it did not.
    template <typename T>
    T* Open(const std::string& path, DialogParameters parameters = {}) {
        DialogManager::Instance()->CreateDialog(path,
                                                std::make_shared<DialogParameters>(std::move(parameters)));
        Step(30);
        T* dialog = dynamic_cast<T*>(DialogManager::Instance()->GetDialog(path));
        EXPECT_TRUE(dialog) << path;
        return dialog;
    }
    static bool IsOpen(const std::string& path) {
        return DialogManager::Instance()->GetDialog(path) != nullptr;
    }
    ::testing::AssertionResult Press(const std::string& path, const std::string& button) {
        BaseDialog* dialog = DialogManager::Instance()->GetDialog(path);
        if (!dialog) return ::testing::AssertionFailure() << path << " is not open";
        ::testing::AssertionResult pressed = ui.Press(dialog->GetGameObject(), button);
        Step(30);
        return pressed;
    }

    // How many times the default click sound was played.
    int Clicks() const {
        int n = 0;
        for (const std::string& sound : mAudio->SoundsPlayed())
            n += sound == AudioManager::kDefaultClickSound;
        return n;
    }

    engine::RecordingAudio* mAudio = nullptr;
    // Taps the open dialog's background near its top-left corner, outside its panel.
    void TapBackground(const std::string& path) {
        BaseDialog* dialog = DialogManager::Instance()->GetDialog(path);
        ASSERT_TRUE(dialog) << path;
        const engine::RectF r = engine::RectTransform::Of(dialog->GetGameObject())->GetCanvasBounds();
        ui.Tap({r.x + 20, r.y + 20});
        Step(30);
    }

    std::shared_ptr<PopupScriptedAd> mAd;
    AdManager* mAds = nullptr;
    std::vector<std::pair<std::string, std::any>> mRoutes;
    testing_support::UiDriver ui{[this] { Step(); }};
};
