#pragma once
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

// One playing instance of a sound effect, on a child of the audio manager named after the effect.
// It stays after the sound ends, to be played again.
class SoundEffect : public engine::Component {
  public:
    void Play(const std::string& path, float volume);
    void Stop();
    bool IsPlaying() const;

  private:
    int mVoice = engine::Audio::kNoVoice;
};
