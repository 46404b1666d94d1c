/*
 * Gives the campaign screen tests their common ground: it records scene loads and dialog requests
 * while the screens run on the real dialog manager. SetUp builds on the collection fixture and
 * then installs its two hooks, and TearDown removes them before the base is torn down, so a
 * derived fixture that overrides either has to call this one. Scene loads are only noted and not
 * carried out, whereas dialog requests are noted and passed on. The helper queries read these
 * records or the state of the model and the managers.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../collection/CollectionTest.h"
#include "battle/manager/BattleManager.h"
#include "screens/campaign/CampaignScreensRegistration.h"
#include "screens/campaign/ChapterEndDialog.h"
#include "skill_assets/AttributeType.h"

// The campaign screens over the interface root on the shipped tables, with the scene switches of
// the battle manager and every dialog request recorded (requests still reach the dialog manager).
class CampaignScreenTest : public CollectionTest {
  protected:
    // A null parameter pointer and an empty map both count as Empty, so a test need not care which
    // of the two a screen passed.
    struct Request {
        std::string path;
        DialogParametersPtr parameters;
        bool Has(const std::string& key) const { return parameters && parameters->count(key) > 0; }
        bool Empty() const { return !parameters || parameters->empty(); }
    };

    void SetUp() override {
        CollectionTest::SetUp();
        CampaignScreensRegistration::Register();
        // The hook captures the fixture, so it must not be called after the fixture is gone.
        BattleManager::Instance().mOutlets.loadScene = [this](const std::string& scene, auto, bool,
                                                              const auto&) { mScenes.push_back(scene); };
        GameUi::Sink& sink = GameUi::Current();
        mCreate = sink.createDialog;
        sink.createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                   GameUi::CompleteCallback complete) {
            // Recorded before it is forwarded, so a request raised while this dialog is being
            // created comes after it in the list.
            mRequests.push_back({path, parameters});
            if (mCreate) mCreate(path, parameters, std::move(complete));
        };
    }
    void TearDown() override {
        GameUi::Current().createDialog = mCreate;
        BattleManager::ResetInstance();
        CollectionTest::TearDown();
    }

    // The last request of that path, or none.
    std::optional<Request> Requested(const std::string& path) const {
        for (auto it = mRequests.rbegin(); it != mRequests.rend(); ++it)
            if (it->path == path) return *it;
        // The result is a copy, which stays usable after mRequests has been cleared or has grown.
        return std::nullopt;
    }
    int RequestCount(const std::string& path) const {
        int n = 0;
        for (const Request& r : mRequests) n += r.path == path;
        return n;
    }
    int MainSceneLoads() const {
        return static_cast<int>(std::count(mScenes.begin(), mScenes.end(), Constant::MainScene));
    }
    int Sounds(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : mAudio->SoundsPlayed()) n += s == sound;
        return n;
    }
    // A prop the player has never held counts as 0, so differences before and after a claim work
    // without a special case.
    static int64_t Held(const std::string& prop) {
        const auto it = Model().mProps.find(prop);
        return it == Model().mProps.end() ? 0 : it->second;
    }
    // The delayed dialogs queued for the main screen, by path.
    static std::vector<std::string> Queued() {
        std::vector<std::string> paths;
        for (const auto& [priority, entries] : RunningManager::Instance()->mDelayDialog)
            for (const auto& entry : entries) paths.push_back(entry.dialogRes);
        return paths;
    }

    std::vector<std::string> mScenes;
    std::vector<Request> mRequests;
    // The handler that was installed before SetUp. It may be empty, hence the check before
    // forwarding, and TearDown puts it back.
    std::function<void(const std::string&, GameUi::ParametersPtr, GameUi::CompleteCallback)> mCreate;
};
