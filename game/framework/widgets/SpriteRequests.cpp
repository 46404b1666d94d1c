/*
 * Hands a sprite path to a loader and applies the answer to an image or renderer, whether it comes
 * at once or much later. Both UpdateSprite overloads go through Request, which numbers the
 * request, records it as the target's newest and wraps the target-specific work in an answer that
 * checks that record first. The loader, the counter and the records share one state object.
 */
#include "framework/widgets/SpriteRequests.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Resettable.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/SpriteResolver.h"
#include "framework/Log.h"

namespace {

struct RequestState {
    SpriteRequests::Loader loader;
    uint64_t lastId = 0;
    // Target (by its control block) to its newest request, while that request is unanswered.
    std::map<const void*, uint64_t> newest;
};

RequestState& State() {
    // Allocated once and not deleted; a reset replaces the contents in place, so references to the
    // state stay valid.
    static RequestState* state = [] {
        auto* s = new RequestState();
        engine::RegisterReset([s] { *s = RequestState{}; });
        return s;
    }();
    return *state;
}

void DefaultLoader(const std::string& path, const SpriteRequests::Answer& answer) {
    if (engine::SpriteResolver::Resolve(path))
        answer(path);
    else
        answer(std::nullopt);
}

// Loads for the target; `apply` runs only when the target still exists and asked for nothing since.
template <typename T>
void Request(const std::string& path, T* target,
             std::function<void(T&, const std::optional<std::string>&)> apply) {
    if (!target) return;
    RequestState& state = State();
    const void* key = target->Control().get();
    const uint64_t id = ++state.lastId;
    // Recorded before the loader runs, because the loader may answer inside the call, as the
    // default one does.
    state.newest[key] = id;
    engine::Handle<T> handle(target);
    auto control = target->Control();  // keeps the key's address from being reused while waiting
    SpriteRequests::Answer answer = [handle, control, key, id, apply](std::optional<std::string> sprite) {
        RequestState& s = State();
        const auto it = s.newest.find(key);
        // If requests 7 and 8 are for one target, answer 7 finds 8 recorded and stops. A second
        // answer to 8 finds no record and stops too.
        if (it == s.newest.end() || it->second != id) return;
        // Erased before apply, so a callback that requests another sprite for the same target
        // keeps its new record.
        s.newest.erase(it);
        if (T* live = handle.Get()) apply(*live, sprite);
    };
    try {
        if (state.loader)
            state.loader(path, answer);
        else
            DefaultLoader(path, answer);
    } catch (const std::exception& e) {
        Log::Error(e);
    }
}

}  // namespace

void SpriteRequests::SetLoader(Loader loader) {
    State().loader = std::move(loader);
}

void SpriteRequests::UpdateSprite(const std::string& path, engine::Image* image, bool isSetNativeSize,
                                  Answer callback) {
    Request<engine::Image>(
        path, image,
        [isSetNativeSize, callback](engine::Image& live, const std::optional<std::string>& sprite) {
            live.sprite = sprite.value_or("");
            // Without a sprite there is no size to take, so the image keeps its own.
            if (isSetNativeSize && sprite) live.SetNativeSize();
            if (callback) callback(sprite);
        });
}

void SpriteRequests::UpdateSprite(const std::string& path, engine::SpriteRenderer* renderer) {
    Request<engine::SpriteRenderer>(
        path, renderer, [](engine::SpriteRenderer& live, const std::optional<std::string>& sprite) {
            live.sprite = sprite.value_or("");
        });
}
