/*
 * Defines the bubble kinds and gives a value's enumerator spelling; NONE and numbers outside the
 * enum share the default case, so a cast 9 also reads "NONE".
 */
#pragma once

// Status bubble kinds of farm units.
enum class HorseStatusType : int {
    NONE = 0,
    TALK = 1,
    LOVE_SUCCESS = 2,
    LOVE_FAILED = 3,
    NOT_LOVE = 4,
    BREED = 5
};

inline const char* HorseStatusTypeName(HorseStatusType type) {
    switch (type) {
        case HorseStatusType::TALK:
            return "TALK";
        case HorseStatusType::LOVE_SUCCESS:
            return "LOVE_SUCCESS";
        case HorseStatusType::LOVE_FAILED:
            return "LOVE_FAILED";
        case HorseStatusType::NOT_LOVE:
            return "NOT_LOVE";
        case HorseStatusType::BREED:
            return "BREED";
        default:
            return "NONE";
    }
}
