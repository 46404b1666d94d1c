/*
 * Opens the settings, feedback, rating and unlock dialogs, taps their buttons and checks what they
 * show, tip, store and send. For feedback, a test scripts an answer, presses Commit, calls Settle
 * and then reads the recorded requests and tips. The tests write to shared state such as
 * GameSettings, the model and the static time of the last commit, so a value that a dialog depends
 * on has to be set before it is opened or pressed.
 */
#include <gtest/gtest.h>

#include "../collection/CollectionTest.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WorkerGroup.h"
#include "engine/ui/InputField.h"
#include "framework/PlayerPrefsEx.h"
#include "screens/hud/AppraiseDialog.h"
#include "screens/hud/FiveStarAppraiseDialog.h"
#include "screens/hud/QQGroupWidget.h"
#include "screens/hud/SettingDialog.h"
#include "screens/hud/UnlockHeroMantisTipDialog.h"
#include "screens/hud/UnlockOneByOneDialog.h"
#include "services/NetManager.h"
#include "support/ScriptedHttpTransport.h"

namespace {

using FeedbackTransport = testing_support::ScriptedHttpTransport;

// The settings and the small system dialogs over the interface root, pressed by finger; the
// developer's service is a scripted transport.
class SystemDialogsTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        GameSettings::Instance().NetEnable = true;
        GameSettings::Instance().HttpUrl = "https://service.test/";
        mTransport = std::make_shared<FeedbackTransport>();
        engine::HttpClient::SetTransport(mTransport);
        engine::World::Instance().GetActiveScene().CreateObject("Net")->AddComponent<NetManager>();
        // The member is static and outlives both dialog and test. Zero puts the last commit far
        // more than a minute in the past, so the throttle cannot refuse a test's first send.
        AppraiseDialog::mLastCommitTime = 0;
        Step();
    }
    void TearDown() override {
        engine::HttpClient::SetTransport(nullptr);
        CollectionTest::TearDown();
    }
    // Lets the transfers finish and their answers arrive.
    void Settle() {
        // JoinAll waits for the workers, and the steps after it let the main loop handle what they
        // finished. Further rounds cover work that is queued while an answer is handled.
        for (int i = 0; i < 4; ++i) {
            engine::WorkerGroup::Shared().JoinAll();
            Step(5);
        }
    }
    AppraiseDialog* Feedback(const std::string& text) {
        // A refused text leaves the dialog open and a successful send closes it, so a loop over
        // cases can arrive here in either state. Callers check the result for null.
        auto* dialog = IsOpen(Constant::AppraiseDialog)
                           ? dynamic_cast<AppraiseDialog*>(
                                 DialogManager::Instance()->GetDialog(Constant::AppraiseDialog))
                           : Open<AppraiseDialog>(Constant::AppraiseDialog);
        if (dialog) dialog->mInput->SetText(text);
        return dialog;
    }
    static int64_t Now() { return WorldTimeManager::Instance()->TimestampNow(); }

    std::shared_ptr<FeedbackTransport> mTransport;
};

TEST_F(SystemDialogsTest, SettingsShowTheSwitchesAndProgressAndStoreTheSwitchesOnClosing) {
    AudioManager::Instance()->mSoundEnable = false;
    Model().mChapterID = 13;
    Model().mSampleMantisTypeIDs = {"Mantis1", "Mantis2", "Mantis3"};
    auto* settings = Open<SettingDialog>(Constant::SettingDialog);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(Shown(settings->obj_mSoundChoose.Get()));
    EXPECT_TRUE(Shown(settings->obj_mMusicChoose.Get()));
    // The level shown is one below the current chapter: mChapterID 13 reads as 12.
    EXPECT_EQ(TextOf(settings->text_mLevel), "12");
    EXPECT_EQ(TextOf(settings->text_mHandBook),
              "3/" + std::to_string(StaticDataInterface::MantisType.GetCount()));
    ASSERT_TRUE(Tap(settings, "Panel/Music/Switch"));
    EXPECT_FALSE(AudioManager::Instance()->mBgmEnable());
    EXPECT_FALSE(Shown(settings->obj_mMusicChoose.Get()));
    ASSERT_TRUE(Tap(settings, "Panel/Music/Switch"));
    EXPECT_TRUE(AudioManager::Instance()->mBgmEnable());
    ASSERT_TRUE(Tap(settings, "Panel/Sound/Switch"));
    EXPECT_TRUE(AudioManager::Instance()->mSoundEnable);
    // Music has gone from on to off and back, yet its key is still empty: a tap changes only the
    // AudioManager, and the keys are written on Close.
    EXPECT_TRUE(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_BGM).empty());
    ASSERT_TRUE(Tap(settings, "Close"));
    EXPECT_FALSE(IsOpen(Constant::SettingDialog));
    EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_BGM), "True");
    EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_SOUND), "True");
}

TEST_F(SystemDialogsTest, ThePrivacyButtonsFollowTheirSettingsSwitch) {
    for (bool show : {true, false}) {
        GameSettings::Instance().SHOW_PERSONALPRIVACY = show;
        auto* settings = Open<SettingDialog>(Constant::SettingDialog);
        ASSERT_TRUE(settings);
        EXPECT_EQ(Shown(settings->mYinSiButton.Get()), show);
        EXPECT_EQ(Shown(settings->mXieYiButton.Get()), show);
        DialogManager::Instance()->DestroyDialog(Constant::SettingDialog);
        Step(5);
    }
}

TEST_F(SystemDialogsTest, TheQQGroupShowsTheConfiguredNumberAndHidesWhenSwitchedOff) {
    GameSettings::Instance().QQNum = "87654321";
    GameSettings::Instance().QQKey_Android = "join-key";
    auto* settings = Open<SettingDialog>(Constant::SettingDialog);
    ASSERT_TRUE(settings);
    auto* qq = settings->GetGameObject()->GetComponentInChildren<QQGroupWidget>(true);
    ASSERT_TRUE(qq);
    EXPECT_EQ(TextOf(qq->mQQNum), "87654321");
    EXPECT_EQ(qq->mQQRealKey, "join-key");
    ASSERT_TRUE(Tap(settings, "QQ"));
    EXPECT_TRUE(Tipped("QQ群已复制"));
    DialogManager::Instance()->DestroyDialog(Constant::SettingDialog);
    Step(5);
    GameSettings::Instance().QQEnable = false;
    settings = Open<SettingDialog>(Constant::SettingDialog);
    ASSERT_TRUE(settings);
    // The lookup passes true to include inactive objects, since the widget is expected to be
    // hidden here and its object is used straight away.
    EXPECT_FALSE(
        Shown(settings->GetGameObject()->GetComponentInChildren<QQGroupWidget>(true)->GetGameObject()));
}

TEST_F(SystemDialogsTest, FeedbackIsRefusedWhenEmptyOrLongerThan200Units) {
    struct Case {
        std::string text;
        const char* tip;  // null: sent
    };
    const std::string han = "意";
    std::string pairs;
    for (int i = 0; i < 100; ++i) pairs += "\xF0\x9F\x98\x80";  // 100 surrogate pairs: 200 units
    // The limit counts UTF-16 units, neither bytes nor characters. An emoji is 4 bytes but 2
    // units, so pairs plus one letter is 201 units and refused, although it is only 101
    // characters; 200 Han characters are 600 bytes but 200 units and pass.
    const std::vector<Case> cases{
        {"", "请填写您的意见和建议"},
        {std::string(201, 'a'), "字数过长，请适当精简"},
        {pairs + "a", "字数过长，请适当精简"},
        {[&] {
             std::string s;
             for (int i = 0; i < 200; ++i) s += han;
             return s;
         }(),
         nullptr},
    };
    for (const Case& c : cases) {
        mTips.clear();
        mTransport->requests.clear();
        // An answer is ready even for texts that must be refused, so one sent by mistake would go
        // through and show up in the requests and the tips.
        mTransport->answers = {R"({"code":0})"};
        AppraiseDialog::mLastCommitTime = 0;
        ASSERT_TRUE(Feedback(c.text));
        ASSERT_TRUE(Press(Constant::AppraiseDialog, "Commit"));
        Settle();
        if (c.tip) {
            EXPECT_EQ(mTips, std::vector<std::string>{c.tip}) << c.text.size();
            EXPECT_TRUE(mTransport->requests.empty());
            EXPECT_TRUE(IsOpen(Constant::AppraiseDialog));
        } else {
            EXPECT_EQ(mTips, std::vector<std::string>{"提交成功，感谢您的宝贵意见~"});
            EXPECT_EQ(mTransport->requests.size(), 1u);
            EXPECT_FALSE(IsOpen(Constant::AppraiseDialog));
        }
    }
    EXPECT_EQ(AppraiseDialog::Utf16Length(pairs), 200u);
}

TEST_F(SystemDialogsTest, FeedbackIsThrottledForAMinuteAfterASuccessfulSend) {
    // Times are in milliseconds: 59 seconds after the last send is refused and 61 is let through.
    // The time is taken from Now in each round, which leaves a second of slack before the first
    // case would cross the minute.
    for (const auto& [ago, sent] : std::vector<std::pair<int64_t, bool>>{{59000, false}, {61000, true}}) {
        mTips.clear();
        mTransport->requests.clear();
        mTransport->answers = {R"({"code":0})"};
        AppraiseDialog::mLastCommitTime = Now() - ago;
        ASSERT_TRUE(Feedback("好玩"));
        ASSERT_TRUE(Press(Constant::AppraiseDialog, "Commit"));
        Settle();
        EXPECT_EQ(mTransport->requests.size(), sent ? 1u : 0u) << ago;
        EXPECT_EQ(mTips, std::vector<std::string>{sent ? "提交成功，感谢您的宝贵意见~" : "请勿频繁提交"});
    }
}

TEST_F(SystemDialogsTest, AFailedSendTipsKeepsTheTextAndStartsNoThrottle) {
    mTransport->answers = {R"({"code":5})"};
    AppraiseDialog* dialog = Feedback("希望多出点螳螂");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Press(Constant::AppraiseDialog, "Commit"));
    Settle();
    EXPECT_EQ(mTips, std::vector<std::string>{"提交失败，请稍后再试"});
    // A fatal check, because the dialog pointer taken above is used next and is good only while
    // the dialog stays open.
    ASSERT_TRUE(IsOpen(Constant::AppraiseDialog));
    EXPECT_EQ(dialog->mInput->GetText(), "希望多出点螳螂");
    // Only a successful send may set the time. It is still 0 from SetUp, so the second Commit
    // below goes out at once with the kept text.
    EXPECT_EQ(AppraiseDialog::mLastCommitTime, 0);
    mTips.clear();
    mTransport->answers = {R"({"code":0})"};
    ASSERT_TRUE(Press(Constant::AppraiseDialog, "Commit"));
    Settle();
    EXPECT_EQ(mTips, std::vector<std::string>{"提交成功，感谢您的宝贵意见~"});
}

TEST_F(SystemDialogsTest, WithTheNetworkOffFeedbackFailsAtOnceAndSendsNothing) {
    GameSettings::Instance().NetEnable = false;
    ASSERT_TRUE(Feedback("好玩"));
    ASSERT_TRUE(Press(Constant::AppraiseDialog, "Commit"));
    // Checked before Settle, so the failure has to come from the press and not from a transfer
    // that ends later. Settle then gives a stray request time to appear.
    EXPECT_EQ(mTips, std::vector<std::string>{"提交失败，请稍后再试"});
    Settle();
    EXPECT_TRUE(mTransport->requests.empty());
    EXPECT_TRUE(IsOpen(Constant::AppraiseDialog));
}

TEST_F(SystemDialogsTest, TheRatingPromptClosesAfterEveryButton) {
    for (const char* button : {"Five", "Roast", "Next"}) {
        SCOPED_TRACE(button);
        // Five sets this flag, so it is cleared for each round; otherwise Roast and Next would
        // start with it already true.
        Model().mIsCompleteFiveStar = false;
        ASSERT_TRUE(Open<FiveStarAppraiseDialog>(Constant::FiveStarAppraiseDialog));
        EXPECT_TRUE(Model().mIsShowFiveStar);
        ASSERT_TRUE(Press(Constant::FiveStarAppraiseDialog, button));
        EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog));
        EXPECT_EQ(Model().mIsCompleteFiveStar, std::string(button) == "Five");
        EXPECT_EQ(IsOpen(Constant::AppraiseDialog), std::string(button) == "Roast");
        // Roast leaves the feedback dialog open, and the next round expects it to be closed.
        DialogManager::Instance()->DestroyDialog(Constant::AppraiseDialog);
        Step(5);
    }
}

TEST_F(SystemDialogsTest, UnlockNoticesNameTheChapterThatOpensTheirFeature) {
    // Rebuilds the expected notice from the static tables: the key finds an unlock row, whose
    // Parameter is parsed as the chapter to look up. An empty string means that the row or the
    // chapter is missing.
    const auto chapterOf = [](const char* key) {
        const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue(key);
        const Static_Chapter_t* chapter =
            row ? StaticDataInterface::Chapter.GetChapter(std::stoi(row->Parameter)) : nullptr;
        return chapter ? "通过" + chapter->Name + "解锁" : std::string();
    };
    auto* hero = Open<UnlockHeroMantisTipDialog>(Constant::UnlockHeroMantisTipDialog);
    ASSERT_TRUE(hero);
    EXPECT_EQ(TextOf(hero->mUnLockTxt), chapterOf("HeroMantisUnlock"));
    ASSERT_TRUE(Press(Constant::UnlockHeroMantisTipDialog, "Ok"));
    EXPECT_FALSE(IsOpen(Constant::UnlockHeroMantisTipDialog));
    auto* duel = Open<UnlockOneByOneDialog>(Constant::UnlockOneByOneDialog);
    ASSERT_TRUE(duel);
    EXPECT_EQ(TextOf(duel->mUnlockTxt), chapterOf("DuelUnlock"));
    // Rules out that the comparison above passed with two empty texts because the row or its
    // chapter is missing.
    EXPECT_FALSE(chapterOf("DuelUnlock").empty());
}

}  // namespace
