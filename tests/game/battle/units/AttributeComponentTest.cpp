/*
 * Pins down how attribute values are numbered, stored and combined. The first tests check the name
 * table and the enum codes, the next one checks the formula on a single AttributeData, and the
 * rest drive an AttributeComponent through ids and part codes. A part code is the id times 100
 * plus a digit, and the digit picks one of five parts. Most store tests are tables of rows, where
 * the writes of a row are replayed by Apply and then read back.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/units/AttributeComponent.h"

namespace {

// Casts without a check, so tests can pass values that no enumerator names, such as -1 or 20106.
AttributeType Code(int value) {
    return static_cast<AttributeType>(value);
}

class AttributeComponentTest : public ::testing::Test {
  protected:
    // Records exist only after Init; the test of a store without it builds its own instead of
    // using this one.
    void SetUp() override { store.Init(); }
    AttributeComponent store;
};

TEST(AttributeTypeTest, BaseNamesAndIds) {
    EXPECT_EQ(kAttributeTypeNames.size(), 193u);
    std::set<int> ids;
    std::set<std::string_view> names;
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        EXPECT_GT(entry.id, 0) << entry.name;
        EXPECT_LT(entry.id, static_cast<int>(AttributeType::Max)) << entry.name;
        ids.insert(entry.id);
        names.insert(entry.name);
    }
    // One id fewer than there are names, because CurHunger and AttackRange share 207 and the set
    // keeps it once.
    EXPECT_EQ(ids.size(), 192u);
    EXPECT_EQ(names.size(), 193u);
    EXPECT_EQ(kAttributeTypeNames.front().name, "Attack");
    EXPECT_EQ(kAttributeTypeNames.back().name, "BladeSystemEvolution");
    EXPECT_EQ(kAttributeTypeNames.back().id, 5344);
    EXPECT_EQ(static_cast<int>(AttributeType::Max), 10000);
}

TEST(AttributeTypeTest, PartCodesFollowTheIdExceptFor210And211) {
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        // The named part codes of 210 and 211 are built on 209, so MantisSellExpPercentBase is
        // 20901 and not 21001.
        const bool borrowed = entry.id == 210 || entry.id == 211;
        EXPECT_EQ(entry.partsOf, borrowed ? 209 : entry.id) << entry.name;
    }
}

struct NamedCode {
    AttributeType type;
    int value;
};

TEST(AttributeTypeTest, NamedCodes) {
    // The last digit is 1 for base, 2 for add, 3 for percent, 4 for final add and 5 for final
    // percent. Attack is 101, so its final percent is 10105; LeiQiuNum is 5082, so its base is
    // 508201.
    const NamedCode cases[] = {
        {AttributeType::Attack, 101},
        {AttributeType::AttackBase, 10101},
        {AttributeType::AttackAdd, 10102},
        {AttributeType::AttackPct, 10103},
        {AttributeType::AttackFinalAdd, 10104},
        {AttributeType::AttackFinalPct, 10105},
        {AttributeType::CurHunger, 207},
        {AttributeType::AttackRange, 207},
        {AttributeType::CurHungerBase, 20701},
        {AttributeType::AttackRangeFinalPct, 20705},
        {AttributeType::MaxOffLineTimeBase, 20901},
        {AttributeType::MantisSellExpPercent, 210},
        {AttributeType::MantisSellExpPercentBase, 20901},
        {AttributeType::MantisSellExpPercentFinalPct, 20905},
        {AttributeType::MantisFallGoldPercent, 211},
        {AttributeType::MantisFallGoldPercentAdd, 20902},
        {AttributeType::LeiQiuNum, 5082},
        {AttributeType::LeiQiuNumBase, 508201},
        {AttributeType::LeiQiuNumNumAdd, 508202},
        {AttributeType::LeiQiuNumPct, 508203},
        {AttributeType::WindSystemConfusionNumNumAdd, 521202},
        {AttributeType::WindSystemConfusionNumFinalAdd, 521204},
        {AttributeType::MoveSpeedFinalPct, 900105},
        {AttributeType::BladeSystemEvolutionBase, 534401},
    };
    for (const NamedCode& c : cases) EXPECT_EQ(static_cast<int>(c.type), c.value);
}

TEST(AttributeDataTest, FormulaOrder) {
    AttributeData data;
    data.Init(AttributeType::Attack);
    data.SetBaseValue(100);
    data.SetFixedValue(20);
    data.SetPercentValue(1.5f);
    data.SetFinalFixedValue(10);
    data.SetFinalPercentValue(2);
    // Base and fixed are added first, then the percent, the final fixed and the final percent
    // follow: ((100 + 20) * 1.5 + 10) * 2 = 380.
    EXPECT_FLOAT_EQ(data.Get(), 380);
    // Changing adds to the factor instead of replacing it: 2 - 1 = 1, which leaves the 190 from
    // before the last multiplication.
    data.ChangeFinalPercentValue(-1);
    EXPECT_FLOAT_EQ(data.Get(), 190);
    // A second Init on a used object has to drop the old parts. Both percents go back to 1 and not
    // 0, since a zero factor would wipe out whatever base is set later.
    data.Init(AttributeType::Hp);
    EXPECT_EQ(data.Type(), AttributeType::Hp);
    EXPECT_EQ(data.Get(), 0);
    EXPECT_EQ(data.GetPercentValue(), 1);
    EXPECT_EQ(data.GetFinalPercentValue(), 1);
}

struct ReadCase {
    const char* what;
    int code;
    float expected;
};

TEST_F(AttributeComponentTest, FreshStore) {
    // Percent parts start at the neutral factor 1 and the fixed part at 0. Digits other than 1 to
    // 5, and codes whose id has no record, read 0 instead of failing.
    const ReadCase cases[] = {
        {"percent part reads 1", 20103, 1},
        {"final percent part reads 1", 20105, 1},
        {"fixed part reads 0", 20102, 0},
        {"digit 6 reads 0", 20106, 0},
        {"digit 0 reads 0", 20100, 0},
        {"id below every base", 99, 0},
        {"Max", 10000, 0},
        {"negative", -1, 0},
        {"code of a huge id", 2000000001, 0},
    };
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        EXPECT_EQ(store.GetAbilityByType(Code(entry.id)), 0) << entry.name;
    }
    for (const ReadCase& c : cases) {
        EXPECT_EQ(store.GetAbilityByType(Code(c.code)), c.expected) << c.what;
    }
}

// Without Init there is no record to write to, so the write is dropped. The percent part then
// reads 0, unlike the 1 of an initialised record.
TEST_F(AttributeComponentTest, StoreBeforeInitReadsNothing) {
    AttributeComponent empty;
    empty.SetAbilityByType(AttributeType::MaxHp, 5);
    EXPECT_EQ(empty.GetAbilityByType(AttributeType::MaxHp), 0);
    EXPECT_EQ(empty.GetAbilityByType(AttributeType::MaxHpPct), 0);
}

// One scripted sequence of writes per row, then the reads that must follow.
struct WriteStep {
    // Set and Change accept a plain id or a part code, while the other six take a base id and name
    // the part themselves.
    enum Op { Set, Change, SetBase, SetFixed, SetPercent, ChangeBase, ChangeFixed, ChangePercent } op;
    int code;
    float num;
};

struct WriteCase {
    const char* what;
    std::vector<WriteStep> steps;
    std::vector<std::pair<int, float>> reads;
};

// Replays one step on the store. The six base-id writers are expected to return 0 in each row,
// including the rows where the write has no effect.
void Apply(AttributeComponent& store, const WriteStep& step) {
    const AttributeType t = Code(step.code);
    switch (step.op) {
        case WriteStep::Set:
            return store.SetAbilityByType(t, step.num);
        case WriteStep::Change:
            return store.ChangeAbilityByType(t, step.num);
        case WriteStep::SetBase:
            EXPECT_EQ(store.SetBaseAbilityByType(t, step.num), 0);
            return;
        case WriteStep::SetFixed:
            EXPECT_EQ(store.SetFixedAbilityByType(t, step.num), 0);
            return;
        case WriteStep::SetPercent:
            EXPECT_EQ(store.SetPercentAbilityByType(t, step.num), 0);
            return;
        case WriteStep::ChangeBase:
            EXPECT_EQ(store.ChangeBaseAbilityByType(t, step.num), 0);
            return;
        case WriteStep::ChangeFixed:
            EXPECT_EQ(store.ChangeFixedAbilityByType(t, step.num), 0);
            return;
        case WriteStep::ChangePercent:
            EXPECT_EQ(store.ChangePercentAbilityByType(t, step.num), 0);
            return;
    }
}

TEST_F(AttributeComponentTest, WritesAndReads) {
    using S = WriteStep;
    // Percent writes through Change add to the starting 1. In the second row that gives (50 + 10)
    // * 1.5 = 90, and in the row for the parts named after 210, base 5 and percent 1 + 1 make 209
    // read 10. The row of base-id writers ends with base 11, fixed 3 and percent 3, so (11 + 3) *
    // 3 = 42.
    const WriteCase cases[] = {
        {"all five parts through their codes",
         {{S::Set, 10101, 100},
          {S::Set, 10102, 20},
          {S::Set, 10103, 1.5f},
          {S::Set, 10104, 10},
          {S::Set, 10105, 2}},
         {{101, 380}, {10101, 100}, {10102, 20}, {10103, 1.5f}, {10104, 10}, {10105, 2}}},
        {"id writes the base, codes change parts",
         {{S::Set, 201, 50}, {S::Change, 20102, 10}, {S::Change, 20103, 0.5f}},
         {{201, 90}, {20101, 50}, {20103, 1.5f}}},
        {"change of a plain id adds to the base",
         {{S::Set, 202, 30}, {S::Change, 202, -12}},
         {{202, 18}, {20201, 18}}},
        {"only the last digit selects the part",
         {{S::Set, 20111, 7}, {S::Change, 20112, 3}},
         {{20101, 7}, {20102, 3}, {201, 10}}},
        {"digit outside 1..5 and missing records change nothing",
         {{S::Set, 20106, 5},
          {S::Set, 20100, 5},
          {S::Change, 99, 5},
          {S::Set, 10000, 5},
          {S::Set, -3, 5},
          {S::Set, 990001, 5}},
         {{201, 0}, {20103, 1}, {99, 0}, {10000, 0}}},
        {"writing AttackRange changes CurHunger",
         {{S::Set, static_cast<int>(AttributeType::AttackRange), 4}},
         {{static_cast<int>(AttributeType::CurHunger), 4}}},
        {"writing CurHunger changes AttackRange",
         {{S::Set, static_cast<int>(AttributeType::CurHungerAdd), 2}, {S::Set, 207, 1}},
         {{static_cast<int>(AttributeType::AttackRange), 3},
          {static_cast<int>(AttributeType::AttackRangeAdd), 2}}},
        {"code 21001 addresses 210 by its value", {{S::Set, 21001, 5}}, {{210, 5}, {209, 0}, {21001, 5}}},
        {"the parts named after 210 address 209",
         {{S::Set, static_cast<int>(AttributeType::MantisSellExpPercentBase), 5},
          {S::Change, static_cast<int>(AttributeType::MantisFallGoldPercentPct), 1}},
         {{209, 10}, {20901, 5}, {210, 0}, {211, 0}}},
        {"20901 sets 209 whichever name it goes by",
         {{S::Set, static_cast<int>(AttributeType::MaxOffLineTimeBase), 5}},
         {{static_cast<int>(AttributeType::MaxOffLineTime), 5}, {210, 0}}},
        {"named second parts of LeiQiuNum and WindSystemConfusionNum",
         {{S::Set, static_cast<int>(AttributeType::LeiQiuNumNumAdd), 2},
          {S::Set, static_cast<int>(AttributeType::WindSystemConfusionNumNumAdd), 3}},
         {{5082, 2}, {5212, 3}}},
        {"base, fixed and percent writers by base id",
         {{S::SetBase, 101, 10},
          {S::SetFixed, 101, 2},
          {S::SetPercent, 101, 2},
          {S::ChangeBase, 101, 1},
          {S::ChangeFixed, 101, 1},
          {S::ChangePercent, 101, 1}},
         {{101, 42}, {10101, 11}, {10102, 3}, {10103, 3}}},
        {"base-id writers ignore part codes",
         {{S::SetBase, 10101, 10},
          {S::ChangeFixed, 10102, 2},
          {S::SetPercent, 10000, 3},
          {S::ChangePercent, 99, 3}},
         {{101, 0}, {10103, 1}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one store, so it is reset before each; otherwise a percent left by one
        // row would scale the next row's result.
        store.Init();
        for (const WriteStep& step : c.steps) Apply(store, step);
        // Reads come after all writes of the row. A read by id gives the combined value and a read
        // by code gives the single part, so 201 can be 90 while 20101 is still 50.
        for (const auto& [code, expected] : c.reads) {
            EXPECT_FLOAT_EQ(store.GetAbilityByType(Code(code)), expected) << code;
        }
    }
}

TEST_F(AttributeComponentTest, InitResetsEveryRecord) {
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        // Id times 100 plus 3 is the percent code, taken from the number itself, so 210 is changed
        // through 21003 and not through the 209 codes its names stand for.
        store.ChangeAbilityByType(Code(entry.id * 100 + 3), 1);
        store.ChangeAbilityByType(Code(entry.id), 2);
    }
    // 207 is written under both of its names: base 4, percent 3.
    EXPECT_FLOAT_EQ(store.GetAbilityByType(AttributeType::AttackRange), 12);
    // An id with a single name gets each change once: base 0 + 2 and percent 1 + 1 give 2 * 2 = 4.
    EXPECT_FLOAT_EQ(store.GetAbilityByType(AttributeType::Shape), 4);
    store.Init();
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        EXPECT_EQ(store.GetAbilityByType(Code(entry.id)), 0) << entry.name;
        // The percent part is read as well, because a base of 0 would hide a percent that had not
        // been reset.
        EXPECT_EQ(store.GetAbilityByType(Code(entry.id * 100 + 3)), 1) << entry.name;
    }
}

}  // namespace
