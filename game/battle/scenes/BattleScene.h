#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/BattleSceneHost.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/BattleChapterData.h"

class BattleBaseObjectUnit;
class BattleManager;
class BattleObjectPool;
class BattlePositionGroupComponent;
class BattleSuperSkillComponent;
struct MantisWarPositionInfo;
struct ObjectPoolData;
struct Static_Chapter_t;
namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

// The chapter battle scene (a main-line level or an occupy-land battle). It binds the battle
// manager, builds both formation grids, the camera and the unit views of the set-up, owns the
// scene's object pool and view list, and every frame turns real time into battle time, steps the
// manager and the views, moves the camera and refreshes the battle screen. Its buttons come in
// through OnClick by name; the guide reaches it through StartGuideEvent and EndGuideEvent.
class BattleScene : public BattleSceneHost {
  public:
    static constexpr const char* kSceneTemplate = "Scene/BattleScene/BattleScene.prefab";
    // The unit templates and effects the set-up and the skills fetch by path, loaded at start.
    static constexpr const char* kPreloadLabel = "battlescene";
    static constexpr const char* kUnitFolder = "Common/Battle/Prefab/";
    static constexpr const char* kMantisName = "Mantis";
    static constexpr const char* kBattleBgm = "Sound/BattleBgm.mp3";
    static constexpr const char* kBattleStartSound = "Sound/BattleStart.mp3";
    static constexpr const char* kBossHeadPath = "Scene/BattleScene/Image/xuetiao_head_";
    static constexpr const char* kCareerBadgePath = "Common/ImageRes/MantisCareer/img_liebiao_zhanshi";
    static constexpr const char* kExitQuestion = "是否退出战斗？";
    static constexpr const char* kFightQuestion = "还有可以上阵的螳螂，是否继续开战?";
    static constexpr float kCameraZ = -135;
    static constexpr float kCameraZoomSpeed = 12;
    static constexpr float kHeroScale = 1.5f;
    static constexpr float kSuperSkillSpacing = 200;
    static constexpr int kAutoFormationGuideGroup = 13;

    static const engine::FieldTable& Fields();
    // The set-up record the scene was loaded with (the scene parameter "battleData"); null without.
    static const BattleChapterData* SceneBattleData();
    // The chapter scene that is up; null outside one.
    static BattleScene* Instance() { return sInstance.Get(); }

    BattleScene();
    ~BattleScene() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Set-up.
    void InitBattle();
    void InitPlayerUnit();
    void InitEnemyUnit();
    void AddPlayerUnitByMantisWarPositionInfo(const MantisWarPositionInfo& info);
    void FastFormation();
    void InitMapPaint();
    BattleBaseObjectUnit* AddBattleUnit(std::unique_ptr<BattleBaseObjectUnit> unit);
    std::unique_ptr<BattleBaseObjectUnit> CreateEffectUnit(const std::string& effectName, float angele,
                                                           float scale);

    // The frame.
    void BattleUpdate(float time);
    void CameraUpdate(float time);
    void UpdateCameraScaleSize(float time);
    void ChangeCameraToFormationPos();
    void ResetCameraPos();
    void ChangeCameraScaleSize(float targetSize);
    void ChangeCameraScaleSizeWithoutAnim(float targetSize);
    void ResumeCameraScaleSize() { ChangeCameraScaleSize(mDefaultCameraOrthographicSize); }
    bool IsDefaultCameraOrthographicSize() const {
        return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize;
    }
    void UpdateBattleMsgPaint(float time);
    void ShowBossData();
    void HideBossData();
    void UpdateBossData(float time);
    void AddSuperSkillControll(BattleUnitObjectData* data);
    void UpdateSuperSkill(float time);

    // Controls.
    void OnClick(const std::string& name);
    void StartFight();
    void StartShake(float shakeTime, float shakeStrength);
    void Pause();
    void Resume();
    void GameOver() { Pause(); }
    void StartGuideEvent(const std::string& guideID);
    void EndGuideEvent(const std::string& guideID);

    // The battle world's scene side.
    const BattleChapterData* GetCurBattleChapterData() const override;
    void PauseScene() override { Pause(); }
    engine::GameObject* GetBattleRootObject() const override { return mBattleRootObject.Get(); }
    BattleObjectPool* GetObjectPool() override { return mPool.get(); }
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const override;
    bool IsPlayerFormationCellOpen(int px, int py) const override;
    std::optional<FormationCell> GetFormationCellByWorldPos(BattleObjectCampType camp,
                                                            engine::Vector3 pos) const override;
    float GetBattleLeftBoundary() const override;
    float GetBattleRightBoundary() const override;
    float GetBattleDownBoundary() const override;
    float GetBattleUpBoundary() const override;
    void AddEnemyUnitByData(BattleUnitObjectData* unit) override;
    void ShakeScene(float duration, float strength) override { StartShake(duration, strength); }
    void SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) override;
    void SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll) override;

    // Scene fields.
    engine::Handle<engine::GameObject> mBattleShakeRootObject;
    engine::Handle<engine::GameObject> mBattleRootObject;
    std::vector<std::string> mPrefabList;
    bool mIsInitFinish = false;
    engine::Handle<engine::GameObject> mBattleCamera;
    engine::Handle<engine::Camera> mBattleCameraControll;
    engine::Vector3 mBattleCameraPos{0, 0, kCameraZ};
    engine::Vector3 mBattleTargetCameraPos{0, 0, kCameraZ};
    float mBattleCameraSpeed = 200;
    float mStaticTime = 0;
    float mDefaultCameraOrthographicSize = 12;
    float mTargetCameraOrthographicSize = 12;
    float mCurCameraOrthographicSize = 12;
    engine::Handle<engine::GameObject> mBgUpBoundaryObject;
    engine::Handle<engine::GameObject> mBgDownBoundaryObject;
    engine::Handle<engine::GameObject> mBgLeftBoundaryObject;
    engine::Handle<engine::GameObject> mBgRightBoundaryObject;
    engine::Handle<engine::GameObject> mMapNodeGroup;
    // The template key of one path-map marker.
    std::string mMapNodeObject;
    std::vector<std::vector<engine::Handle<engine::GameObject>>> mMapNodeObjectList;
    engine::Handle<engine::Text> mTextPlayerNum;
    engine::Handle<engine::Text> mTextEnemyNum;
    engine::Handle<engine::Text> mTextChapterName;
    engine::Handle<engine::GameObject> mPrewarObject;
    engine::TweenPtr mShakeSequence;
    std::optional<BattleChapterData> mCurBattleChapterData;
    engine::Handle<engine::GameObject> mPositionRoot;
    engine::Handle<BattlePositionGroupComponent> mPlayerBattlePositionGroupComponent;
    engine::Handle<BattlePositionGroupComponent> mEnemyBattlePositionGroupComponent;
    engine::Handle<engine::GameObject> mFightNumObject;
    engine::Handle<engine::Text> mTextPlayerFightNum;
    engine::Handle<engine::Text> mTextEnemyFightNum;
    engine::Handle<engine::GameObject> mTextFormation;
    engine::Handle<engine::GameObject> mNormalObj;
    std::vector<engine::Handle<engine::Image>> mNormalLimitImgs;
    engine::Handle<engine::GameObject> mHeroObj;
    std::vector<engine::Handle<engine::Image>> mHeroLimitImgs;
    engine::Handle<engine::GameObject> mBossDataObject;
    engine::Handle<engine::Image> mImageBossHead;
    engine::Handle<engine::Image> mImageBossHpValue1;
    engine::Handle<engine::Image> mImageBossHpValue2;
    engine::Handle<engine::Text> mTextBossName;
    float mCurPaintBossHpValue = 0;
    float mChangeHpValueNeedTime = 1;
    engine::Handle<engine::GameObject> mBattleSpeedBaseObject;
    engine::Handle<engine::GameObject> mBattleSpeedObject1;
    engine::Handle<engine::GameObject> mBattleSpeedObject2;
    engine::Handle<engine::GameObject> mBattleExitObject;
    engine::Handle<engine::GameObject> mGuideMoveLineObject;
    engine::Handle<engine::GameObject> mGmSkipBattleObject;
    engine::Handle<engine::GameObject> mGmDpsObject;
    std::vector<engine::Handle<BattleSuperSkillComponent>> mBattleSuperSkillComponentList;
    engine::Handle<engine::GameObject> mBattleAutoObject;
    engine::Handle<engine::GameObject> mBattleAutoOpenObject;
    engine::Handle<engine::GameObject> mImageSpeedLock;
    engine::Handle<engine::GameObject> mImageAutoLock;

  private:
    // The set-up once the unit templates are in the cache.
    void FinishStart();
    void BindManager();
    void PreFillPool();
    void InitSpeedAndAutoButtons();
    void AutoFormationAtStart();
    void InitRestrictions(const Static_Chapter_t* battleChapter);
    // Steps 1 to 7 of a player spawn for one entry of the set-up.
    void SpawnPlayer(BattleMantisInfo& entry);
    // The view of a unit record from the pool entry of the key; null (logged) when none can be made.
    BattleBaseObjectUnit* MakeUnitView(BattleUnitObjectData* data, const std::string& key, float scale);
    void LinkUnitView(BattleBaseObjectUnit& view, BattleUnitObjectData& data);
    void ShowCareerBadge(BattleBaseObjectUnit& view, int career);
    void SetShadow(BattleBaseObjectUnit& view, const std::string& attachment);
    std::vector<int> LimitList() const;
    void SpawnFightStartEffect();
    void FormationClick();
    void FightClick();
    void SpeedClick();
    void AutoClick();
    void SkipClick();
    void ResetClick();
    void PathTestClick();
    void ExitToMain();

    std::unique_ptr<BattleObjectPool> mPool;
    bool mLoggedSurplusAce = false;

    static inline engine::Handle<BattleScene> sInstance;
};
