#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "skill_assets/BattleObjectTypes.h"

class BattleBaseObjectUnit;

// The logic half of everything on a battlefield (unit, projectile, effect or pick-up); its view
// (BattleBaseObjectUnit) copies it into the scene once per frame. Records are owned by the manager
// that created them and never move, so others may point at them for the whole battle.
class BattleBaseObjectData {
  public:
    virtual ~BattleBaseObjectData();

    // The six overridable steps, in their declared order.
    virtual void Init();
    virtual void BattleUpdate(float time);
    virtual void OnCollider() {}
    virtual float GetMoveSpeed() const { return 0.3f; }
    virtual void EnterStaticState() { mIsStatic = true; }
    virtual void CancelStaticState() { mIsStatic = false; }

    void SetPos(engine::Vector3 pos);
    void SetPosWithOutZ(engine::Vector3 pos);
    void ChangePosWithOutZ(engine::Vector3 delta);
    // Adds to x or y (they do not assign).
    void SetPosX(float px) { mPos.x += px; }
    void SetPosY(float py) { mPos.y += py; }
    void SetPosZ(float z) { mPos.z = z; }
    void ChangePosZ(float z) { mPos.z += z; }
    // The battlefield has no boundary; every position change passes through here all the same.
    void CheckPosBoundary() {}
    void SetBindingObject(engine::GameObject* obj);
    void UpdateBindingPos(float time);
    void SetBattleBaseObjectUnit(BattleBaseObjectUnit* unit) { mBattleBaseObjectUnit = unit; }
    // LEFT for 90 < angle < 270, else RIGHT.
    void ChangeDirectionByAngle(float angle);
    // Direction in degrees from one point towards another, in (0, 360].
    static float GetMoveAngle(engine::Vector3 from, engine::Vector3 to);

    engine::Vector3 Pos() const { return mPos; }
    engine::Vector3 BodyPos() const { return mPos; }
    void BodyPos(engine::Vector3 pos) { mPos = pos; }
    BattleBaseObjectType BaseType() const { return mBaseType; }
    BattleObjectCampType CampType() const { return mCampType; }
    int UniqueKey() const { return mUniqueKey; }
    bool IsActive() const { return mIsActive; }
    bool IsHide() const { return mIsHide; }
    bool IsInvincible() const { return mIsInvincible; }
    bool IsStatic() const { return mIsStatic; }
    BattleBaseObjectUnit* GetBattleBaseObjectUnit() const { return mBattleBaseObjectUnit; }
    BattleObjectDirectionType CurDirection() const { return mCurDirection; }
    BattleObjectHierarchyType HierarchyType() const { return mBattleObjectHierarchyType; }

    engine::Vector3 mPos;
    BattleBaseObjectType mBaseType{};
    BattleObjectCampType mCampType{};
    int mUniqueKey = 1;
    bool mIsActive = true;
    bool mIsHide = false;
    bool mIsInvincible = false;
    bool mIsStatic = false;
    // The view is owned by its scene's view list; whichever of record and view goes first clears
    // the other's link, so a record that outlives its view reads none.
    BattleBaseObjectUnit* mBattleBaseObjectUnit = nullptr;
    BattleObjectDirectionType mCurDirection = BattleObjectDirectionType::LEFT;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsBindingObject = false;
    engine::Handle<engine::GameObject> mBindingObject;
    bool mIsInitFinish = false;
};
