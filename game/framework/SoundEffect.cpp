/*
 * Plays one voice at a time through the engine audio, keeping its id in mVoice, where kNoVoice
 * means nothing to stop.
 */
#include "framework/SoundEffect.h"

void SoundEffect::Play(const std::string& path, float volume) {
    Stop();
    mVoice = engine::Audio::Instance().PlaySound(path, volume);
}

void SoundEffect::Stop() {
    if (mVoice != engine::Audio::kNoVoice) engine::Audio::Instance().StopSound(mVoice);
    mVoice = engine::Audio::kNoVoice;
}

bool SoundEffect::IsPlaying() const {
    return mVoice != engine::Audio::kNoVoice && engine::Audio::Instance().IsSoundPlaying(mVoice);
}
