#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Guarded arithmetic of the game rules: a zero divisor gives 0, float-to-integer conversions
// truncate toward zero and saturate (NaN gives 0), and goods counts saturate at the 64-bit limits.
struct SafeMath {
    template <class F>
    static F Div(F dividend, F divisor) {
        if (divisor == F(0)) return F(0);
        const F q = dividend / divisor;
        return std::isnan(q) ? F(0) : q;
    }

    template <class I, class F>
    static I Trunc(F value) {
        if (std::isnan(value)) return 0;
        // The limits as floats: the upper one rounds up to a power of two that I cannot hold.
        const F upper = static_cast<F>(std::numeric_limits<I>::max());
        const F lower = static_cast<F>(std::numeric_limits<I>::min());
        if (value >= upper) return std::numeric_limits<I>::max();
        if (value <= lower) return std::numeric_limits<I>::min();
        return static_cast<I>(value);
    }
    template <class F>
    static int64_t ToLong(F value) {
        return Trunc<int64_t>(value);
    }
    template <class F>
    static int ToInt(F value) {
        return Trunc<int>(value);
    }

    static int64_t Add(int64_t a, int64_t b) {
        int64_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static int64_t Mul(int64_t a, int64_t b) {
        int64_t product = 0;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
};
