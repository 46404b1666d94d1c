/*
 * Plays one music track through the engine's audio and each sound effect on a named child object.
 * The two switches act differently: music is muted in the engine, while a switched-off sound is
 * refused before it starts. Start loads the switches from the store, and changes to them reach the
 * store only through SetMusicVoice.
 */
#include "framework/AudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/Crc32.h"
#include "framework/Log.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/SoundEffect.h"

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters, since std::tolower is undefined for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The stored switch: "True" or "False" in any case; anything else counts as on.
bool ReadSwitch(const std::string& key) {
    const std::string stored = PlayerPrefsEx::GetString(key, "True");
    const std::string text = Lower(stored);
    if (text == "true") return true;
    if (text == "false") return false;
    Log::Warning("声音开关存储值无效，按开启处理:" + key + "=" + stored);
    return true;
}

const char* SwitchText(bool on) {
    return on ? "True" : "False";
}

}  // namespace

void AudioManager::Start() {
    Init();
}

// Changes the running state only; call SetMusicVoice to keep the choice.
void AudioManager::mBgmEnable(bool enable) {
    _BGMEnable = enable;
    engine::Audio::Instance().SetMusicMuted(!enable);
}

bool AudioManager::Init() {
    mBgmEnable(ReadSwitch(SAVE_KEY_GAME_BGM));
    mSoundEnable = ReadSwitch(SAVE_KEY_GAME_SOUND);
    return true;
}

void AudioManager::SetMusicVoice() {
    PlayerPrefsEx::SetString(SAVE_KEY_GAME_BGM, SwitchText(_BGMEnable));
    PlayerPrefsEx::SetString(SAVE_KEY_GAME_SOUND, SwitchText(mSoundEnable));
}

void AudioManager::PlayBgMusic(const std::string& audioPath, bool loop, float volume) {
    if (audioPath.empty()) return;
    // Must come before the path is stored, because StopBgMusic clears mCurBgmPath.
    StopBgMusic();
    mCurBgmPath = audioPath;
    engine::Audio& audio = engine::Audio::Instance();
    audio.SetMusicMuted(!_BGMEnable);
    if (audio.PlayMusic(audioPath, loop, volume)) return;
    Log::Warning("Clip not found:" + audioPath);
    // The old track has already stopped, so after a failed start no path is left recorded.
    mCurBgmPath.clear();
}

void AudioManager::StopBgMusic() {
    engine::Audio::Instance().StopMusic();
    mCurBgmPath.clear();
}

void AudioManager::PauseMusic() {
    engine::Audio::Instance().PauseMusic();
}

void AudioManager::ResumePause() {
    engine::Audio::Instance().ResumeMusic();
}

// Equal paths give equal names, which is how PlaySound and StopSound find the children of a clip.
std::string AudioManager::SoundName(const std::string& audioPath) {
    return "Sound_" + std::to_string(Crc32::GetCrc32(audioPath));
}

// Passes over children of that name that are still playing, and returns null when none is idle.
SoundEffect* AudioManager::FindIdleEffect(const std::string& soundName) const {
    for (engine::GameObject* child : GetGameObject()->GetChildren()) {
        if (child->GetName() != soundName) continue;
        SoundEffect* effect = child->GetComponent<SoundEffect>();
        if (effect && !effect->IsPlaying()) return effect;
    }
    return nullptr;
}

void AudioManager::PlaySound(const std::string& audioPath, bool isDuplicate, float volume) {
    // Switching sound off blocks new effects but does not stop those already playing.
    if (!mSoundEnable || audioPath.empty()) return;
    const std::string soundName = SoundName(audioPath);
    SoundEffect* effect = FindIdleEffect(soundName);
    if (effect && !isDuplicate) return;
    if (!effect) {
        // Checked before the child is created, so an unknown path leaves no empty child behind.
        if (!engine::AssetCatalogue::Instance().Contains(audioPath)) {
            Log::Warning("Clip not found:" + audioPath);
            return;
        }
        engine::GameObject* child = GetGameObject()->CreateChild(soundName);
        effect = child->AddComponent<SoundEffect>();
    }
    effect->Play(audioPath, volume);
}

void AudioManager::PlayDefaultClickSound() {
    PlaySound(kDefaultClickSound, true, 1);
}

void AudioManager::StopSound(const std::string& audioPath) {
    if (audioPath.empty()) return;
    const std::string soundName = SoundName(audioPath);
    for (engine::GameObject* child : GetGameObject()->GetChildren()) {
        // Handles the first child with this name and then returns, leaving others of the same name
        // alone.
        if (child->GetName() != soundName) continue;
        if (SoundEffect* effect = child->GetComponent<SoundEffect>()) effect->Stop();
        engine::World::Instance().Destroy(child);
        return;
    }
}

void AudioManager::StopAllSound() {
    for (engine::GameObject* child : GetGameObject()->GetChildren()) {
        if (SoundEffect* effect = child->GetComponent<SoundEffect>()) effect->Stop();
        engine::World::Instance().Destroy(child);
    }
}

// Expects the child name that SoundName returns, not the audio path.
bool AudioManager::HasDuplicateSound(const std::string& soundName) const {
    return GetGameObject()->Find(soundName) != nullptr;
}
