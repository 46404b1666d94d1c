/*
 * Generates a record's VisitColumns methods from one list of its fields, entirely in the
 * preprocessor. TABLE_COLUMNS counts its arguments, pastes the count onto TABLE_COLUMNS_VISIT and
 * calls the macro of that name, which visits the first field and passes the rest to the macro one
 * number lower. The visitor gets each field's name as a string together with the field itself. A
 * list may hold 1 to 48 columns.
 */
#pragma once

// Each design-table record lists its columns once with TABLE_COLUMNS(...): the field names are the
// column names, so the loader and the data checker visit every column by its own name, in file order.

#define TABLE_COLUMNS_VISIT1(f) visit(#f, f);
// The first argument is split off as f and the others travel on in __VA_ARGS__, so every step
// shortens the list by one until VISIT1 ends it. Each length needs a macro of its own because the
// preprocessor does not expand a macro again inside its own expansion.
#define TABLE_COLUMNS_VISIT2(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT1(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT3(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT2(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT4(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT3(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT5(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT4(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT6(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT5(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT7(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT6(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT8(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT7(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT9(f, ...) \
    visit(#f, f);                    \
    TABLE_COLUMNS_VISIT8(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT10(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT9(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT11(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT10(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT12(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT11(__VA_ARGS__)
// Static_Task_t with its 13 columns enters the chain here: ID is visited first, the other 12 go to
// VISIT12, and RewardCount comes last in VISIT1.
#define TABLE_COLUMNS_VISIT13(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT12(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT14(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT13(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT15(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT14(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT16(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT15(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT17(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT16(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT18(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT17(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT19(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT18(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT20(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT19(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT21(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT20(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT22(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT21(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT23(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT22(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT24(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT23(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT25(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT24(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT26(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT25(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT27(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT26(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT28(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT27(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT29(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT28(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT30(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT29(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT31(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT30(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT32(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT31(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT33(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT32(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT34(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT33(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT35(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT34(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT36(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT35(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT37(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT36(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT38(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT37(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT39(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT38(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT40(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT39(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT41(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT40(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT42(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT41(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT43(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT42(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT44(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT43(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT45(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT44(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT46(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT45(__VA_ARGS__)
#define TABLE_COLUMNS_VISIT47(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT46(__VA_ARGS__)
// The longest list supported. Room for a 49th column takes three changes together: a
// TABLE_COLUMNS_VISIT49, a slot _49 before n in TABLE_COLUMNS_COUNT_, and a 49 at the head of the
// numbers in TABLE_COLUMNS_COUNT.
#define TABLE_COLUMNS_VISIT48(f, ...) \
    visit(#f, f);                     \
    TABLE_COLUMNS_VISIT47(__VA_ARGS__)
// Yields whatever argument lands in the 49th place, n. The 48 slots before it only take up
// arguments, and the trailing ... swallows the surplus.
#define TABLE_COLUMNS_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17,     \
                             _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, \
                             _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, n,   \
                             ...)                                                                            \
    n
// The columns push the descending numbers to the right, so that the number reaching n equals the
// count of columns. With 3 columns, these fill _1 to _3, the numbers 48 down to 4 fill _4 to _48,
// and n is 3. The numbers must therefore run down to 1 without a gap.
#define TABLE_COLUMNS_COUNT(...)                                                                             \
    TABLE_COLUMNS_COUNT_(__VA_ARGS__, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32,    \
                         31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, \
                         10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
// Pastes its operands as they are written, since ## keeps them from being expanded first.
#define TABLE_COLUMNS_CAT_(a, b) a##b
// The extra step lets TABLE_COLUMNS_COUNT(...) expand to its number before the pasting. Calling
// TABLE_COLUMNS_CAT_ directly would glue the macro's name on instead of the number.
#define TABLE_COLUMNS_CAT(a, b) TABLE_COLUMNS_CAT_(a, b)

// TABLE_COLUMNS(ID, TalentGroup) becomes visit("ID", ID); visit("TalentGroup", TalentGroup); in
// both methods. The non-const one lets a visitor write the fields, as TableRowReader::Build does;
// the const one only lets it read them. A field left out of the list is never visited and keeps
// its default, and renaming a field also renames the column looked up for it. The visitor must
// accept every listed field's type, so a new field type needs a matching overload in
// TableRowReader.
#define TABLE_COLUMNS(...)                                                                    \
    template <class Visitor>                                                                  \
    void VisitColumns(Visitor&& visit) {                                                      \
        TABLE_COLUMNS_CAT(TABLE_COLUMNS_VISIT, TABLE_COLUMNS_COUNT(__VA_ARGS__))(__VA_ARGS__) \
    }                                                                                         \
    template <class Visitor>                                                                  \
    void VisitColumns(Visitor&& visit) const {                                                \
        TABLE_COLUMNS_CAT(TABLE_COLUMNS_VISIT, TABLE_COLUMNS_COUNT(__VA_ARGS__))(__VA_ARGS__) \
    }
