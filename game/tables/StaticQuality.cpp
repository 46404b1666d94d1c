/*
 * Turns a score into a quality key by comparing it with each row's MantisScore.
 */
#include "tables/StaticQuality.h"

int StaticQuality::GetQualityByScore(int score) const {
    if (mDatas.empty()) return 0;
    int quality = mDatas.front().first;
    // The scan does not stop at the first match, so a later row replaces an earlier one. With
    // thresholds 0, 50 and 80 in that order, a score of 60 ends on the second row.
    for (const auto& [key, row] : mDatas)
        if (row.MantisScore <= score) quality = key;
    return quality;
}
