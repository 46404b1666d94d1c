/*
 * Pins the text of selected constants, such as save keys, message names and prefab paths, so that
 * a changed value fails here and doesn't silently lose saved data or break a lookup. A table feeds
 * one parameterised test, and two plain tests cover a shared route and some settings.
 */
#include "framework/Constant.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TextCase {
    const char* member;
    std::string text;
    // GoogleTest finds this friend by argument lookup and prints the expected text in place of the
    // raw bytes of the struct.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }
};

class ConstantTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ConstantTextTest, HoldsItsText) {
    EXPECT_EQ(GetParam().member, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ConstantTextTest,
    ::testing::Values(TextCase{Constant::KEY_USER_SAVE_DATA, "KEY_USER_SAVE_DATA_MANTIS"},
                      TextCase{Constant::KEY_USER_SAVE_DATA_BACKUP, "KEY_USER_SAVE_DATA_BACKUP"},
                      TextCase{Constant::MSG_UPDATE_HANDBOOK, "MSG_NOTIFY_REFRESH_MAIN_TASK"},
                      TextCase{Constant::MSG_NOTIGY_IN_BREEDHOLE, "MSG_NOTIGY_IN_BREEDHOLE"},
                      TextCase{Constant::KEY_7_DAY_CHALLENGE_TASK, "KEY_7_DAY_CHALLENGE_TASK"},
                      TextCase{Constant::StartScene, "StartScene"},
                      TextCase{Constant::OneByOneDialog, "Dialog/OneByOne/OneByOneDialog.prefab"},
                      TextCase{Constant::TalentCanteenMsgDialog,
                               "Dialog/TalentCanteenDialog/TalentCanteenMsgDialog.prefab"},
                      TextCase{Constant::MantisHeroDialog,
                               "Dialog/MyMantisHeroDialog/MantisHeroDialog.prefab"},
                      TextCase{Constant::ChallengeTaskRewardPoint, "7DayPoint"},
                      TextCase{Constant::Statue_Shard_ID, "Shard_"}));

TEST(ConstantTest, HandbookRouteIsTheMainTaskRoute) {
    // One side is made a std::string so that the characters are compared and not two pointers.
    // With equal texts, a message sent under either name is the same message.
    EXPECT_EQ(std::string(Constant::MSG_UPDATE_HANDBOOK), Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
}

TEST(ConstantTest, LanguageStartsAsSimplifiedChineseAndLimitsAreSet) {
    EXPECT_EQ(Constant::VersionLanguage, Vorn::Settings::LANGUAGE::CN);
    EXPECT_EQ(Constant::HeroMantisMaxTalentCount, 6);
}

}  // namespace
