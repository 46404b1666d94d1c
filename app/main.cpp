#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppPlatform.h"
#include "app/CommandLine.h"
#include "app/PressChain.h"
#include "boot/StartScene.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessBackend.h"
#ifdef MANTIS_HAVE_SDL
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "battle/manager/BattleManager.h"
#include "boot/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/AssetFolder.h"
#include "framework/LoadingComponent.h"

namespace {

constexpr int kUsageError = 2;

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The window back end when one is built in and wanted and a display is there; headless otherwise.
// Null, with the reason printed, when there is a display but no window can be had.
std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl) {
    const bool wantsWindow = !cl.mHeadless && HasDisplay();
#ifdef MANTIS_HAVE_SDL
    if (wantsWindow) {
        engine::SdlOptions options;
        if (cl.mFixedDt) options.fixedFrameSeconds = 1.0f / 60.0f;
        try {
            if (auto window = engine::SdlBackend::TryCreate(options)) {
                if (auto audio = engine::SdlAudio::TryCreate()) engine::Audio::Install(std::move(audio));
                return window;
            }
        } catch (const std::exception& e) {
            std::cerr << "mantis-farm: " << e.what() << "\n";
            return nullptr;
        }
    }
#else
    if (wantsWindow) engine::Log::Info("no window back end in this build; running headless");
#endif
    return std::make_unique<engine::HeadlessBackend>();
}

// A folder that cannot be made is still used: the start sequence then says on screen that nothing
// can be saved there.
void PrepareDataDir(const std::string& dir) {
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::cerr << "mantis-farm: cannot make data folder '" << dir << "': " << ec.message() << "\n";
    engine::DataFolder::SetOverride(dir);
    if (!ec) engine::Log::SetFileFolder(dir);
}

// Ends the frame loop once the game has asked to quit.
class QuitOnRequest final : public engine::Backend {
  public:
    QuitOnRequest(engine::Backend& inner, const AppPlatform& platform) : mInner(inner), mPlatform(platform) {}
    bool BeginFrame() override { return !mPlatform.QuitRequested() && mInner.BeginFrame(); }
    float FrameDelta() override { return mInner.FrameDelta(); }
    void EndFrame() override { mInner.EndFrame(); }
    bool SaveScreenshot(const std::string& path) override { return mInner.SaveScreenshot(path); }

  private:
    engine::Backend& mInner;
    const AppPlatform& mPlatform;
};

// Presses the enter button in the first frame in which it shows.
void PressEnterWhenShown() {
    engine::World::Instance().AddPhaseHook(engine::World::Phase::Input, [] {
        LoadingComponent* loading = LoadingComponent::Instance();
        if (loading && loading->IsEnterButtonShown()) loading->ButtonClickEvent("enterGame");
    });
}

// The scripted presses, in order; the run ends when one waited too long, or afterPress frames
// after the last one when given.
std::shared_ptr<PressChain> PressInOrder(std::vector<std::string> names, std::optional<long> afterPress,
                                         AppPlatform& platform) {
    auto chain = std::make_shared<PressChain>(std::move(names));
    engine::World::Instance().AddPhaseHook(engine::World::Phase::Input, [chain, afterPress, &platform] {
        chain->Step();
        const auto since = chain->FramesSinceLast();
        if (chain->Failed() || (afterPress && since && *since >= *afterPress)) platform.RequestQuit();
    });
    return chain;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.Ok()) {
        std::cerr << "mantis-farm: " << cl.mError << "\n" << CommandLine::Usage("mantis-farm");
        return kUsageError;
    }
    if (cl.mHelp) {
        std::cout << CommandLine::Usage("mantis-farm");
        return 0;
    }
    if (cl.mVersion) {
        std::cout << "mantis-farm " << MANTIS_VERSION << "\n";
        return 0;
    }
    PrepareDataDir(cl.mDataDir);
    if (!AssetFolder::Error().empty()) {
        std::cerr << "mantis-farm: " << AssetFolder::Error() << "\n";
        return 1;
    }
    engine::Log::Info("assets: " + AssetFolder::Root());
    auto platform = std::make_shared<AppPlatform>();
    engine::Platform::Install(platform);
    if (cl.mSeed) {
        engine::Random::Instance().Seed(*cl.mSeed);
        BattleManager::Instance().mBattleSeed = *cl.mSeed;  // every battle's own source starts from it
    }

    if (!GameScenes::Launch(cl.mScene)) {
        std::cerr << "mantis-farm: no scene named '" << cl.mScene << "'\n"
                  << CommandLine::Usage("mantis-farm");
        return kUsageError;
    }
    if (cl.mAutoEnter) PressEnterWhenShown();
    if (cl.mFollowGuide) GameScenes::FollowGuide(cl.mReadDelay, cl.mGuideShots);
    if (!cl.mGuideShots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(cl.mGuideShots, ec);
    }
    std::shared_ptr<PressChain> presses;
    if (!cl.mPress.empty()) presses = PressInOrder(cl.mPress, cl.mAfterPress, *platform);

    std::unique_ptr<engine::Backend> backend = MakeBackend(cl);
    if (!backend) return 1;
    QuitOnRequest loop(*backend, *platform);
    int result = engine::RunFrames(loop, cl.mFrames);
    if (presses && !presses->Unfinished().empty()) {
        if (!presses->Failed()) engine::Log::Error(presses->Unfinished());
        result = 1;
    }
    if (const std::string walk = GameScenes::GuideWalkLeft(); !walk.empty()) {
        engine::Log::Error(walk);
        result = 1;
    }
    if (!cl.mScreenshot.empty() && !backend->SaveScreenshot(cl.mScreenshot)) {
        std::cerr << "mantis-farm: no screenshot written to '" << cl.mScreenshot
                  << "': this back end draws nothing\n";
        return 1;
    }
    const bool startFailed = StartScene::HasFailed();
    engine::World::ResetInstance();
    engine::Audio::Install(nullptr);  // closes the sound device before the window goes
    return startFailed ? 1 : result;
}
