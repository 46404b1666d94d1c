/*
 * Exercises the static GameUi calls without a dialog manager, where a dialog request still gets
 * exactly one answer, false, and its path in the log, and then swaps one function of the current
 * sink for the test's own.
 */
#include "model/GameUi.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

class GameUiTest : public testing_support::EngineTest {};

TEST_F(GameUiTest, WithoutADialogManagerARequestIsAnsweredAsNotOpenedAndLogged) {
    int answers = 0;
    bool opened = true;
    GameUi::CreateDialog("Dialog/Nowhere.prefab", nullptr, [&](bool ok) {
        ++answers;
        opened = ok;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(LogContains("Dialog/Nowhere.prefab"));
    GameUi::AddTipDialog("tip");
    GameUi::ShowRewardEffect("Gold", 1, ShowRewardEffectType::Fly);
    GameUi::ShowFinishedEffect("done");
    GameUi::PlaySound("Sound/CatchManti.mp3", true, 1);
}

TEST_F(GameUiTest, TestsReplaceTheSinkAndEachTestStartsWithTheDefault) {
    std::string tip;
    // The lambda writes to a local string, so it must not be called once this test has ended.
    GameUi::Current().addTip = [&](const std::string& text) { tip = text; };
    GameUi::AddTipDialog("金币不足");
    EXPECT_EQ(tip, "金币不足");
}

}  // namespace
