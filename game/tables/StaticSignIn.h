#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_SignIn_t {
    int32_t DayIndex = 0;
    int32_t GoodsType = 0;
    std::string GoodsID;
    int32_t GoodsCount = 0;

    TABLE_COLUMNS(DayIndex, GoodsType, GoodsID, GoodsCount)
};

class StaticSignIn : public StaticTable<Static_SignIn_t, &Static_SignIn_t::DayIndex> {
  public:
    StaticSignIn() : StaticTable("SignIn") {}
    // The row of the calendar day; days past the end wrap around (day n + 1 is day 1 again).
    const Static_SignIn_t* GetSignInData(int dayIndex) const;
    // The calendar day (1 to 14) of a running sign-in day: the first two weeks as they come, then
    // the second week over and over (15 is 8 again, 22 too).
    static int GetCalendarDay(int dayIndex);
};
