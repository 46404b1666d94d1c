/*
 * Turns a level and a quality into one ratio: the level selects the row, the quality selects the
 * column.
 */
#include "tables/StaticMantisGrows.h"

float StaticMantisGrows::GetMantisGrowRatio(int level, QualityType quality) const {
    const Static_MantisGrows_t* row = Find(level);
    if (!row) return 0;
    // The record declares its columns from Quality107 down to Quality100, so the choice goes by
    // name, not by position. A new quality needs its own case here, or it falls to 0.
    switch (quality) {
        case QualityType::Quality100:
            return row->Quality100;
        case QualityType::Quality101:
            return row->Quality101;
        case QualityType::Quality102:
            return row->Quality102;
        case QualityType::Quality103:
            return row->Quality103;
        case QualityType::Quality104:
            return row->Quality104;
        case QualityType::Quality105:
            return row->Quality105;
        case QualityType::Quality106:
            return row->Quality106;
        case QualityType::Quality107:
            return row->Quality107;
        default:
            return 0;
    }
}
