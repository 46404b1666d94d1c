/*
 * Exercises the Audio interface against the recording backend that the tests get by default, so no
 * sound device is involved. Calls go in through Audio::Instance(), and the assertions read back
 * through Recorder(), which is the same object seen as a RecordingAudio. Sounds are followed by
 * the voice number PlaySound returns, while music is a single current track.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudio.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public testing_support::EngineTest {
  protected:
    // The cast is to a reference, so it throws std::bad_cast if some other Audio is installed.
    RecordingAudio& Recorder() { return dynamic_cast<RecordingAudio&>(Audio::Instance()); }
};

TEST_F(AudioTest, RecorderIsInstalledByDefaultAndKeepsWhatWasPlayed) {
    Audio& audio = Audio::Instance();
    const int first = audio.PlaySound("Sound/Click.wav", 0.5f);
    const int second = audio.PlaySound("Sound/Click.wav");
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.PlayMusic("Sound/MainBgm.ogg", true, 0.5f));
    // SoundsPlayed leaves music out, while Plays holds sounds and music in call order, which is
    // why index 2 below is the music.
    EXPECT_EQ(Recorder().SoundsPlayed(), (std::vector<std::string>{"Sound/Click.wav", "Sound/Click.wav"}));
    ASSERT_EQ(Recorder().Plays().size(), 3u);
    EXPECT_FLOAT_EQ(Recorder().Plays()[0].volume, 0.5f);
    EXPECT_TRUE(Recorder().Plays()[2].loop);
    EXPECT_EQ(Recorder().CurrentMusic(), "Sound/MainBgm.ogg");
    EXPECT_TRUE(audio.IsSoundPlaying(first));
    audio.StopSound(first);
    EXPECT_FALSE(audio.IsSoundPlaying(first));
    EXPECT_TRUE(audio.IsSoundPlaying(second));
    Recorder().FinishSounds();
    EXPECT_FALSE(audio.IsSoundPlaying(second));
}

TEST_F(AudioTest, MutedMusicPlaysOnSilentlyAndMutedSoundsDoNotStart) {
    Audio& audio = Audio::Instance();
    audio.PlayMusic("Sound/MainBgm.ogg");
    audio.SetMusicMuted(true);
    // Muting touches only what is audible; the track still counts as playing.
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FALSE(Recorder().IsMusicAudible());
    audio.SetMusicMuted(false);
    EXPECT_TRUE(Recorder().IsMusicAudible());
    audio.PauseMusic();
    EXPECT_FALSE(Recorder().IsMusicAudible());
    audio.ResumeMusic();
    audio.SetSoundMuted(true);
    // A muted sound gets no voice and is not recorded either, so unmuting later has nothing to
    // bring back.
    EXPECT_EQ(audio.PlaySound("Sound/Click.wav"), Audio::kNoVoice);
    EXPECT_TRUE(Recorder().SoundsPlayed().empty());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioTest, MissingKeysPlayNothingAndAreLogged) {
    Recorder().MarkMissing("Sound/Nope.wav");
    EXPECT_EQ(Audio::Instance().PlaySound("Sound/Nope.wav"), Audio::kNoVoice);
    EXPECT_FALSE(Audio::Instance().PlayMusic("Sound/Nope.wav"));
    EXPECT_TRUE(Recorder().Plays().empty());
    EXPECT_TRUE(LogContains("sound not in the asset index: Sound/Nope.wav"));
    EXPECT_TRUE(LogContains("music not in the asset index: Sound/Nope.wav"));
}

TEST_F(AudioTest, EachTestStartsWithAFreshRecorder) {
    EXPECT_TRUE(Recorder().Plays().empty());
    EXPECT_FALSE(Audio::Instance().IsMusicMuted());
    // Installing null must leave a recorder in place, or the cast in Recorder() would fail.
    Audio::Install(nullptr);
    EXPECT_TRUE(Recorder().Plays().empty());
}

}  // namespace
