#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Sound effects and one music track. Sounds and music are named by asset key (looked up in the
// asset index) or by file. Muted music goes on playing silently, so unmuting resumes it where it
// is; muted sounds are not started. The installed implementation plays through SDL_mixer; until
// one is installed (and in tests) a recorder keeps what was played.
class Audio {
  public:
    static constexpr int kNoVoice = -1;
    virtual ~Audio() = default;
    static Audio& Instance();
    // Null installs a fresh recorder.
    static void Install(std::unique_ptr<Audio> audio);

    // A voice id for the playing sound; kNoVoice when muted or when the key or file is missing.
    int PlaySound(const std::string& key, float volume = 1);
    int PlaySoundFile(const std::string& file, float volume = 1);
    // Replaces the current track; false when the key or file is missing.
    bool PlayMusic(const std::string& key, bool loop = true, float volume = 1);
    bool PlayMusicFile(const std::string& file, bool loop = true, float volume = 1);

    virtual bool IsSoundPlaying(int voice) const = 0;
    virtual void StopSound(int voice) = 0;
    virtual void StopAllSounds() = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    void SetMusicMuted(bool muted);
    void SetSoundMuted(bool muted) { mSoundMuted = muted; }
    bool IsMusicMuted() const { return mMusicMuted; }
    bool IsSoundMuted() const { return mSoundMuted; }

  protected:
    // The file of an asset key; none when the index does not have it.
    virtual std::optional<std::string> Resolve(const std::string& key) const;
    virtual int StartSound(const std::string& name, const std::string& file, float volume) = 0;
    virtual bool StartMusic(const std::string& name, const std::string& file, bool loop, float volume) = 0;
    virtual void ApplyMusicMute(bool muted) = 0;

  private:
    bool mMusicMuted = false;
    bool mSoundMuted = false;
};

}  // namespace engine
