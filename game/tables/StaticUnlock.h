#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ChapterProgressProvider.h"
#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Unlock_t {
    std::string Key;
    int32_t Type = 0;
    std::string Parameter;
    std::string Remark;

    TABLE_COLUMNS(Key, Type, Parameter, Remark)
};

// Its rows are counted: readers asking every second keep what they read (see CountedStaticTable).
class StaticUnlock : public CountedStaticTable<Static_Unlock_t, &Static_Unlock_t::Key> {
  public:
    StaticUnlock() : CountedStaticTable("Unlock") {}

    const Static_Unlock_t* GetUnlockValue(const std::string& unlockKey) const { return Find(unlockKey); }
    // Open once the player passed the chapter in Parameter (type 1 rows only); locked without a
    // progress provider.
    bool IsUnlcokKey(const std::string& unlockKey) const;
    // The rows unlockKey + N for N from startIndex to endIndex whose chapter is below battleChapterID.
    std::vector<const Static_Unlock_t*> GetUnlockValues(const std::string& unlockKey, int startIndex,
                                                        int endIndex, int battleChapterID) const;

    // The player model sets itself here; null detaches it.
    void SetChapterProvider(const ChapterProgressProvider* provider) { mChapterProvider = provider; }

  private:
    const ChapterProgressProvider* mChapterProvider = nullptr;
};
