/*
 * Owns the one audio implementation in use and does the shared work in front of it: muting,
 * finding a key's file and logging unknown keys. The Play methods then hand over to the virtual
 * Start methods, passing both the name asked for and the file.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace engine {

namespace {

std::unique_ptr<Audio>& Slot() {
    static std::unique_ptr<Audio>* slot = [] {
        auto* s = new std::unique_ptr<Audio>(std::make_unique<RecordingAudio>());
        // A reset destroys the current implementation, so a reference from Instance must not be
        // kept across it. The mute flags live in that object and start again as false.
        RegisterReset([s] { *s = std::make_unique<RecordingAudio>(); });
        return s;
    }();
    return *slot;
}

}  // namespace

Audio& Audio::Instance() {
    return *Slot();
}

void Audio::Install(std::unique_ptr<Audio> audio) {
    Slot() = audio ? std::move(audio) : std::make_unique<RecordingAudio>();
}

std::optional<std::string> Audio::Resolve(const std::string& key) const {
    return AssetCatalogue::Instance().PathOf(key);
}

int Audio::PlaySound(const std::string& key, float volume) {
    // Muting is tested before the lookup, so a muted sound logs no warning for an unknown key.
    if (mSoundMuted) return kNoVoice;
    const auto file = Resolve(key);
    if (!file) {
        Log::Warning("sound not in the asset index: " + key);
        return kNoVoice;
    }
    return StartSound(key, *file, volume);
}

int Audio::PlaySoundFile(const std::string& file, float volume) {
    return mSoundMuted ? kNoVoice : StartSound(file, file, volume);
}

bool Audio::PlayMusic(const std::string& key, bool loop, float volume) {
    const auto file = Resolve(key);
    if (!file) {
        Log::Warning("music not in the asset index: " + key);
        return false;
    }
    return StartMusic(key, *file, loop, volume);
}

bool Audio::PlayMusicFile(const std::string& file, bool loop, float volume) {
    return StartMusic(file, file, loop, volume);
}

void Audio::SetMusicMuted(bool muted) {
    mMusicMuted = muted;
    // Music is only silenced, not refused, so the implementation has to be told; for sounds the
    // flag alone is enough.
    ApplyMusicMute(muted);
}

}  // namespace engine
