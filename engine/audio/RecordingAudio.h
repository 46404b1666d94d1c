#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// Audio without a device: keeps the list of what was played and the state of the music, for
// tests. Every key counts as present unless marked missing; sounds play until stopped or
// finished by the test.
class RecordingAudio final : public Audio {
  public:
    struct Play {
        enum class Kind { Sound, Music };
        Kind kind = Kind::Sound;
        std::string name;  // key or file as asked
        float volume = 1;
        bool loop = false;
    };

    const std::vector<Play>& Plays() const { return mPlays; }
    // Names of the sounds played, in order.
    std::vector<std::string> SoundsPlayed() const;
    const std::string& CurrentMusic() const { return mMusic; }
    float MusicVolume() const { return mMusicVolume; }
    bool IsMusicPaused() const { return mPaused; }
    // Whether the music would be heard now.
    bool IsMusicAudible() const { return IsMusicPlaying() && !IsMusicMuted() && !mPaused; }
    void MarkMissing(const std::string& key) { mMissing.insert(key); }
    // Every playing sound ends.
    void FinishSounds() { mPlaying.clear(); }

    bool IsSoundPlaying(int voice) const override { return mPlaying.count(voice) > 0; }
    void StopSound(int voice) override { mPlaying.erase(voice); }
    void StopAllSounds() override { mPlaying.clear(); }
    void StopMusic() override { mMusic.clear(); }
    void PauseMusic() override { mPaused = !mMusic.empty(); }
    void ResumeMusic() override { mPaused = false; }
    bool IsMusicPlaying() const override { return !mMusic.empty(); }
    void SetMusicVolume(float volume) override { mMusicVolume = volume; }

  protected:
    std::optional<std::string> Resolve(const std::string& key) const override;
    int StartSound(const std::string& name, const std::string& file, float volume) override;
    bool StartMusic(const std::string& name, const std::string& file, bool loop, float volume) override;
    void ApplyMusicMute(bool /*muted*/) override {}

  private:
    std::vector<Play> mPlays;
    std::set<std::string> mMissing;
    std::set<int> mPlaying;
    int mNextVoice = 1;
    std::string mMusic;
    float mMusicVolume = 1;
    bool mPaused = false;
};

}  // namespace engine
