/*
 * Declares the duel scene from two sides: the engine drives it through Start, Update and
 * OnDestroy, and the battle code reaches it through the PkSceneHost overrides. Those overrides
 * lend out what the scene holds, such as the duellists' records, their marker positions, the
 * battle root and the object pool. Questions about a formation get fixed answers, since a duel has
 * two markers and no grid to place units on. The setup methods, the per-frame steps and the
 * overrides share the public state below, so a change to one field can reach all three groups.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/manager/PkSceneHost.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/BattleChapterData.h"

// Declarations are enough for these types because the header uses them through pointers,
// references, handles and a unique_ptr.
class BattleBaseObjectUnit;
class BattleObjectPool;
// MakeDuellist takes this one by value, which a declaration allows; its definition and its callers
// need the full type.
struct BattleMantisInfo;
namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

// The one-by-one duel scene: binds the duel manager, spawns the two duellists on their markers,
// counts down to the fight start, and every frame steps the manager and the views, zooms the camera
// and repaints both pairs of health bars. The branches at the stage sides shake when a duellist is hurt.
class PkScene : public PkSceneHost {
  public:
    static constexpr const char* kSceneTemplate = "Scene/PkScene/PkScene.prefab";
    static constexpr const char* kMantisKey = "Common/Battle/Prefab/Mantis.prefab";
    static constexpr const char* kDuelBaseAttack = "NormalAttack_1v1";
    static constexpr float kMantisScale = 3;
    static constexpr float kBossScale = 1.5f;
    static constexpr float kMantisTilt = 25;
    static constexpr float kBaseAttackCoolDown = 2;
    static constexpr float kBossFirstStrike = 1;

    // Static, so the table belongs to the class and can be fetched without a scene object.
    static const engine::FieldTable& Fields();

    // Constructor and destructor are defined out of line because mPool owns a type that is
    // incomplete here. Defaulting either one in this header would make each including file need
    // the full BattleObjectPool to delete it.
    PkScene();
    ~PkScene() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitBattle();
    void InitPlayerUnit();
    void InitEnemyUnit();
    void BattleUpdate(float time);
    void CameraUpdate(float time);
    void UpdateCameraScaleSize(float time);
    void UpdateBattleMsgPaint(float time);
    void StartFight();
    void OnClick(const std::string& name);
    // The camera heads for the line-up view of the current level's grid.
    void ChangeCameraToFormationPos();
    // Both sides run the same ShakeBranch code and differ just in the handle passed.
    void StartLeftBranchShake(float time, float strength) { ShakeBranch(mLeftBranchObject, time, strength); }
    void StartRightBranchShake(float time, float strength) {
        ShakeBranch(mRightBranchObject, time, strength);
    }
    void Pause();
    void Resume();

    // The battle world's scene side.
    const BattleChapterData* GetCurBattleChapterData() const override;
    // Goes through Pause, so a pause asked for by the battle world acts exactly like a direct
    // call.
    void PauseScene() override { Pause(); }
    engine::GameObject* GetBattleRootObject() const override { return mBattleRootObject.Get(); }
    // Lends the pool without giving it away; the result is null while mPool is empty.
    BattleObjectPool* GetObjectPool() override { return mPool.get(); }
    // Gives the same default vector whatever the camp and cell, so a caller must not use the
    // result to place a unit.
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType, int, int) const override { return {}; }
    // Reports every cell as closed, whatever its indices.
    bool IsPlayerFormationCellOpen(int, int) const override { return false; }
    float GetBattleLeftBoundary() const override;
    float GetBattleRightBoundary() const override;
    float GetBattleDownBoundary() const override;
    float GetBattleUpBoundary() const override;
    // A duel summon gets no view.
    void AddEnemyUnitByData(BattleUnitObjectData* /*unit*/) override {}
    void SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) override;
    void SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll) override;
    // Hands out the stored pointer unchecked, so it is null until the player's record has been
    // set; GetEnemyData works the same way.
    BattleUnitObjectData* GetPlayerData() const override { return mPlayerData; }
    BattleUnitObjectData* GetEnemyData() const override { return mEnemyData; }
    engine::Vector3 GetPlayerMarkerPos() const override { return MarkerPos(mPlayerPosObject); }
    engine::Vector3 GetEnemyMarkerPos() const override { return MarkerPos(mEnemyPosObject); }
    void StartBranchShake(bool left, float time, float strength) override;

    engine::Handle<engine::GameObject> mBattleShakeRootObject;
    engine::Handle<engine::GameObject> mBattleRootObject;
    bool mIsInitFinish = false;
    engine::Handle<engine::GameObject> mBattleCamera;
    engine::Handle<engine::Camera> mBattleCameraControll;
    engine::Vector3 mBattleCameraPos{0, 0, -135};
    // Starts equal to mBattleCameraPos, which leaves the camera no distance to travel until a new
    // target is set. Change both starting values together.
    engine::Vector3 mBattleTargetCameraPos{0, 0, -135};
    float mBattleCameraSpeed = 200;
    float mStaticTime = 0;
    // The default, target and current sizes share one starting value. With only one of them
    // changed, the current size would no longer match the target at the start.
    float mDefaultCameraOrthographicSize = 12;
    float mTargetCameraOrthographicSize = 12;
    float mCurCameraOrthographicSize = 12;
    engine::Handle<engine::GameObject> mBgUpBoundaryObject;
    engine::Handle<engine::GameObject> mBgDownBoundaryObject;
    engine::Handle<engine::GameObject> mBgLeftBoundaryObject;
    engine::Handle<engine::GameObject> mBgRightBoundaryObject;
    // Held by value and empty until a chapter is stored, so test it before reading.
    std::optional<BattleChapterData> mCurBattleChapterData;
    engine::Handle<engine::GameObject> mBattleExitObject;
    engine::Handle<engine::GameObject> mGmSkipBattleObject;
    engine::Handle<engine::GameObject> mPlayerPosObject;
    engine::Handle<engine::GameObject> mEnemyPosObject;
    engine::Handle<engine::Image> mImagePlayerHpValue1;
    engine::Handle<engine::Image> mImagePlayerHpValue2;
    engine::Handle<engine::Text> mTextPlayerName;
    engine::Handle<engine::Image> mImageEnemyHpValue1;
    engine::Handle<engine::Image> mImageEnemyHpValue2;
    engine::Handle<engine::Text> mTextEnemyName;
    BattleUnitObjectData* mPlayerData = nullptr;
    BattleUnitObjectData* mEnemyData = nullptr;
    engine::Handle<engine::GameObject> mButtonFightObject;
    float mFightTimer = 2;
    engine::Handle<engine::GameObject> mLeftBranchObject;
    engine::Handle<engine::GameObject> mRightBranchObject;

  private:
    static engine::Vector3 MarkerPos(const engine::Handle<engine::GameObject>& marker);
    static void ShakeBranch(const engine::Handle<engine::GameObject>& branch, float time, float strength);
    // The view of a duellist from the pool entry of the key, set up with the duel's base attack.
    BattleBaseObjectUnit* MakeDuellist(BattleUnitObjectData* data, const std::string& key, float scale,
                                       BattleMantisInfo info);
    // Marker, facing, tilt, drag handler and the unit's own hp bar off.
    void PlaceDuellist(BattleBaseObjectUnit& view, BattleUnitObjectData& data, bool player, float tilt);
    // Static like MarkerPos and ShakeBranch: it works on the record it is given and reads no scene
    // state.
    static void SetCoolDowns(BattleUnitObjectData& data, float first);
    void SpawnFightStartEffect();
    void SkipClick();
    // The two images come in as arguments, so one routine can paint the player's pair and the
    // enemy's pair.
    void PaintBars(const BattleUnitObjectData* data, const engine::Handle<engine::Image>& trail,
                   const engine::Handle<engine::Image>& fill);

    // Sole owner of the pool. Pointers from GetObjectPool go stale once the scene is destroyed or
    // this member is reset.
    std::unique_ptr<BattleObjectPool> mPool;
};
