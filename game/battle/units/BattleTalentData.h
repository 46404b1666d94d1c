/*
 * Holds the values of one talent behind read-only getters, with the fields themselves public for
 * whoever fills them.
 */
#pragma once
#include <string>

// A talent as a battle record; nothing creates one yet.
class BattleTalentData {
  public:
    // Sets the id alone; the other fields keep the defaults below until they are written directly.
    void Init(const std::string& id) { mTalentId = id; }
    void ObtainEffect() {}
    void LevelUpEffect() {}
    // Tests for equality, so the level has to stop exactly at the maximum; with the defaults,
    // level 1 of 1, a new record already counts as maxed.
    bool IsMaxLevel() const { return mCurTalentLevel == mMaxTalentLevel; }

    const std::string& TalentId() const { return mTalentId; }
    const std::string& TalentDescribe() const { return mTalentDescribe; }
    const std::string& TalentName() const { return mTalentName; }
    const std::string& TalentIcon() const { return mTalentIcon; }
    int TalentType() const { return mTalentType; }
    int TalentWeight() const { return mTalentWeight; }
    int TalentQuality() const { return mTalentQuality; }
    int TalentClass() const { return mTalentClass; }
    int CurTalentLevel() const { return mCurTalentLevel; }
    int MaxTalentLevel() const { return mMaxTalentLevel; }
    int TalentExclusiveWeapon() const { return mTalentExclusiveWeapon; }

    std::string mTalentId;
    int mTalentType = 1;
    int mCurTalentLevel = 1;
    int mMaxTalentLevel = 1;
    std::string mTalentName;
    std::string mTalentDescribe;
    std::string mTalentIcon;
    int mTalentExclusiveWeapon = 0;
    int mTalentQuality = 0;
    int mTalentWeight = 0;
    int mTalentClass = 1;
};
