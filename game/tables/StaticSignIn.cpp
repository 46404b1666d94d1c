#include "tables/StaticSignIn.h"

const Static_SignIn_t* StaticSignIn::GetSignInData(int dayIndex) const {
    const int n = GetCount();
    const int d = n > 0 ? dayIndex % n : dayIndex;
    return Find(d != 0 ? d : n);
}
