/*
 * Condenses a battle into a comparable result and a log line. Of walks the manager's object list
 * once, feeding the hash and collecting survivors on the way, then adds the damage totals. The
 * hash depends on the order of both lists, so equal battles must list their entries alike.
 */
#include "battle/demo/BattleReport.h"

#include <cstring>
#include <iomanip>
#include <sstream>

#include "battle/manager/BattleManagerBase.h"
#include "battle/units/BattleUnitObjectData.h"

namespace {

// FNV-1a over the bytes of each value, in the order they are fed.
class StateHash {
  public:
    // Takes raw bytes, so it suits plain values without padding; 0.0 and -0.0 hash differently.
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) mHash = (mHash ^ b) * 0x100000001b3ULL;
    }
    void Add(const std::string& text) {
        for (unsigned char b : text) mHash = (mHash ^ b) * 0x100000001b3ULL;
        // The length marks where a text ends: without it "ab" then "c" would feed the same bytes
        // as "a" then "bc".
        Add(text.size());
    }
    uint64_t Value() const { return mHash; }

  private:
    uint64_t mHash = 0xcbf29ce484222325ULL;
};

}  // namespace

BattleReport BattleReport::Of(const BattleManagerBase& manager, int frames) {
    BattleReport report;
    report.isOver = manager.GetBattleState() == BattleState::BATTLE_OVER;
    report.isWin = manager.mBattleResult == 1;
    report.frames = frames;
    StateHash hash;
    hash.Add(frames);
    hash.Add(manager.mBattleResult);
    for (const BattleBaseObjectData* object : manager.GetBattleObjectList()) {
        hash.Add(object->UniqueKey());
        hash.Add(object->BaseType());
        hash.Add(object->CampType());
        hash.Add(object->mPos.x);
        hash.Add(object->mPos.y);
        const auto* unit = dynamic_cast<const BattleUnitObjectData*>(object);
        if (!unit) continue;
        hash.Add(unit->GetCurHp());
        // A unit that cannot be attacked is left out of the survivors, but its hit points are
        // already in the hash.
        if (unit->IsEnableAttacked())
            report.survivors.push_back({unit->UniqueKey(), unit->CampType(), unit->GetCurHp()});
    }
    for (const auto& [name, total] : manager.mDpsParameters) {
        report.dps.emplace_back(name, total);
        hash.Add(name);
        hash.Add(total);
    }
    report.hash = hash.Value();
    return report;
}

std::string BattleReport::Text() const {
    std::ostringstream text;
    text << "战斗结果：" << (!isOver ? "未分胜负" : isWin ? "胜利" : "失败") << " 帧数 " << frames << " 存活";
    for (const Survivor& s : survivors)
        text << ' ' << s.key << (s.camp == BattleObjectCampType::PLAYER ? "我" : "敌") << ':' << s.hp;
    text << " 伤害统计";
    for (const auto& [name, total] : dps) text << ' ' << name << ':' << total;
    // Hex and the fill character stay set on the stream, so the hash comes last; 0xab prints as
    // 00000000000000ab.
    text << " 哈希 " << std::hex << std::setw(16) << std::setfill('0') << hash;
    return text.str();
}
