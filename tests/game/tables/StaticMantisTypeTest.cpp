/*
 * Checks the tables about species and their growth: search by quality and name, breeding formulas,
 * talents and their descriptions, hero levels, breed rules, molt ratios and attribute parts. One
 * fixture loads small versions of these tables, and the tests query them through
 * StaticDataInterface. Random choices are made repeatable by scripting engine::Random just before
 * the call, so each Script line belongs to the query after it.
 */
#include "tables/StaticMantisType.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "engine/core/Random.h"

namespace {

using table_test::CsvFor;
using Row = std::map<std::string, std::string>;

class StaticMantisTypeTest : public table_test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // A and A2 share a name and a quality and differ in SpecialUnits, which gives both the
        // kind search and the name lookup something to tell apart. AB, AA and ABC carry parent
        // lists for the formula tests.
        Load(
            "MantisType",
            CsvFor<Static_MantisType_t>({
                {{"Id", "A"}, {"Name", "青翠螳螂"}, {"Quality", "100"}, {"SpecialUnits", "0"}},
                {{"Id", "A2"}, {"Name", "青翠螳螂"}, {"Quality", "100"}, {"SpecialUnits", "1"}},
                {{"Id", "B"}, {"Name", "花螳螂"}, {"Quality", "101"}, {"ReleaseMethod", "10"}},
                {{"Id", "AB"},
                 {"Quality", "100"},
                 {"EvolveSourceMantis", "A;B"},
                 {"EvolveProbability", "0.3"}},
                {{"Id", "AA"}, {"Quality", "100"}, {"EvolveSourceMantis", "A;A"}, {"EvolveProbability", "1"}},
                {{"Id", "ABC"}, {"Quality", "100"}, {"EvolveSourceMantis", "A;B;C"}},
            }));
        Load("Talent",
             CsvFor<Static_Talent_t>({
                 {{"ID", "T1"},
                  {"SkillType", "1"},
                  {"IsRandom", "1"},
                  {"Describe", "攻击{10/20/30}，再{10/20/30}"}},
                 {{"ID", "T2"}, {"SkillType", "2"}, {"IsRandom", "1"}, {"Describe", "}前{1/2}后{3/4}"}},
                 {{"ID", "T3"}, {"SkillType", "3"}, {"IsRandom", "1"}},
             }));
        // The levels are out of order on purpose, so that the last row and the highest level
        // differ.
        Load("MantisHeroLevel",
             CsvFor<Static_MantisHeroLevel_t>({{{"Level", "1"}}, {{"Level", "3"}}, {{"Level", "2"}}}));
        Load("MantisBreed", CsvFor<Static_MantisBreed_t>(
                                {{{"Generation", "1"}, {"QualityLevel", "100"}, {"FlairInterval", "0"}},
                                 {{"Generation", "2"}, {"QualityLevel", "100"}, {"FlairInterval", "1"}},
                                 {{"Generation", "3"}, {"QualityLevel", "101"}, {"FlairInterval", "0"}}}));
        Load("MantisGrows",
             CsvFor<Static_MantisGrows_t>({{{"Level", "4"}, {"Quality100", "0.5"}, {"Quality107", "0.1"}}}));
        // The ids share leading digits to test which rows count as parts of 209.
        Load("PublicAttribute", CsvFor<Static_PublicAttribute_t>({{{"ID", "209"}, {"InitialValue", "1"}},
                                                                  {{"ID", "20901"}, {"InitialValue", "7200"}},
                                                                  {{"ID", "2090"}, {"InitialValue", "5"}},
                                                                  {{"ID", "21001"}, {"InitialValue", "9"}}}));
        InitTables();
    }
    // Reduces rows to ids, so a failed comparison prints names instead of pointers; the order of
    // the result is kept.
    static std::vector<std::string> Ids(const std::vector<const Static_MantisType_t*>& types) {
        std::vector<std::string> ids;
        for (const Static_MantisType_t* type : types) ids.push_back(type->Id);
        return ids;
    }
    const StaticMantisType& mTypes = StaticDataInterface::MantisType;
};

// Quality 95 is answered from the rows of quality 100. B sets no SpecialUnits and is still found
// when Shen is asked for, because the search steps down to lower kinds until one has a match.
TEST_F(StaticMantisTypeTest, QualitySearchStepsTheKindDown) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Ids(mTypes.GetMantisTypeByQuality(95, MantisKind::Yi, MantisReleaseType::Breed)), V{"A2"});
    EXPECT_EQ(Ids(mTypes.GetMantisTypeByQuality(100, MantisKind::PuTong, MantisReleaseType::Breed)), V{"A"});
    // None lifts the limit on kind and release, yet the three species with parent lists stay out;
    // the plain quality list further down does count them, which makes 5.
    EXPECT_EQ(Ids(mTypes.GetMantisTypeByQuality(100, MantisKind::None, MantisReleaseType::None)),
              (V{"A", "A2"}));
    EXPECT_EQ(Ids(mTypes.GetMantisTypeByQuality(101, MantisKind::Shen, MantisReleaseType::Reward)), V{"B"});
    // The release method is not relaxed the way the kind is: B is found for Reward but not for
    // Breed.
    EXPECT_TRUE(mTypes.GetMantisTypeByQuality(101, MantisKind::Shen, MantisReleaseType::Breed).empty());
    EXPECT_TRUE(mTypes.GetMantisTypeByQuality(105, MantisKind::Shen, MantisReleaseType::Breed).empty());
    EXPECT_EQ(mTypes.GetMantisTypeByQulity(100).size(), 5u);
}

// The order of the parents does not matter, but their number does. A with A matches "A;A" and not
// "A;B", and B with C finds nothing although ABC lists both.
TEST_F(StaticMantisTypeTest, FormulaNamesExactlyTheTwoParents) {
    EXPECT_EQ(mTypes.GetFormulaMantis("A", "B"), "AB");
    EXPECT_EQ(mTypes.GetFormulaMantis("B", "A"), "AB");
    EXPECT_EQ(mTypes.GetFormulaMantis("A", "A"), "AA");
    EXPECT_EQ(mTypes.GetFormulaMantis("B", "C"), "");
    // This check is looser than the search: it is enough that both parents are in the list, so a
    // list of three passes.
    EXPECT_TRUE(mTypes.IsFormulaMantis("ABC", "A", "B"));
    EXPECT_FALSE(mTypes.IsFormulaMantis("AB", "A", "C"));
}

// The bound is inclusive: a roll of 0.3 passes against a chance of 0.3, and 0.31 fails and gives
// an empty id.
TEST_F(StaticMantisTypeTest, ConditionalFormulaRollsAgainstItsChance) {
    engine::Random::Instance().Script({0.3, 0});
    EXPECT_EQ(mTypes.IsConditionFormulaMantis("A", "B"), "AB");
    engine::Random::Instance().Script({0.31});
    EXPECT_EQ(mTypes.IsConditionFormulaMantis("A", "B"), "");
}

TEST_F(StaticMantisTypeTest, NameLookupsPickAmongSameNamedSpecies) {
    // The scripted 1 picks the second of the two species with this name, counted from 0 in file
    // order.
    engine::Random::Instance().Script({1});
    EXPECT_EQ(mTypes.GetMantisTypeByName("青翠螳螂")->Id, "A2");
    EXPECT_EQ(mTypes.GetMantisTypeByName("无"), nullptr);
    EXPECT_EQ(mTypes.GetMantisName("B"), "花螳螂");
    EXPECT_EQ(mTypes.GetMantisName("X"), "");
}

// Levels count from 1, so level 2 colours the second value green and the others grey, in both
// placeholders. Level 4 has no value of its own and leaves the three grey.
TEST_F(StaticMantisTypeTest, TalentDescriptionColoursTheLevelsValue) {
    const StaticTalent& talents = StaticDataInterface::Talent;
    const std::string grey = "<color=#808080>", green = "<color=#20F27E>", end = "</color>";
    const std::string level2 = grey + "10" + end + "/" + green + "20" + end + "/" + grey + "30" + end;
    EXPECT_EQ(talents.GetTalentDescription("T1", 2), "攻击" + level2 + "，再" + level2);
    const std::string allGrey = grey + "10" + end + "/" + grey + "20" + end + "/" + grey + "30" + end;
    EXPECT_EQ(talents.GetTalentDescription("T1", 4), "攻击" + allGrey + "，再" + allGrey);
    // A description with a stray brace comes back unchanged, including its well-formed parts.
    EXPECT_EQ(talents.GetTalentDescription("T2", 1), "}前{1/2}后{3/4}");
    // The Ex form inserts just the value of the level, without colours or the other values.
    EXPECT_EQ(talents.GetTalentDescriptionEx("T1", 3), "攻击30，再30");
    EXPECT_EQ(talents.GetTalentDescription("X", 1), "");
}

// Two kinds of "nothing" are kept apart: text without placeholders gives an empty list, while a
// closing brace too early, a missing one, a nested pair or one too many gives no list at all.
TEST_F(StaticMantisTypeTest, DescriptionGroupsListEachPlaceholdersValuesOrNoneForAStrayBrace) {
    using Groups = std::vector<std::vector<std::string>>;
    struct Case {
        const char* describe;
        std::optional<Groups> groups;
    };
    const Case cases[] = {
        {"攻击{10/20/30}，再{5/6}", Groups{{"10", "20", "30"}, {"5", "6"}}},
        {"没有数值", Groups{}},
        {"}前{1/2}后", std::nullopt},
        {"前{1/2", std::nullopt},
        {"前{1/{2}}", std::nullopt},
        {"前{1/2}}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaticTalent::DescriptionGroups(c.describe), c.groups) << c.describe;
}

// T3 is not offered even when T1 and T2 are excluded, although its IsRandom is 1 as well; it
// differs from them in its SkillType and in having no description. With no candidate left the
// result is null.
TEST_F(StaticMantisTypeTest, RandomTalentSkipsUnrollableAndExcluded) {
    engine::Random::Instance().Script({0});
    EXPECT_EQ(StaticDataInterface::Talent.GetRandomTalent({"T1"})->ID, "T2");
    EXPECT_EQ(StaticDataInterface::Talent.GetRandomTalent({"T1", "T2"}), nullptr);
}

TEST_F(StaticMantisTypeTest, HeroLevelsBreedRulesAndMoltChances) {
    const StaticMantisHeroLevel& levels = StaticDataInterface::MantisHeroLevel;
    // The maximum is the level of the last row, 2, although a level 3 stands before it.
    EXPECT_EQ(levels.GetHeroMantisMaxLevel(), 2);
    EXPECT_TRUE(levels.HeroMantisIsMaxLevel(2));
    EXPECT_FALSE(levels.HeroMantisIsMaxLevel(1));
    EXPECT_TRUE(StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(0));
    // Quality 100 with an interval of 1 matches the second row exactly. For 106 and 3 no row fits,
    // and the last row of the table answers instead.
    EXPECT_EQ(StaticDataInterface::MantisBreed.GetBreed(100, 1)->Generation, 2);
    EXPECT_EQ(StaticDataInterface::MantisBreed.GetBreed(106, 3)->Generation, 3);
    const StaticMantisGrows& grows = StaticDataInterface::MantisGrows;
    // The quality selects the column and the level selects the row; an unknown quality or a
    // missing level gives 0 rather than an error.
    EXPECT_FLOAT_EQ(grows.GetMantisGrowRatio(4, QualityType::Quality100), 0.5f);
    EXPECT_FLOAT_EQ(grows.GetMantisGrowRatio(4, QualityType::Quality107), 0.1f);
    EXPECT_FLOAT_EQ(grows.GetMantisGrowRatio(4, static_cast<QualityType>(99)), 0.0f);
    EXPECT_FLOAT_EQ(grows.GetMantisGrowRatio(5, QualityType::Quality100), 0.0f);
    const auto parts = StaticDataInterface::PublicAttribute.GetAttributes(209);
    // Two of the four loaded rows belong to 209, one of them 20901.
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_FLOAT_EQ(parts.at(20901), 7200.0f);
}

// Whether the table still answers a map of parts: same ids, values and order, nothing more or less.
TEST_F(StaticMantisTypeTest, AttributePartsAreRecognisedOnlyAsTheTableAnswersThem) {
    StaticPublicAttribute& table = StaticDataInterface::PublicAttribute;
    const auto parts = table.GetAttributes(209);
    EXPECT_TRUE(table.HasAttributes(209, parts));
    EXPECT_FALSE(table.HasAttributes(210, parts));
    // An empty map is not accepted as a match while the table has parts for the id.
    EXPECT_FALSE(table.HasAttributes(209, {}));
    // Works on a copy, so parts stays as the table answered it for the later checks.
    auto changed = parts;
    changed.at(20901) = 7201.0f;
    EXPECT_FALSE(table.HasAttributes(209, changed));
    // Adds a further part of 209 directly to the rows. The map taken earlier now lacks an entry
    // and must be refused, while a freshly fetched one matches again.
    table.mDatas.insert_or_assign(20909, Static_PublicAttribute_t{20909, "", 1});
    EXPECT_FALSE(table.HasAttributes(209, parts));
    EXPECT_TRUE(table.HasAttributes(209, table.GetAttributes(209)));
}

}  // namespace
