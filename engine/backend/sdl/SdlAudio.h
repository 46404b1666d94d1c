#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Audio through SDL_mixer: sounds on mixing channels (a voice id is the channel and how often it
// has been used, so a reused channel does not answer for an older sound), music as one stream.
// Decoded files are kept for the whole run.
class SdlAudio final : public Audio {
  public:
    // Null when no audio device can be opened (then keep the recorder).
    static std::unique_ptr<SdlAudio> TryCreate();
    ~SdlAudio() override;

    bool IsSoundPlaying(int voice) const override;
    void StopSound(int voice) override;
    void StopAllSounds() override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;

  protected:
    int StartSound(const std::string& name, const std::string& file, float volume) override;
    bool StartMusic(const std::string& name, const std::string& file, bool loop, float volume) override;
    void ApplyMusicMute(bool muted) override;

  private:
    SdlAudio();
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> mChunks;
    std::map<std::string, Mix_Music*> mMusic;
    std::vector<int> mUses;  // per channel
    float mMusicVolume = 1;
};

}  // namespace engine
