#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleSceneHost.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/IMessageHandler.h"
#include "tables/TableTypes.h"

class BattleBaseObjectUnit;
class BattleMantisObjectData;
class BattleObjectPool;
class BreedBuildingComponent;
class BreedMantisComponent;
class BreedNestComponent;
class BreedSellComponent;
struct MyHeroMantisInfo;
struct MyMantisInfo;
struct ObjectPoolData;

// The farm inside the main scene, the battle scene of the farm world. When it starts it binds the
// farm manager and builds the farm from the player model (locks, buildings, one unit per owned
// mantis and hero, nests); every frame it steps the manager with the farm time, the views, the
// camera, the nests, food throwing and the unlock polls. Every farm view lives under
// mBattleRootObject; units take their objects from the farm's own pool.
class BreedScene : public BattleSceneHost, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();
    // The farm's template, instantiated into the main scene by its part builder.
    static constexpr const char* kFarmTemplate = "Scene/MainScene/BreedScene.prefab";
    static constexpr const char* kUnitFolder = "Common/Battle/Prefab/";
    static constexpr const char* kMantisTemplate = "Common/Battle/Prefab/Mantis.prefab";
    static constexpr const char* kGoldTemplate = "Common/Battle/Prefab/Gold.prefab";
    static constexpr const char* kFoodTemplate = "Common/Battle/Prefab/Food.prefab";
    static constexpr float kUnitScale = 1.8f * 0.8f;
    static constexpr float kIntruderScale = 1.8f;
    static constexpr float kSnailScale = 1;
    static constexpr float kDefenderScale = 0.8f;
    static constexpr float kButterflyScale = 0.8f;
    static constexpr const char* kSnailTemplate = "Common/Battle/Prefab/WoNiu.prefab";
    static constexpr const char* kDefenderTemplate = "Common/Battle/Prefab/DuJiaoXian.prefab";
    static constexpr const char* kButterflyTemplate = "Common/Battle/Prefab/HuDie.prefab";
    static constexpr float kCameraZ = -135;

    BreedScene();
    ~BreedScene() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void OnClick(const std::string& name);

    // The farm's UI test: the pointer (the mouse, or the one active touch) is over the interface.
    static bool IsPointerOverUi();
    // The touch component of a unit's view; none when its template has none.
    static BreedMantisComponent* TouchOf(const BattleBaseObjectUnit& view);
    // The player-camp units of the farm (mantises and heroes), in list order.
    static std::vector<BattleMantisObjectData*> PlayerUnits();

    // Building and the frame.
    void InitBattle();
    void InitPlayerUnit();
    void InitSceneObject(StrengthType sType);
    void RefreshAutoBreedPaint();
    void BattleUpdate(float time);
    void UpdateEggMesgPaint(float time);
    void UpdateFoodControll(float time);
    void UpdateUnlock(float time);
    void UpdateChrysalisPaint(float time);
    // The tutorial hooks and hints of the farm (bound in the scene to the guide steps' start and end
    // events; each switches on the step id).
    void UpdateTips(float time);
    void UpdateNeedBreedTipPaint(float time);
    // Unscaled time: it runs while the intrusion tutorial freezes the farm.
    void UpdateGuideAttackBoss(float time);
    void StartGuideEvent(const std::string& guideID);
    void EndGuideEvent(const std::string& guideID);
    // The egg tutorial's moment: every ready nest reports it, every frame, between the gold and the
    // egg tutorial groups.
    void TriggerGoldGuide() const;
    void TriggerFinishEggGuide() const;
    // The chrysalis close-up and the hero draw (the hole's tap and the hero-area tutorial).
    void OpenDrawCard();

    // Spawns: each returns at once; the unit shows when its view is ready.
    void AddMantisUnit(MyMantisInfo& mInfo);
    void AddMantisHeroUnit(MyHeroMantisInfo& mInfo);
    // An intruder drawn among the chapter's unlocked ones (none unlocked: logged, nothing spawned);
    // it becomes the manager's mIntruder at once, before its view is ready.
    void AddBossUnit();
    void AddGolderUnit();
    void AddDefenderUnit();
    void AddButterflyUnit();
    // The first free pooled object of key, else a new one from the template prefabObject or from the
    // asset at key (which must be in the resource cache); parented under mBattleRootObject.
    ObjectPoolData* GetObjectByKeyInPool(const std::string& key, const std::string& prefabObject = "");
    void DestroyObjectPoolData(ObjectPoolData* data);

    // Items and effects from their loaded templates, not pooled.
    void CreateEffectUnit(const std::string& effectName, engine::Vector3 pos, float angele, float scale);
    void CreateGoldUnit(engine::Vector3 startPos, float angele, float scale, int64_t gold,
                        bool isRandomTargetPos, const std::string& id);
    // The coin's amount: the given one, or the species' drop of at least 1, doubled in crazy mode.
    static int64_t GoldAmountOf(int64_t gold, const std::string& id);
    void CreateFoodUnit(engine::Vector3 startPos, engine::Vector3 targetPos, float angele, float scale);

    // Camera and chrysalis.
    void CameraUpdate(float time);
    void UpdateCameraScaleSize(float time);
    void ChangeCameraPosWithoutAnim(engine::Vector3 pos);
    void ChangeCameraToHole();
    void ChangeCameraToTree();
    void ChangeCameraToChrysalisAni();
    void ChangeCameraToDefault();
    void ChangeCameraScaleSize(float targetSize);
    void ChangeCameraScaleSizeWithoutAnim(float targetSize);
    void ResumeCameraScaleSize() { mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize; }
    bool IsDefaultCameraOrthographicSize() const;
    void StartChrysalisAni(int quality);
    void EndChrysalisAni();

    // Areas and tests.
    bool IsInSellRect(engine::Vector3 tarPos) const;
    bool IsInWillSellRect(engine::Vector3 tarPos) const;
    bool IsInHoleRect(engine::Vector3 tarPos) const;
    bool IsInOutRect(engine::Vector3 tarPos) const;
    BreedBuildingComponent* GetBreedBuildingComponentByType(StrengthType sType) const;
    engine::Vector3 GetMousePos() const;
    // The nest of an egg slot; none for a slot without one.
    BreedNestComponent* GetNest(int index) const;
    // The trough plays a looping animation.
    void PlayTrough(const std::string& animation);

    // The farm pauses and resumes with the battle manager.
    void Pause();
    void Resume();
    void GameOver() { Pause(); }

    // The scene host of the farm world.
    const BattleChapterData* GetCurBattleChapterData() const override { return nullptr; }
    engine::GameObject* GetBattleRootObject() const override { return mBattleRootObject.Get(); }
    BattleObjectPool* GetObjectPool() override;
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType, int, int) const override { return {}; }
    bool IsPlayerFormationCellOpen(int, int) const override { return false; }
    float GetBattleLeftBoundary() const override;
    float GetBattleRightBoundary() const override;
    float GetBattleDownBoundary() const override;
    float GetBattleUpBoundary() const override;
    void AddEnemyUnitByData(BattleUnitObjectData*) override {}
    void SetFighting(const engine::Handle<engine::Component>&, bool) override {}

    using ObjectHandle = engine::Handle<engine::GameObject>;
    ObjectHandle mBattleShakeRootObject;
    ObjectHandle mBattleRootObject;
    // Object templates by key, indexed by their object names when the farm starts.
    std::vector<std::string> mPrefabList;
    std::map<std::string, std::string> mPrefabDictionaryList;
    bool mIsInitFinish = false;
    ObjectHandle mBattleCamera;
    engine::Handle<engine::Camera> mBattleCameraControll;
    engine::Vector3 mBattleCameraPos;
    engine::Vector3 mBattleCameraTargetPos;
    bool mNeedChangeCameraPos = false;
    float mBattleCameraSpeed = 5;
    float mStaticTime = 0;
    float mDefaultCameraOrthographicSize = 12;
    float mTargetCameraOrthographicSize = 12;
    float mCurCameraOrthographicSize = 12;
    ObjectHandle mBgUpBoundaryObject, mBgDownBoundaryObject, mBgLeftBoundaryObject, mBgRightBoundaryObject;
    ObjectHandle mSaunterUpBoundaryObject, mSaunterDownBoundaryObject, mSaunterLeftBoundaryObject,
        mSaunterRightBoundaryObject;
    ObjectHandle mTreeHoleUpBoundaryObject, mTreeHoleDownBoundaryObject, mTreeHoleLeftBoundaryObject,
        mTreeHoleRightBoundaryObject;
    // The tree and the hole (their touch components come with the farm's touch).
    ObjectHandle mBreedTreeComponent;
    ObjectHandle mBreedHoleComponent;
    ObjectHandle mSellCenterObject;
    ObjectHandle mHoleCenterObject;
    ObjectHandle mOutCenterObject;
    ObjectHandle mLockTreeObject;
    ObjectHandle mLockCaveObject;
    std::vector<engine::Handle<BreedNestComponent>> mBreedNestComponentList;
    engine::Handle<BreedSellComponent> mBreedSellComponent;
    ObjectHandle mFoodStartObject;
    engine::Handle<engine::SkeletonAnimation> mAnimFood;
    ObjectHandle mWarningObject;
    ObjectHandle mFoodObject;
    ObjectHandle mFoodOpenObject;
    bool mCurIsUnlockFeed = false;
    bool mCurIsUnlockUnicornFairy = false;
    bool mCurIsUnlockSnail = false;
    bool mCurIsUnlockToad = false;
    bool mCurIsUnlockTreeHoles = false;
    bool mCurIsUnlockAutoBreed = false;
    bool mCurIsUnlockButterfly = false;
    bool mCurIsUnlockCave = false;
    ObjectHandle mGuideGoldObject, mGuideEggObject, mGuideMoveTargetObject, mGuideMoveLineObject;
    ObjectHandle mSellTipsObject, mTreeHoleTipsObject, mOutTipsObject;
    ObjectHandle mnNeedBreedObject;
    float mNeedPaintBreedTimer = 0;
    // The sell prompt; a successful sale hides it.
    ObjectHandle mNeedSellObject;
    ObjectHandle mAutoBreedObject, mAutoBreedOpenObject, mAutoBreedCloseObject;
    float mGuideAttackBossTimer = 0;
    std::vector<engine::Handle<BreedBuildingComponent>> mBreedBuildingComponentList;
    ObjectHandle mFlyLeftBoundaryObject, mFlyRightBoundaryObject, mFlyUpBoundaryObject,
        mFlyDownBoundaryObject;
    ObjectHandle mButterflyWaitObject;
    ObjectHandle mMuZhuangTargetObject;
    ObjectHandle mFlowerTargetObject;
    engine::Handle<engine::SkeletonAnimation> mChrysalisBaseAni;
    engine::Handle<engine::SkeletonAnimation> mChrysalisOpenAni;
    ObjectHandle mChrysalisBlackObject;
    engine::Handle<engine::Text> mTextGoldTree;
    bool mIsInShenPin = false;

  private:
    using Dress = std::function<void(BattleBaseObjectUnit&)>;
    using ItemSetUp = std::function<void(class BattleEffectObjectData&, BattleBaseObjectUnit&)>;
    void CreateItem(const std::string& path, int type, float angele, float scale, ItemSetUp setUp);
    // Takes the unit's object from the pool once its template is loaded and builds its view; the
    // spawn ends without a view (logged) when the template cannot be had, and ends only itself when
    // it fails.
    void SpawnUnit(BattleUnitObjectData* record, const std::string& key, float scale, Dress dress);
    void BuildUnitView(BattleUnitObjectData* record, const std::string& key, float scale, const Dress& dress);
    void DressMantis(BattleMantisObjectData& record, BattleBaseObjectUnit& view) const;
    void DressHero(BattleMantisObjectData& record, BattleBaseObjectUnit& view) const;
    static void DressIntruder(BattleUnitObjectData& record, BattleBaseObjectUnit& view);
    static void DressButterfly(BattleUnitObjectData& record, BattleBaseObjectUnit& view);
    void LayOutNests();
    void PlaceGuideUnits();
    void ResumeGuidePairing();
    void StartGoldGuide();
    void MoveGuideGoldToCoin();
    void ApplyCamera();
    void MoveGuideEggToNest();
    // Whether a point lies in x and y within reach of a marker.
    static bool IsNear(const ObjectHandle& center, engine::Vector3 pos, float reach);

    std::unique_ptr<BattleObjectPool> mPool;
    bool mLoggedMissingNests = false;
};
