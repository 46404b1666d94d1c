#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

// A value worked out from one design table, worked out again only after the table changed (its
// ChangeCount moved): the model's per-second steps read their settings and gates this way. A
// reading that throws is not kept, so it throws again next time.
template <class Table, class T>
class KeptTableValue {
  public:
    using Read = std::function<T(const Table&)>;
    KeptTableValue(const Table& table, Read read) : mTable(table), mRead(std::move(read)) {}

    const T& Get() const {
        if (mSeen == mTable.ChangeCount()) return mValue;
        mValue = mRead(mTable);
        mSeen = mTable.ChangeCount();
        return mValue;
    }

  private:
    const Table& mTable;
    Read mRead;
    mutable uint64_t mSeen = std::numeric_limits<uint64_t>::max();
    mutable T mValue{};
};
