/*
 * Checks how AudioManager loads and stores its music and sound switches, plays music and effects,
 * and copes with missing clips. Calls go to the manager, and their outcome is read from the mAudio
 * test backend, the stored preferences, the log and the manager's child objects. Each playing
 * effect has a child object of its own, which is why the tests count children as well as sounds
 * played.
 */
#include "framework/AudioManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiRootFixture.h"
#include "framework/PlayerPrefsEx.h"

namespace {

class AudioManagerTest : public testing_support::UiRootFixture {
  protected:
    AudioManager& Audio() { return *AudioManager::Instance(); }
    // Counts the children that carry the effect's name, whether they are still sounding or have
    // finished; each comparison adds 0 or 1.
    size_t EffectsNamed(const std::string& path) {
        size_t n = 0;
        for (engine::GameObject* child : Audio().GetGameObject()->GetChildren())
            n += child->GetName() == AudioManager::SoundName(path);
        return n;
    }
};

struct SwitchCase {
    const char* name;
    // An empty optional means that nothing is written, which is not the same as storing an empty
    // text; both read as on.
    std::optional<std::string> stored;
    bool on;
};

class AudioSwitchTest : public AudioManagerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitchTest, StoredSwitchReadsAsOnUnlessFalse) {
    // The preferences are written before Init, which reads them; written later they would not
    // reach the switches checked here.
    for (const std::string& key : {AudioManager::SAVE_KEY_GAME_BGM, AudioManager::SAVE_KEY_GAME_SOUND})
        if (GetParam().stored) PlayerPrefsEx::SetString(key, *GetParam().stored);
    EXPECT_TRUE(Audio().Init());
    EXPECT_EQ(Audio().mBgmEnable(), GetParam().on);
    EXPECT_EQ(Audio().mSoundEnable, GetParam().on);
    EXPECT_EQ(mAudio->IsMusicMuted(), !GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Stored, AudioSwitchTest,
                         testing::Values(SwitchCase{"Missing", std::nullopt, true},
                                         SwitchCase{"True", "True", true},
                                         SwitchCase{"False", "False", false},
                                         SwitchCase{"Lower", "false", false},
                                         SwitchCase{"Garbage", "1", true}, SwitchCase{"Empty", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, SwitchesAreStoredAsTrueOrFalse) {
    Audio().mBgmEnable(false);
    Audio().SetMusicVoice();
    EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_BGM), "False");
    EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_SOUND), "True");
}

TEST_F(AudioManagerTest, MusicSwitchedOffGoesOnSilently) {
    Audio().PlayBgMusic("Sound/MainBgm.ogg", true, 0.5f);
    EXPECT_TRUE(mAudio->IsMusicAudible());
    Audio().mBgmEnable(false);
    // Switching off mutes and doesn't stop, so switching on again makes the music audible without
    // another PlayBgMusic.
    EXPECT_TRUE(mAudio->IsMusicPlaying());
    EXPECT_FALSE(mAudio->IsMusicAudible());
    Audio().mBgmEnable(true);
    EXPECT_TRUE(mAudio->IsMusicAudible());
    EXPECT_EQ(Audio().mCurBgmPath, "Sound/MainBgm.ogg");
}

// The keys the game asks for name formats of their own; the asset index maps them to our files.
TEST_F(AudioManagerTest, TheGamesSoundKeysPlayFromOurFiles) {
    const std::vector<std::string> keys{"Sound/GetGold.mp3", "Sound/UI_ClickTab.mp3", "Sound/CatchManti.mp3",
                                        AudioManager::kDefaultClickSound};
    for (const std::string& key : keys) Audio().PlaySound(key, true, 1);
    // The backend records the sounds under the keys that were asked for, in the order of the
    // calls.
    EXPECT_EQ(mAudio->SoundsPlayed(), keys);
    Audio().PlayBgMusic("Sound/MainBgm.mp3", true, 0.5f);
    EXPECT_TRUE(mAudio->IsMusicPlaying());
    EXPECT_FALSE(LogContains("Clip not found"));
    EXPECT_FALSE(LogContains("not in the asset index"));
}

TEST_F(AudioManagerTest, EffectsPlayOnChildrenThatAreReusedOnceFinished) {
    const std::string click = AudioManager::kDefaultClickSound;
    // No sound finishes between these calls, so no child is free and each click needs a new one.
    // After FinishSounds the fourth click reuses a child: four sounds played, still three
    // children.
    for (int i = 0; i < 3; ++i) Audio().PlayDefaultClickSound();
    EXPECT_EQ(EffectsNamed(click), 3u);
    mAudio->FinishSounds();
    Audio().PlayDefaultClickSound();
    EXPECT_EQ(EffectsNamed(click), 3u);
    EXPECT_EQ(mAudio->SoundsPlayed().size(), 4u);
    Audio().mSoundEnable = false;
    mAudio->FinishSounds();
    Audio().PlayDefaultClickSound();
    EXPECT_EQ(mAudio->SoundsPlayed().size(), 4u);
    // Stopping takes away one of the three children, not all that share the name, and the count is
    // read after a frame.
    Audio().StopSound(click);
    Step();
    EXPECT_EQ(EffectsNamed(click), 2u);
}

TEST_F(AudioManagerTest, MissingClipIsOnlyWarned) {
    mAudio->MarkMissing("Sound/None.mp3");
    Audio().PlaySound("Sound/None.mp3", true, 1);
    Audio().PlayBgMusic("Sound/None.mp3", true, 1);
    EXPECT_EQ(LogCount("Clip not found:Sound/None.mp3"), 2);
    // The path stays empty, so a clip that can't be found never becomes the current music.
    EXPECT_EQ(Audio().mCurBgmPath, "");
}

}  // namespace
