/*
 * Queues loads and finishes them from a hook in the world's input phase, or at once through
 * CompleteAll. Both ways end in Finish, which does the actual reading, so content and scripted
 * failures are those of the finishing moment, not of the call to Load.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"

namespace engine {

AssetLoader& AssetLoader::Instance() {
    static AssetLoader* loader = [] {
        auto* l = new AssetLoader();
        RegisterReset([l] { l->Reset(); });
        return l;
    }();
    return *loader;
}

Task<AssetContent> AssetLoader::Load(const std::string& key) {
    if (mHookId == 0) mHookId = World::Instance().AddPhaseHook(World::Phase::Input, [this] { OnFrame(); });
    mPending.push_back({key, mLatencyFrames, {}});
    return mPending.back().done.GetTask();
}

void AssetLoader::OnFrame() {
    // Finishing a load may start others; they wait for a later frame.
    std::vector<Pending> due;
    for (size_t i = 0; i < mPending.size();) {
        // The count is tested before it drops: latency 0 finishes at the first call, latency 2
        // waits through two calls and finishes at the third.
        if (mPending[i].framesLeft-- > 0) {
            ++i;
            continue;
        }
        due.push_back(std::move(mPending[i]));
        mPending.erase(mPending.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (auto& p : due) Finish(p);
}

void AssetLoader::CompleteAll() {
    // Finishing a load may queue another, so this repeats until nothing is left, whatever the
    // latency.
    while (!mPending.empty()) {
        std::vector<Pending> all = std::move(mPending);
        mPending.clear();
        for (auto& p : all) Finish(p);
    }
}

void AssetLoader::Finish(Pending& p) {
    std::optional<std::string> text;
    if (!mFailing.count(p.key)) text = AssetCatalogue::Instance().ReadText(p.key);
    p.done.SetResult(text ? std::make_shared<const std::string>(std::move(*text)) : nullptr);
}

void AssetLoader::Reset() {
    mPending.clear();
    mFailing.clear();
    mLatencyFrames = 0;
    mHookId = 0;  // the world that held the hook has been replaced
}

}  // namespace engine
