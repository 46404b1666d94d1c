#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

// The content of one loaded asset file; shared, never changed after loading.
using AssetContent = std::shared_ptr<const std::string>;

// Reads asset files by catalogue key, asynchronously in form: a load completes on the main thread
// at the start of a later frame (after the scripted latency), or at once when waited for. Tests
// script latency and failures here.
class AssetLoader {
  public:
    static AssetLoader& Instance();

    // Completes with the file's content, or null when the key is not in the catalogue, the file
    // cannot be read or a failure is scripted for the key.
    Task<AssetContent> Load(const std::string& key);
    // Finishes every load in flight now (a synchronous wait for them).
    void CompleteAll();
    size_t InFlight() const { return mPending.size(); }

    // Loads complete this many frames after the next one (0: at the next frame).
    void ScriptLatency(int frames) { mLatencyFrames = frames; }
    void ScriptFailure(const std::string& key) { mFailing.insert(key); }

  private:
    struct Pending {
        std::string key;
        int framesLeft;
        Completion<AssetContent> done;
    };
    AssetLoader() = default;
    void OnFrame();
    void Finish(Pending& p);
    void Reset();

    std::vector<Pending> mPending;
    std::set<std::string> mFailing;
    int mLatencyFrames = 0;
    int mHookId = 0;
};

}  // namespace engine
