/*
 * Runs the SDL audio backend with SDL's dummy driver, loading real files from the asset directory.
 * The fixture creates one SdlAudio per test and skips the test if no device opens.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

const std::string kSounds = std::string(MANTIS_ASSET_DIR) + "/Sound/";

class SdlAudioTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before TryCreate, as SDL picks its driver when audio is initialised.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
        mAudio = SdlAudio::TryCreate();
        if (!mAudio) GTEST_SKIP() << "no audio device";
    }
    void TearDown() override {
        mAudio.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<SdlAudio> mAudio;
};

TEST_F(SdlAudioTest, PlaysAndStopsOurSounds) {
    const int click = mAudio->PlaySoundFile(kSounds + "Click.wav");
    ASSERT_NE(click, Audio::kNoVoice);
    EXPECT_TRUE(mAudio->IsSoundPlaying(click));
    mAudio->StopSound(click);
    EXPECT_FALSE(mAudio->IsSoundPlaying(click));
    const int again = mAudio->PlaySoundFile(kSounds + "Click.wav");
    // A new voice number even though the first voice has ended, so an old number cannot stop the
    // new sound.
    EXPECT_NE(again, click);
    mAudio->StopAllSounds();
    EXPECT_FALSE(mAudio->IsSoundPlaying(again));
    EXPECT_EQ(mAudio->PlaySoundFile(kSounds + "Missing.wav"), Audio::kNoVoice);
    EXPECT_TRUE(LogContains("sound cannot be loaded"));
}

TEST_F(SdlAudioTest, MusicLoopsOnThroughMuteUntilStopped) {
    ASSERT_TRUE(mAudio->PlayMusicFile(kSounds + "MainBgm.ogg", true, 0.5f));
    mAudio->SetMusicMuted(true);
    EXPECT_TRUE(mAudio->IsMusicPlaying());
    mAudio->SetMusicMuted(false);
    mAudio->StopMusic();
    EXPECT_FALSE(mAudio->IsMusicPlaying());
    // PlayMusic takes an asset key where PlayMusicFile takes a path; an unindexed key is refused.
    EXPECT_FALSE(mAudio->PlayMusic("Sound/NotIndexed.ogg"));
}

}  // namespace
