/*
 * Stands in for a device by logging each successful start and tracking which voices and music are
 * active. Keys serve as their own files, so no asset index is needed.
 */
#include "engine/audio/RecordingAudio.h"

namespace engine {

std::vector<std::string> RecordingAudio::SoundsPlayed() const {
    std::vector<std::string> names;
    for (const Play& p : mPlays)
        if (p.kind == Play::Kind::Sound) names.push_back(p.name);
    return names;
}

std::optional<std::string> RecordingAudio::Resolve(const std::string& key) const {
    if (mMissing.count(key)) return std::nullopt;
    return key;
}

int RecordingAudio::StartSound(const std::string& name, const std::string& file, float volume) {
    // Sounds played by file skip Resolve, so the missing set is checked here too.
    if (mMissing.count(file)) return kNoVoice;
    mPlays.push_back({Play::Kind::Sound, name, volume, false});
    mPlaying.insert(mNextVoice);
    // Ids count up from 1 and are not reused, so a stopped voice's id cannot come to mean a later
    // sound.
    return mNextVoice++;
}

bool RecordingAudio::StartMusic(const std::string& name, const std::string& file, bool loop, float volume) {
    if (mMissing.count(file)) return false;
    mPlays.push_back({Play::Kind::Music, name, volume, loop});
    mMusic = name;
    mMusicVolume = volume;
    mPaused = false;
    return true;
}

}  // namespace engine
