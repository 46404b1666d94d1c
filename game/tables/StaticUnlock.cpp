/*
 * Decides which unlock rows are open by comparing the chapter number in Parameter with the
 * player's or the caller's chapter.
 */
#include "tables/StaticUnlock.h"

#include "framework/Utils.h"

bool StaticUnlock::IsUnlcokKey(const std::string& unlockKey) const {
    const Static_Unlock_t* row = Find(unlockKey);
    if (!row || row->Type != 1 || !mChapterProvider) return false;
    // Strictly below: Parameter 5 opens at chapter 6, not at 5.
    return Utils::IntParseByString(row->Parameter) < mChapterProvider->GetCurrentChapterID();
}

std::vector<const Static_Unlock_t*> StaticUnlock::GetUnlockValues(const std::string& unlockKey,
                                                                  int startIndex, int endIndex,
                                                                  int battleChapterID) const {
    std::vector<const Static_Unlock_t*> rows;
    for (int n = startIndex; n <= endIndex; ++n) {
        // Numbers without a row are skipped. Type is not checked here, unlike in IsUnlcokKey.
        const Static_Unlock_t* row = Find(unlockKey + std::to_string(n));
        if (row && Utils::IntParseByString(row->Parameter) < battleChapterID) rows.push_back(row);
    }
    return rows;
}
