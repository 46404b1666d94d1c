/*
 * Plays sounds and music through SDL_mixer. Files are loaded on first use and kept by path until
 * the destructor frees them. Starting a sound yields a voice id made of the channel and its use
 * count, and later calls turn that id back into a channel only while the count still matches. The
 * wanted music volume is remembered apart from the mixer's, so muting can silence the stream and
 * restore it.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
// The low 8 bits of a voice hold the channel, the bits above them its use count.
constexpr int kChannelBits = 8;

// Volumes outside 0 to 1 are clamped; 0.5 gives 64 of the mixer's 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::TryCreate() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

// Needs the device open. The table is sized by the channels actually allocated, not by the number
// asked for.
SdlAudio::SdlAudio() : mUses(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0) {}

SdlAudio::~SdlAudio() {
    // Playback stops before the data it reads is freed, and the device closes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : mChunks) Mix_FreeChunk(chunk);
    for (auto& [file, music] : mMusic) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::StartSound(const std::string& name, const std::string& file, float volume) {
    auto it = mChunks.find(file);
    if (it == mChunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::Warning("sound cannot be loaded: " + name + " (" + Mix_GetError() + ")");
            return kNoVoice;
        }
        it = mChunks.emplace(file, chunk).first;
    }
    const int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel < 0 || static_cast<size_t>(channel) >= mUses.size()) return kNoVoice;  // every channel busy
    // A channel keeps its volume from the sound before, so it is set at every start.
    Mix_Volume(channel, MixVolume(volume));
    // The third use of channel 3 gives 3 * 256 + 3 = 771.
    return (++mUses[static_cast<size_t>(channel)] << kChannelBits) | channel;
}

// Voice 771 splits into channel 3 and use 3; once the channel is used a fourth time the counts
// differ and the result is -1.
int SdlAudio::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    const int channel = voice & ((1 << kChannelBits) - 1);
    if (static_cast<size_t>(channel) >= mUses.size()) return -1;
    return mUses[static_cast<size_t>(channel)] == (voice >> kChannelBits) ? channel : -1;
}

bool SdlAudio::IsSoundPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::StopSound(int voice) {
    // The check matters: halting channel -1 would stop every sound.
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::StopAllSounds() {
    Mix_HaltChannel(-1);
}

bool SdlAudio::StartMusic(const std::string& name, const std::string& file, bool loop, float volume) {
    auto it = mMusic.find(file);
    if (it == mMusic.end()) {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (!music) {
            Log::Warning("music cannot be loaded: " + name + " (" + Mix_GetError() + ")");
            return false;
        }
        it = mMusic.emplace(file, music).first;
    }
    // Remembered even while muted, so that ApplyMusicMute can bring it back.
    mMusicVolume = volume;
    Mix_VolumeMusic(IsMusicMuted() ? 0 : MixVolume(volume));
    // -1 repeats without end, 1 plays once.
    return Mix_PlayMusic(it->second, loop ? -1 : 1) == 0;
}

void SdlAudio::StopMusic() {
    Mix_HaltMusic();
}
void SdlAudio::PauseMusic() {
    Mix_PauseMusic();
}
void SdlAudio::ResumeMusic() {
    Mix_ResumeMusic();
}
bool SdlAudio::IsMusicPlaying() const {
    // Paused music still counts as playing.
    return Mix_PlayingMusic() != 0;
}

void SdlAudio::SetMusicVolume(float volume) {
    mMusicVolume = volume;
    if (!IsMusicMuted()) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudio::ApplyMusicMute(bool muted) {
    Mix_VolumeMusic(muted ? 0 : MixVolume(mMusicVolume));
}

}  // namespace engine
