#pragma once
#include <string>

#include "framework/SceneSingleton.h"

class SoundEffect;

// Background music and sound effects, with the music and sound switches kept in the preference
// store as "True" or "False". Music switched off goes on playing silently, so switching it on again
// resumes it where it is. Every effect plays on a child named "Sound_" + the CRC-32 of its path; a
// finished child is played again.
class AudioManager : public SceneSingleton<AudioManager> {
  public:
    static inline const std::string SAVE_KEY_GAME_BGM = "SAVE_KEY_GAME_BGM";
    static inline const std::string SAVE_KEY_GAME_SOUND = "SAVE_KEY_GAME_SOUND";
    static inline const std::string kDefaultClickSound = "Sound/defaultButton.mp3";

    void Start() override;

    bool mBgmEnable() const { return _BGMEnable; }
    void mBgmEnable(bool enable);

    // Reads both switches from the store; a missing or unreadable switch is on.
    bool Init();
    void Deinit() {}
    void PlayBgMusic(const std::string& audioPath, bool loop, float volume);
    void StopBgMusic();
    void PauseMusic();
    void ResumePause();
    void PlaySound(const std::string& audioPath, bool isDuplicate, float volume);
    void PlayDefaultClickSound();
    void StopSound(const std::string& audioPath);
    void StopAllSound();
    bool HasDuplicateSound(const std::string& soundName) const;
    // Writes both switches to the store.
    void SetMusicVoice();

    static std::string SoundName(const std::string& audioPath);

    std::string mCurBgmPath;
    bool _BGMEnable = true;
    bool mSoundEnable = true;

  private:
    SoundEffect* FindIdleEffect(const std::string& soundName) const;
};
