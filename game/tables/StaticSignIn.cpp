/*
 * Maps a running day number onto the sign-in rows or onto a two-week calendar.
 */
#include "tables/StaticSignIn.h"

const Static_SignIn_t* StaticSignIn::GetSignInData(int dayIndex) const {
    const int n = GetCount();
    // With 7 rows, day 8 gives 1, and day 7 gives 0, which the next line turns into row 7. The
    // keys must therefore run from 1 to n.
    const int d = n > 0 ? dayIndex % n : dayIndex;
    return Find(d != 0 ? d : n);
}

int StaticSignIn::GetCalendarDay(int dayIndex) {
    constexpr int kTwoWeeks = 14;
    constexpr int kSecondWeek = 8;
    if (dayIndex <= kTwoWeeks) return dayIndex;
    // Day 21 gives 8 + 13 % 7 = 14, and day 22 gives 8 + 14 % 7 = 8.
    return kSecondWeek + (dayIndex - kSecondWeek) % 7;
}
