/*
 * Answers questions about the level table: which level an id means, what the main line has
 * unlocked so far, and what idle income levels give. Rows of different kinds share the table and
 * are told apart by ChapterType, so most queries scan mDatas and filter with IsKind or IsMainLine.
 * Row order matters, because the cumulative queries stop at the first level past the given id.
 * Levels are returned as pointers into mDatas, not as copies.
 */
#include "tables/StaticChapter.h"

#include <algorithm>

#include "framework/Utils.h"

namespace {

bool IsKind(const Static_Chapter_t& level, BattleType kind) {
    return level.ChapterType == static_cast<int>(kind);
}

bool IsMainLine(const Static_Chapter_t& level) {
    return IsKind(level, BattleType::Level);
}

// Ids up to 10000 belong to the main line, 10001 to 20000 to Occupy, the rest to OneByOne. The
// higher bound is tested first, since 20001 passes the lower one too.
BattleType KindOfId(int chapterID) {
    if (chapterID >= 20001) return BattleType::OneByOne;
    if (chapterID >= 10001) return BattleType::Occupy;
    return BattleType::Level;
}

// Keeps the order of first appearance: adding {2, 3} to {1, 2} gives {1, 2, 3}.
template <class T>
void AppendNew(std::vector<T>& into, const std::vector<T>& values) {
    for (const T& value : values)
        if (std::find(into.begin(), into.end(), value) == into.end()) into.push_back(value);
}

// Adds a level's idle amounts per prop when its two lists line up.
void AddOnHook(const Static_Chapter_t& level, engine::OrderedMap<std::string, int64_t>& into) {
    const std::vector<std::string> ids = Utils::ParseStrings(level.OnHookPropType, ';');
    const std::vector<int64_t> amounts = Utils::ParseLongStrings(level.OnHookPropNum, ';');
    if (ids.size() != amounts.size()) return;
    // Amounts are added, not assigned, so a prop named by several levels is summed.
    for (size_t i = 0; i < ids.size(); ++i) into[ids[i]] += amounts[i];
}

}  // namespace

const Static_Chapter_t* StaticChapter::GetChapter(int chapterID) const {
    const Static_Chapter_t* level = Find(chapterID);
    // An unknown id falls back to the last level of the kind its range implies, so an id past the
    // end of the main line gives its final level. The result is still null when the table has no
    // level of that kind.
    return level ? level : GetLastChapter(static_cast<int>(KindOfId(chapterID)));
}

// Compares LevelId, so row order does not affect the result, unlike in LastOfKind.
const Static_Chapter_t* StaticChapter::GetLastChapter(int levelType) const {
    const Static_Chapter_t* last = nullptr;
    for (const auto& [id, level] : mDatas)
        if (IsKind(level, static_cast<BattleType>(levelType)) && (!last || level.LevelId > last->LevelId))
            last = &level;
    return last;
}

// Takes the first main-line level of each run of equal Chapter values. Only the last line taken is
// compared, so a chapter's levels must stand together for it to appear once.
std::vector<const Static_Chapter_t*> StaticChapter::GetChapterLines() const {
    std::vector<const Static_Chapter_t*> lines;
    for (const auto& [id, level] : mDatas)
        if (IsMainLine(level) && (lines.empty() || lines.back()->Chapter != level.Chapter))
            lines.push_back(&level);
    return lines;
}

// True only past the last main-line level: if that is 50, then 50 gives false and 51 true. A table
// without main-line levels also gives true.
bool StaticChapter::IsLastChaper(int chapterID) const {
    const Static_Chapter_t* last = GetLastChapter(static_cast<int>(BattleType::Level));
    return !last || chapterID > last->LevelId;
}

std::vector<int32_t> StaticChapter::GetUnlockQuality(int chapterID) const {
    std::vector<int32_t> qualities;
    for (const auto& [id, level] : mDatas) {
        if (!IsMainLine(level)) continue;
        // Stopping instead of skipping relies on main-line rows standing in rising LevelId order.
        // The level chapterID itself is included.
        if (level.LevelId > chapterID) break;
        AppendNew(qualities, Utils::ParseIntStrings(level.UnlockQuality, ';'));
    }
    return qualities;
}

std::vector<std::string> StaticChapter::GetUnlockIntruder(int chapterID) const {
    std::vector<std::string> intruders;
    for (const auto& [id, level] : mDatas) {
        if (!IsMainLine(level)) continue;
        // The same inclusive bound and order rule as in GetUnlockQuality.
        if (level.LevelId > chapterID) break;
        AppendNew(intruders, Utils::ParseStrings(level.UnlockIntruder, ';'));
    }
    return intruders;
}

// Has no fallback, unlike GetChapter: an unknown id gives null, which the callers treat as
// unlocking nothing.
const Static_Chapter_t* StaticChapter::GetMainLineLevel(int chapterID) const {
    for (const auto& [id, level] : mDatas)
        if (IsMainLine(level) && level.LevelId == chapterID) return &level;
    return nullptr;
}

QualityType StaticChapter::GetNewUnlockQuality(int chapterID) const {
    const Static_Chapter_t* level = GetMainLineLevel(chapterID);
    const std::vector<int32_t> qualities =
        level ? Utils::ParseIntStrings(level->UnlockQuality, ';') : std::vector<int32_t>();
    // The last quality listed wins, so "3;4" gives 4. Quality107 is also the answer when nothing
    // is unlocked; IsNewUnlockQuailty tells that case apart.
    return qualities.empty() ? QualityType::Quality107 : static_cast<QualityType>(qualities.back());
}

bool StaticChapter::IsNewUnlockQuailty(int chapterID) const {
    const Static_Chapter_t* level = GetMainLineLevel(chapterID);
    return level && !Utils::ParseIntStrings(level->UnlockQuality, ';').empty();
}

// Gives the first main-line level in row order that lists the quality, or -1 when none does.
int StaticChapter::GetUnlockQualityChapter(QualityType qualityType) const {
    for (const auto& [id, level] : mDatas) {
        if (!IsMainLine(level)) continue;
        const std::vector<int32_t> qualities = Utils::ParseIntStrings(level.UnlockQuality, ';');
        if (std::find(qualities.begin(), qualities.end(), static_cast<int32_t>(qualityType)) !=
            qualities.end())
            return level.LevelId;
    }
    return -1;
}

engine::OrderedMap<std::string, int64_t> StaticChapter::GetOnHookGoldRewardOne(int landID) const {
    engine::OrderedMap<std::string, int64_t> output;
    for (const auto& [id, level] : mDatas) {
        if (!IsKind(level, BattleType::Occupy) || level.LevelId != landID) continue;
        AddOnHook(level, output);
        break;
    }
    return output;
}

engine::OrderedMap<std::string, int64_t> StaticChapter::GetOnHookGoldReward(int landID) const {
    engine::OrderedMap<std::string, int64_t> output;
    for (const auto& [id, level] : mDatas) {
        // The bound is exclusive and tested on rows of every kind, as is the sum;
        // GetOnHookGoldRewardOne gives a single land's own amounts.
        if (level.LevelId >= landID) break;
        AddOnHook(level, output);
    }
    return output;
}

std::vector<const Static_Chapter_t*> StaticChapter::GetAllOccupyChapter() const {
    std::vector<const Static_Chapter_t*> lands;
    for (const auto& [id, level] : mDatas)
        if (IsKind(level, BattleType::Occupy)) lands.push_back(&level);
    return lands;
}

// Last by row order, not by highest LevelId; it agrees with GetLastChapter while ids rise within
// the kind.
const Static_Chapter_t* StaticChapter::LastOfKind(BattleType kind) const {
    const Static_Chapter_t* last = nullptr;
    for (const auto& [id, level] : mDatas)
        if (IsKind(level, kind)) last = &level;
    return last;
}

int StaticChapter::GetMaxOccupyChapterID() const {
    const Static_Chapter_t* last = LastOfKind(BattleType::Occupy);
    return last ? last->LevelId : 0;
}

// Looks up the land whose PrefaceLevel is chapterID; the first match in row order wins, and 0
// means there is none.
int StaticChapter::GetUnlockOccupyChapterID(int chapterID) const {
    for (const auto& [id, level] : mDatas)
        if (IsKind(level, BattleType::Occupy) && level.PrefaceLevel == chapterID) return level.LevelId;
    return 0;
}

int StaticChapter::GetMaxOneByOneLevelID() const {
    const Static_Chapter_t* last = LastOfKind(BattleType::OneByOne);
    // A table without OneByOne levels gives 0.
    return last ? last->LevelId : 0;
}
