/*
 * Connects the chapter battle's manager with its views, camera and controls. Start loads the unit
 * templates, then FinishStart builds the pool, binds the manager and lets InitBattle copy the
 * set-up record, open the grids and spawn both sides. Until StartFight the battle stays in the
 * formation phase, where units can be dragged; after it the same frame step runs the fight. Each
 * frame steps the manager first, then views, camera and displays, all with one scaled time.
 * Callbacks that may outlive the scene hold a handle to it and check it first.
 */
#include "battle/scenes/BattleScene.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleConfigData.h"
#include "battle/scenes/BattlePositionComponent.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/scenes/BattlePositionGroupComponent.h"
#include "battle/scenes/BattleStage.h"
#include "battle/scenes/BattleSuperSkillComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/UnitCanvasComponent.h"
#include "battle/units/UnitPressSwitch.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/ResourceManager.h"
#include "framework/SceneHelper.h"
#include "framework/SetShown.h"
#include "framework/TransitionScene.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

// These names stand for shared BattleStage helpers, so changing a helper there changes its
// behaviour in this scene too.
constexpr auto SetFill = &BattleStage::SetFill;
constexpr auto SetText = &BattleStage::SetText;

std::string UnitKey(const std::string& name) {
    return std::string(BattleScene::kUnitFolder) + name + ".prefab";
}

constexpr auto MoveToward = &BattleStage::MoveToward;

}  // namespace

// Binds scene members and three event handlers by name. The strings have to match the names used
// by the scene's data, so they must be kept when a member is renamed.
const engine::FieldTable& BattleScene::Fields() {
    using engine::Field;
    using C = BattleScene;
    static const engine::FieldTable table{
        Field("mBattleShakeRootObject", &C::mBattleShakeRootObject),
        Field("mBattleRootObject", &C::mBattleRootObject),
        Field("mPrefabList", &C::mPrefabList),
        Field("mBattleCamera", &C::mBattleCamera),
        Field("mBattleCameraControll", &C::mBattleCameraControll),
        Field("mBattleCameraSpeed", &C::mBattleCameraSpeed),
        Field("mDefaultCameraOrthographicSize", &C::mDefaultCameraOrthographicSize),
        Field("mBgUpBoundaryObject", &C::mBgUpBoundaryObject),
        Field("mBgDownBoundaryObject", &C::mBgDownBoundaryObject),
        Field("mBgLeftBoundaryObject", &C::mBgLeftBoundaryObject),
        Field("mBgRightBoundaryObject", &C::mBgRightBoundaryObject),
        Field("mMapNodeGroup", &C::mMapNodeGroup),
        Field("mMapNodeObject", &C::mMapNodeObject),
        Field("mTextPlayerNum", &C::mTextPlayerNum),
        Field("mTextEnemyNum", &C::mTextEnemyNum),
        Field("mTextChapterName", &C::mTextChapterName),
        Field("mPrewarObject", &C::mPrewarObject),
        Field("mPositionRoot", &C::mPositionRoot),
        Field("mPlayerBattlePositionGroupComponent", &C::mPlayerBattlePositionGroupComponent),
        Field("mEnemyBattlePositionGroupComponent", &C::mEnemyBattlePositionGroupComponent),
        Field("mFightNumObject", &C::mFightNumObject),
        Field("mTextPlayerFightNum", &C::mTextPlayerFightNum),
        Field("mTextEnemyFightNum", &C::mTextEnemyFightNum),
        Field("mTextFormation", &C::mTextFormation),
        Field("mNormalObj", &C::mNormalObj),
        Field("mNormalLimitImgs", &C::mNormalLimitImgs),
        Field("mHeroObj", &C::mHeroObj),
        Field("mHeroLimitImgs", &C::mHeroLimitImgs),
        Field("mBossDataObject", &C::mBossDataObject),
        Field("mImageBossHead", &C::mImageBossHead),
        Field("mImageBossHpValue1", &C::mImageBossHpValue1),
        Field("mImageBossHpValue2", &C::mImageBossHpValue2),
        Field("mTextBossName", &C::mTextBossName),
        Field("mChangeHpValueNeedTime", &C::mChangeHpValueNeedTime),
        Field("mBattleSpeedBaseObject", &C::mBattleSpeedBaseObject),
        Field("mBattleSpeedObject1", &C::mBattleSpeedObject1),
        Field("mBattleSpeedObject2", &C::mBattleSpeedObject2),
        Field("mBattleExitObject", &C::mBattleExitObject),
        Field("mGuideMoveLineObject", &C::mGuideMoveLineObject),
        Field("mGmSkipBattleObject", &C::mGmSkipBattleObject),
        Field("mGmDpsObject", &C::mGmDpsObject),
        Field("mBattleSuperSkillComponentList", &C::mBattleSuperSkillComponentList),
        Field("mBattleAutoObject", &C::mBattleAutoObject),
        Field("mBattleAutoOpenObject", &C::mBattleAutoOpenObject),
        Field("mImageSpeedLock", &C::mImageSpeedLock),
        Field("mImageAutoLock", &C::mImageAutoLock),
        engine::Handler("OnClick", &C::OnClick),
        engine::Handler("StartGuideEvent", &C::StartGuideEvent),
        engine::Handler("EndGuideEvent", &C::EndGuideEvent)};
    return table;
}

BattleScene::BattleScene() = default;
BattleScene::~BattleScene() = default;

void BattleScene::Awake() {
    sInstance = engine::Handle<BattleScene>(this);
}

void BattleScene::OnDestroy() {
    // The handle is cleared only if it still points here. If the next scene has already woken up,
    // it owns both this handle and the manager's, and clearing them blindly would leave the
    // running scene without a host.
    if (sInstance.Get() == this) sInstance = {};
    BattleManager& manager = BattleManager::Instance();
    if (manager.mScene.Get() == this) manager.mScene = nullptr;
}

// The unit templates come into the cache first, so every spawn of the set-up finishes inside it.
void BattleScene::Start() {
    mIsInitFinish = false;
    ResourceManager* resources = ResourceManager::Instance();
    // Without a resource manager the set-up still runs, only without the preload. Otherwise
    // FinishStart waits for the load callback, and the handle guards against the scene being
    // destroyed in the meantime.
    if (!resources) return FinishStart();
    engine::Handle<BattleScene> self(this);
    StartRoutine(resources->LoadResourcesByLabels({kPreloadLabel}, nullptr, [self] {
        if (self) self->FinishStart();
    }));
}

// The order matters. The pool must exist before InitBattle, since unit views are taken from it,
// and the manager must be bound and initialised before units are created in it. mIsInitFinish is
// raised after both, because Update does nothing until then.
void BattleScene::FinishStart() {
    mPool = std::make_unique<BattleObjectPool>(mBattleRootObject);
    mCurCameraOrthographicSize = mDefaultCameraOrthographicSize;
    if (engine::Camera* camera = mBattleCameraControll.Get())
        camera->orthographicSize = mDefaultCameraOrthographicSize;
    BindManager();
    InitBattle();
    const bool gm = GameSettings::Instance().GM_TOOL_ENBALE;
    SetShown(mGmSkipBattleObject, gm);
    SetShown(mGmDpsObject, gm);
    mIsInitFinish = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic(kBattleBgm, true, 0.5f);
}

void BattleScene::BindManager() {
    BattleManager& manager = BattleManager::Instance();
    // The host is set before Init, so whatever Init asks of the scene is already answered by this
    // one and not by a previous scene.
    manager.mScene = engine::Handle<BattleSceneHost>(this);
    manager.Init();
}

// Returns null in each of these cases: no scene helper, no parameters, no "battleData" entry, or
// an entry holding another type, which the pointer form of any_cast reports as null. The pointer
// refers into the helper's parameters, so InitBattle copies the record at once.
const BattleChapterData* BattleScene::SceneBattleData() {
    const SceneHelper* helper = SceneHelper::Instance();
    if (!helper || !helper->GetParameter()) return nullptr;
    const auto& parameters = *helper->GetParameter();
    const auto found = parameters.find("battleData");
    return found == parameters.end() ? nullptr : std::any_cast<BattleChapterData>(&found->second);
}

// The pointer refers to the scene's own copy and is valid until InitBattle resets it or the scene
// goes away; callers must expect null.
const BattleChapterData* BattleScene::GetCurBattleChapterData() const {
    return mCurBattleChapterData ? &*mCurBattleChapterData : nullptr;
}

// A scene started without its set-up record (a broken switch) goes back to the main scene instead
// of reading a missing record.
void BattleScene::InitBattle() {
    mBattleUnitList.clear();
    mCurBattleChapterData.reset();
    if (const BattleChapterData* data = SceneBattleData()) mCurBattleChapterData = *data;
    if (!mCurBattleChapterData) {
        Log::Error("战斗场景缺少 battleData，返回主场景");
        return ExitToMain();
    }
    // Two chapters are in play. The battle's own chapter supplies the restrictions further down,
    // while the user's current chapter supplies the grid key, so the two can differ when the
    // battle is not the current chapter.
    const Static_Chapter_t* battleChapter =
        StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID);
    const Static_Chapter_t* curChapter =
        StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
    const std::string grids = curChapter ? curChapter->BattleGrids : "";
    if (BattlePositionGroupComponent* player = mPlayerBattlePositionGroupComponent.Get()) {
        player->ChangeAllSprite(true);
        player->InitByBattleGrids(grids);
    }
    if (BattlePositionGroupComponent* enemy = mEnemyBattlePositionGroupComponent.Get()) {
        enemy->ChangeAllSprite(false);
        enemy->InitByBattleGrids(grids);
    }
    mTargetCameraOrthographicSize = BattleManager::Instance().GetCurCameraOrthographicSize();
    InitPlayerUnit();
    InitEnemyUnit();
    // Current and target position are set together, so the camera starts in place instead of
    // gliding in from wherever the fields pointed before.
    mBattleCameraPos = mBattleTargetCameraPos = {0, 0, kCameraZ};
    if (mBattleCamera) mBattleCamera->GetTransform().localPosition = mBattleCameraPos;
    PreFillPool();
    InitMapPaint();
    InitSpeedAndAutoButtons();
    // Runs after the grids are opened and the saved line-up is spawned, because free places are
    // looked for among open cells and must not include those already taken.
    AutoFormationAtStart();
    InitRestrictions(battleChapter);
    if (TransitionScene* transition = TransitionScene::Instance()) transition->DoMaskOut();
}

// Template i is pooled mPrefabNumList1[i] times under its object name, all handed back at once.
void BattleScene::PreFillPool() {
    const BattleConfigData* config = BattleConfigData::Instance();
    if (!config || !mPool) return;
    // Stops at the shorter of the two lists: three templates with two counts pool only the first
    // two.
    for (size_t i = 0; i < config->mPrefabObjectList.size() && i < config->mPrefabNumList1.size(); ++i) {
        const std::string& prefab = config->mPrefabObjectList[i];
        const std::string name = BattleEffectObjectUnit::ObjectNameOf(prefab);
        std::vector<ObjectPoolData*> made;
        // The entries stay in use until this loop ends. Handing each one back straight away would
        // let the next request reuse it, so a count of 3 could end up as a single pooled object.
        for (int n = 0; n < config->mPrefabNumList1[i]; ++n)
            if (ObjectPoolData* entry = mPool->GetObjectByKeyInPool(name, prefab)) made.push_back(entry);
        for (ObjectPoolData* entry : made) {
            entry->mIsUse = false;
            if (entry->mObject) entry->mObject->SetActive(false);
        }
    }
}

void BattleScene::InitMapPaint() {
    // The handle table gets its full size before the early return, so indexing by row and column
    // stays valid when there is no template or group; the handles are then empty.
    mMapNodeObjectList.assign(MapMsg::mRowNum,
                              std::vector<engine::Handle<engine::GameObject>>(MapMsg::mColNum));
    engine::GameObject* group = mMapNodeGroup.Get();
    if (mMapNodeObject.empty() || !group) return;
    const float length = MapMsg::mRectLength;
    for (int i = 0; i < MapMsg::mRowNum; ++i)
        for (int j = 0; j < MapMsg::mColNum; ++j) {
            engine::GameObject* copy = engine::Template::Instantiate(mMapNodeObject, group).root;
            if (!copy) return;
            const float z = copy->GetTransform().localPosition.z;
            // Centres the tiles on mCenterPoint. With 5 rows of length 2 around x 0, half the span
            // is 2 * 4 * 0.5 = 4, so x runs -4, -2, 0, 2, 4. The row index runs along x and the
            // column index along y; z stays as the template has it.
            copy->GetTransform().localPosition = {
                MapMsg::mCenterPoint.x - length * (MapMsg::mRowNum - 1) * 0.5f +
                    length * static_cast<float>(i),
                MapMsg::mCenterPoint.y - length * (MapMsg::mColNum - 1) * 0.5f +
                    length * static_cast<float>(j),
                z};
            mMapNodeObjectList[i][j] = engine::Handle<engine::GameObject>(copy);
        }
}

void BattleScene::InitSpeedAndAutoButtons() {
    const BattleManager& manager = BattleManager::Instance();
    // While acceleration is locked, the two speed marks are left as the scene has them and only
    // the lock is shown. A locked auto fight is different: its open mark is hidden explicitly
    // below.
    if (GameFunction::IsUnlockBattleAccelerate(false)) {
        SetShown(mBattleSpeedObject1, manager.mBattleTimeRate == 1);
        SetShown(mBattleSpeedObject2, manager.mBattleTimeRate != 1);
        SetShown(mImageSpeedLock, false);
    } else {
        SetShown(mImageSpeedLock, true);
    }
    if (GameFunction::IsUnlockBattleAuto(false)) {
        SetShown(mBattleAutoOpenObject, manager.mIsAutoFight);
        SetShown(mImageAutoLock, false);
    } else {
        SetShown(mImageAutoLock, true);
        SetShown(mBattleAutoOpenObject, false);
    }
}

void BattleScene::AutoFormationAtStart() {
    const auto& finished = UserModel::Instance().mFinishedGuideGroupList;
    // A player who has not finished this guide group gets no automatic line-up here; the guide
    // triggers it later through StartGuideEvent.
    if (std::find(finished.begin(), finished.end(), kAutoFormationGuideGroup) == finished.end()) return;
    if (mCurBattleChapterData->battleType != BattleType::Occupy) return FastFormation();
    engine::Handle<BattleScene> self(this);
    // For this battle type the line-up is updated through the helper first, and units are placed
    // only once the callback reports success. The scene may be gone by then, hence the handle
    // check. Existing player units are cleared before filling, so those spawned by InitPlayerUnit
    // do not stand beside the new ones.
    ApiHelper::UpdateBattleWar({}, [self](int code) {
        if (code != ApiHelper::kDone || !self) return;
        BattleManager::Instance().ClearAllPlayer();
        self->FastFormation();
    });
}

void BattleScene::InitRestrictions(const Static_Chapter_t* battleChapter) {
    const std::string restrictions = battleChapter ? battleChapter->Restrictions : "";
    SetShown(mTextFormation, false);
    Log::Debug("chapterData.Restrictions === " + restrictions);
    const Static_Restrictions_t* row = StaticDataInterface::Restrictions.GetRestrictions(restrictions);
    if (!row || row->DisableCareerTendency.empty()) return;
    SetShown(mTextFormation, true);
    std::vector<int> mantis;
    std::vector<int> hero;
    // The hundreds digit tells ordinary units from heroes and the rest is the career number.
    // "101;203" gives mantis {1} and hero {3}; values outside the two ranges, such as 104, show no
    // icon.
    for (const int value : Utils::ParseIntStrings(row->DisableCareerTendency, ';')) {
        if (value >= 101 && value <= 103) mantis.push_back(value - 100);
        if (value >= 201 && value <= 203) hero.push_back(value - 200);
    }
    SetShown(mNormalObj, !mantis.empty());
    SetShown(mHeroObj, !hero.empty());
    const auto showIcons = [](const std::vector<engine::Handle<engine::Image>>& images,
                              const std::vector<int>& list) {
        // Images beyond the list are hidden and list entries beyond the images are dropped. With
        // three images and the list {1, 3}, the first two show badges 1 and 3 and the third is
        // switched off. The native size is set in the callback, when the new sprite has arrived,
        // and the copied image handles are checked again there.
        for (size_t k = 0; k < images.size(); ++k) {
            engine::Image* image = images[k].Get();
            if (!image) continue;
            image->GetGameObject()->SetActive(k < list.size());
            if (k >= list.size()) continue;
            ResourceManager::UpdateSprite(std::string(kCareerBadgePath) + std::to_string(list[k]) + ".png",
                                          images[k], [images, k](ResourceManager::SpritePtr) {
                                              if (engine::Image* shown = images[k].Get())
                                                  shown->SetNativeSize();
                                          });
        }
    };
    showIcons(mNormalLimitImgs, mantis);
    showIcons(mHeroLimitImgs, hero);
}

// ---- spawning ------------------------------------------------------------------------------------

void BattleScene::InitPlayerUnit() {
    if (mCurBattleChapterData->myMantisInfos)
        for (BattleMantisInfo& entry : *mCurBattleChapterData->myMantisInfos) {
            // A coordinate of -1 marks an entry that is owned but not placed in the line-up, so it
            // gets no unit.
            if (entry.px == -1 || entry.py == -1) continue;
            SpawnPlayer(entry);
        }
    // Control is given after the loop, so the units just spawned are included.
    BattleManager::Instance().SetAllPlayerControll(true);
}

// Builds a unit in a fixed order: record, view, data from the entry, then the link that moves the
// view to the record's position. Linking before the data is filled in would place the view using a
// record that does not know its cell yet.
void BattleScene::SpawnPlayer(BattleMantisInfo& entry) {
    BattleUnitObjectData* data = BattleManager::Instance().CreatePlayerData();
    const Static_MantisHero_t* hero =
        entry.isHero ? StaticDataInterface::MantisHero.GetMantisHero(entry.ID) : nullptr;
    const std::string name = hero ? hero->Mod : kMantisName;
    BattleBaseObjectUnit* view = MakeUnitView(data, UnitKey(name), entry.isHero ? kHeroScale : 0);
    if (!view) return;
    // The record gets its own copy of the entry. A later drag changes px and py in that copy, not
    // in the scene's set-up list.
    data->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(entry), false);
    LinkUnitView(*view, *data);
    // Heroes take their career from the hero table and return before the shadow change, so they
    // keep the shadow of their own template.
    if (hero) {
        ShowCareerBadge(*view, hero->CareerTendency);
        return;
    }
    if (const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(entry.ID))
        ShowCareerBadge(*view, type->CareerTendency);
    SetShadow(*view, "yingzi_2");
}

void BattleScene::AddPlayerUnitByMantisWarPositionInfo(const MantisWarPositionInfo& info) {
    Log::Debug("AddPlayerUnitByMantisWarPositionInfo info = " + std::to_string(info.px) + "|" +
               std::to_string(info.py));
    // A cap above the free cells gives (-1, -1): nothing is spawned there.
    if (mCurBattleChapterData && mCurBattleChapterData->myMantisInfos && info.px >= 0 && info.py >= 0) {
        // The unit is found by uid in the set-up list and its entry is updated before spawning,
        // because SpawnPlayer reads the cell from the entry. A uid that is not in the list spawns
        // nothing.
        auto& entries = *mCurBattleChapterData->myMantisInfos;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].uid != info.uid) continue;
            entries[i].px = info.px;
            entries[i].py = info.py;
            Log::Debug("AddPlayerUnitByMantisWarPositionInfo iiii = " + std::to_string(i));
            SpawnPlayer(entries[i]);
        }
    }
    BattleManager::Instance().SetAllPlayerControll(true);
}

void BattleScene::InitEnemyUnit() {
    BattleManager& manager = BattleManager::Instance();
    // The manager outlives the scene, so the boss pointer and flag are cleared first; otherwise a
    // battle without a boss would still refer to the one from the previous battle.
    manager.mBossData = nullptr;
    manager.mIsHaveBoss = false;
    if (mCurBattleChapterData->enemyMantisInfos)
        for (const BattleMantisInfo& entry : *mCurBattleChapterData->enemyMantisInfos) {
            auto info = std::make_shared<BattleMantisInfo>(entry);
            if (entry.isBoss) {
                const Static_Enemy_t* row = StaticDataInterface::Enemy.GetEnemy(entry.name);
                BattleUnitObjectData* data = manager.CreateEnemyData();
                // A missing table row is folded into a null view, so the single check below also
                // protects the uses of row that follow it.
                BattleBaseObjectUnit* view = row ? MakeUnitView(data, UnitKey(row->Mod), 0) : nullptr;
                if (!view) continue;
                data->InitUnitByBattleMantisInfo(info, false);
                data->mUnitMod = entry.name;
                data->mUnitName = row->Name;
                data->mIsBoss = true;
                // Set only once the boss has a view. If the set-up lists several bosses, the last
                // one spawned is the one shown in the boss bar.
                manager.mBossData = data;
                manager.mIsHaveBoss = true;
                LinkUnitView(*view, *data);
            } else if (entry.isHero) {
                Log::Debug("hero hero name = " + entry.name);
                const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(entry.name);
                if (row) Log::Debug("hero hero enemyData.Mod = " + row->Mod);
                BattleUnitObjectData* data = manager.CreateEnemyData();
                BattleBaseObjectUnit* view =
                    row ? MakeUnitView(data, UnitKey(row->Mod), kHeroScale) : nullptr;
                if (!view) continue;
                data->InitUnitByBattleMantisInfo(info, false);
                data->mUnitMod = entry.name;
                data->mUnitName = row->Name;
                data->mIsBoss = false;
                LinkUnitView(*view, *data);
            } else {
                BattleUnitObjectData* data = manager.CreateEnemyData();
                // Ordinary enemies share one template with ordinary player units; the shadow
                // attachment set below differs from the one SpawnPlayer uses.
                BattleBaseObjectUnit* view = MakeUnitView(data, UnitKey(kMantisName), 0);
                if (!view) continue;
                data->InitUnitByBattleMantisInfo(info, false);
                LinkUnitView(*view, *data);
                if (const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(entry.ID))
                    ShowCareerBadge(*view, type->CareerTendency);
                SetShadow(*view, "yingzi_3");
            }
        }
    const Static_Chapter_t* chapter =
        StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID);
    // The number shown is the chapter table's display value, not a sum over the enemies spawned
    // above. Without a chapter row it is 0.
    SetText(mTextEnemyFightNum, GameFunction::GetScienceNumber(chapter ? chapter->DisplayBattlePower : 0));
}

// A summon: the summoner has placed the record; the view keeps its pool entry.
void BattleScene::AddEnemyUnitByData(BattleUnitObjectData* unit) {
    if (!unit || !unit->mBattleMantisInfo) return;
    // Asks for scale 1 explicitly, unlike the 0 used for other ordinary units, which leaves the
    // object's scale untouched. The info is checked above because the record is initialised again
    // from it.
    BattleBaseObjectUnit* view = MakeUnitView(unit, UnitKey(unit->mUnitMod), 1);
    if (!view) return;
    unit->InitUnitByBattleMantisInfo(unit->mBattleMantisInfo, true);
    LinkUnitView(*view, *unit);
    if (BattleUnitConfig* config = view->mBattleUnitConfig.Get())
        if (UnitCanvasComponent* canvas = config->mUnitCanvasComponent.Get())
            if (canvas->mImageType) canvas->mImageType->GetGameObject()->SetActive(true);
}

// scale 0 keeps the template's scale.
BattleBaseObjectUnit* BattleScene::MakeUnitView(BattleUnitObjectData* data, const std::string& key,
                                                float scale) {
    // Null here means there is no pool, no entry or no object, and no view is added. On success
    // the scene's unit list takes ownership of the view, so the returned pointer is borrowed. The
    // pool entry is handed to the view, which keeps the link between the unit and its pooled
    // object.
    ObjectPoolData* entry = mPool ? mPool->GetObjectByKeyInPool(key) : nullptr;
    engine::GameObject* object = entry ? entry->mObject.Get() : nullptr;
    if (!object) return nullptr;
    object->SetParent(mBattleRootObject.Get());
    if (scale > 0) object->GetTransform().localScale = {scale, scale, scale};
    auto view = std::make_unique<BattleBaseObjectUnit>();
    view->Init(data, object, 0);
    view->SetObjectPoolData(entry);
    return AddBattleUnit(std::move(view));
}

// Moves the view to its record and points the template's drag handler at that record, without
// which drags and taps on the unit do nothing. The handlers are stored as general components, so
// the casts yield null for a template that carries another type, and that part is skipped.
void BattleScene::LinkUnitView(BattleBaseObjectUnit& view, BattleUnitObjectData& data) {
    view.UpdatePos();
    BattleUnitConfig* config = view.mBattleUnitConfig.Get();
    if (!config) return;
    if (auto* drag =
            dynamic_cast<BattlePositionControllComponent*>(config->mBattlePositionControllComponent.Get()))
        drag->mBattleUnitObjectData = &data;
    if (auto* press = dynamic_cast<UnitPressSwitch*>(config->mBreedMantisComponent.Get()))
        press->mCanControll = false;
}

void BattleScene::ShowCareerBadge(BattleBaseObjectUnit& view, int career) {
    BattleUnitConfig* config = view.mBattleUnitConfig.Get();
    UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.Get() : nullptr;
    if (!canvas || !canvas->mImageType) return;
    canvas->mImageType->GetGameObject()->SetActive(true);
    // The image handle is copied into the callback because the sprite may arrive after the unit is
    // gone; the handle then yields null and the resize is skipped.
    engine::Handle<engine::Image> image = canvas->mImageType;
    ResourceManager::UpdateSprite(std::string(kCareerBadgePath) + std::to_string(career) + ".png", image,
                                  [image](ResourceManager::SpritePtr) {
                                      if (engine::Image* shown = image.Get()) shown->SetNativeSize();
                                  });
}

void BattleScene::SetShadow(BattleBaseObjectUnit& view, const std::string& attachment) {
    if (engine::SkeletonAnimation* skeleton = view.mSkeletonAnimation.Get())
        skeleton->GetSkeleton().SetAttachment("yingzi", attachment);
}

BattleBaseObjectUnit* BattleScene::AddBattleUnit(std::unique_ptr<BattleBaseObjectUnit> unit) {
    return BattleSceneHost::AddBattleUnit(std::move(unit));
}

std::unique_ptr<BattleBaseObjectUnit> BattleScene::CreateEffectUnit(const std::string& effectName,
                                                                    float angele, float scale) {
    // Returns null when the effect cannot be initialised, so callers must check before using it.
    // The caller owns the result until it passes it to AddBattleUnit.
    auto effect = std::make_unique<BattleEffectObjectUnit>();
    if (!effect->InitByEffectName(effectName, angele, scale, 1, false)) return nullptr;
    return effect;
}

// ---- automatic formation ------------------------------------------------------------------------

std::vector<int> BattleScene::LimitList() const {
    const Static_Chapter_t* chapter =
        mCurBattleChapterData ? StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID)
                              : nullptr;
    const Static_Restrictions_t* row =
        chapter ? StaticDataInterface::Restrictions.GetRestrictions(chapter->Restrictions) : nullptr;
    // No set-up, no chapter row or no restriction row all give an empty list, which the callers
    // treat as no limit. The values stay in their raw form, 101 and up or 201 and up, unlike the
    // badge numbers in InitRestrictions.
    if (!row) return {};
    const std::vector<int32_t> parsed = Utils::ParseIntStrings(row->DisableCareerTendency, ';');
    return {parsed.begin(), parsed.end()};
}

// Equal powers keep collection order (a stable sort). A cap above the free cells stops at the
// first placement that finds no free cell; nothing is saved on (-1, -1).
void BattleScene::FastFormation() {
    // Fills the line-up in two passes, ordinary units first and then heroes, each from the
    // strongest down and each with its own cap. Units already placed stay where they are and count
    // against the cap of their kind.
    UserModel& model = UserModel::Instance();
    BattleManager& manager = BattleManager::Instance();
    const std::vector<int> limits = LimitList();
    const auto limited = [&limits](int value) {
        return !limits.empty() && std::find(limits.begin(), limits.end(), value) != limits.end();
    };
    const auto inLineUp = [&model](int64_t uid) {
        const auto& lineUp = model.mBattleMantisPostions;
        return std::any_of(lineUp.begin(), lineUp.end(), [uid](const auto& e) { return e.uid == uid; });
    };
    // Saves the placement and spawns the unit on the next free cell. False means the grid is full,
    // and the callers then leave the whole function, so heroes are not tried after ordinary units
    // have run out of cells.
    const auto place = [this, &manager](int64_t uid) {
        const auto [px, py] = manager.GetFreeFormationPos();
        if (px < 0 || py < 0) return false;
        const MantisWarPositionInfo entry{px, py, uid};
        ApiHelper::AddBattleMantisPosition(entry);
        AddPlayerUnitByMantisWarPositionInfo(entry);
        return true;
    };
    const auto typeOf = [&model](int64_t uid) -> const Static_MantisType_t* {
        const auto found = model.mMyMantisInfos.find(uid);
        return found == model.mMyMantisInfos.end()
                   ? nullptr
                   : StaticDataInterface::MantisType.GetMantisType(found->second.ID);
    };

    // Power is read once per unit before sorting, so the comparison works on fixed numbers and the
    // order holds while units are being placed.
    std::vector<std::pair<int64_t, float>> mantises;
    for (auto& [uid, info] : model.mMyMantisInfos) mantises.emplace_back(uid, info.GetRealData().fightPower);
    std::stable_sort(mantises.begin(), mantises.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // The cap becomes the number of places still open: a limit of 5 with 2 ordinary units already
    // standing leaves 3. Line-up entries whose uid is not in this collection, such as heroes, do
    // not reduce it.
    int cap = GameFunction::GetNormalBattleSelfOnWarNumber();
    for (const auto& e : model.mBattleMantisPostions)
        if (model.mMyMantisInfos.find(e.uid) != model.mMyMantisInfos.end()) --cap;
    for (size_t i = 0; cap > 0 && i < mantises.size(); ++i) {
        const int64_t uid = mantises[i].first;
        const Static_MantisType_t* type = typeOf(uid);
        // Career 2 is looked up as code 102, the form the restriction table uses. A unit that is
        // skipped here does not use up a place, so the next strongest gets its chance.
        if (inLineUp(uid) || !type || limited(type->CareerTendency + 100)) continue;
        // At most one ordinary unit per table name is added to the line-up. Entries not in the
        // ordinary collection have no type here and therefore never block a name.
        const bool sameName = std::any_of(model.mBattleMantisPostions.begin(),
                                          model.mBattleMantisPostions.end(), [&](const auto& e) {
                                              const Static_MantisType_t* other = typeOf(e.uid);
                                              return other && other->Name == type->Name;
                                          });
        if (sameName) continue;
        if (!place(uid)) return;
        --cap;
    }

    std::vector<std::pair<int64_t, float>> heroes;
    for (auto& [uid, info] : model.mMyHeroMantisInfos)
        heroes.emplace_back(uid, info.GetRealData().fightPower);
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // The cap is worked out afresh, so places left over from the ordinary pass are not passed on
    // to heroes.
    cap = GameFunction::GetHeroBattleSelfOnWarNumber();
    for (const auto& e : model.mBattleMantisPostions)
        if (model.mMyHeroMantisInfos.find(e.uid) != model.mMyHeroMantisInfos.end()) --cap;
    for (size_t i = 0; cap > 0 && i < heroes.size(); ++i) {
        const int64_t uid = heroes[i].first;
        const auto found = model.mMyHeroMantisInfos.find(uid);
        const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(found->second.ID);
        // A hero without a table row gets career 0 and thus code 200, just below the hero codes
        // 201 to 203, and is still placed. Unlike ordinary units, heroes are not checked for equal
        // names.
        const int career = row ? row->CareerTendency : 0;
        if (inLineUp(uid) || limited(career + 200)) continue;
        if (!place(uid)) return;
        --cap;
    }
}

// ---- the world's formation answers ----------------------------------------------------------------

engine::Vector3 BattleScene::GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const {
    const BattlePositionGroupComponent* grid = camp == BattleObjectCampType::PLAYER
                                                   ? mPlayerBattlePositionGroupComponent.Get()
                                                   : mEnemyBattlePositionGroupComponent.Get();
    // A missing grid or cell gives the origin instead of an error, so a unit with a bad cell
    // appears at the centre. Closed cells do count here, since only the position is asked for.
    if (!grid) return {};
    return grid->GetCellWorldPos(px, py).value_or(engine::Vector3{});
}

// A cell must both exist and be open, which is stricter than GetFormationWorldPos, where a closed
// cell still gives its position.
bool BattleScene::IsPlayerFormationCellOpen(int px, int py) const {
    const BattlePositionGroupComponent* grid = mPlayerBattlePositionGroupComponent.Get();
    const BattlePositionComponent* cell =
        grid ? grid->GetComByBasePos(static_cast<float>(px), static_cast<float>(py), 0) : nullptr;
    return cell && cell->mIsActive;
}

std::optional<BattleSceneHost::FormationCell> BattleScene::GetFormationCellByWorldPos(
    BattleObjectCampType camp, engine::Vector3 pos) const {
    const BattlePositionGroupComponent* grid = camp == BattleObjectCampType::PLAYER
                                                   ? mPlayerBattlePositionGroupComponent.Get()
                                                   : mEnemyBattlePositionGroupComponent.Get();
    // No grid and no open cell near the point both come back as nullopt, so the caller has a
    // single case to handle for a drop outside the grid.
    if (!grid) return std::nullopt;
    return grid->GetFormationCell(pos);
}

float BattleScene::GetBattleLeftBoundary() const {
    return BattleStage::LocalX(mBgLeftBoundaryObject);
}
float BattleScene::GetBattleRightBoundary() const {
    return BattleStage::LocalX(mBgRightBoundaryObject);
}
float BattleScene::GetBattleDownBoundary() const {
    return BattleStage::LocalY(mBgDownBoundaryObject);
}
float BattleScene::GetBattleUpBoundary() const {
    return BattleStage::LocalY(mBgUpBoundaryObject);
}

void BattleScene::SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) {
    BattleStage::SetFighting(dragHandler, fighting);
}

void BattleScene::SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll) {
    BattleStage::SetControll(dragHandler, canControll);
}

// ---- the frame ----------------------------------------------------------------------------------

void BattleScene::Update() {
    CustomBehaviour::Update();
    if (!mIsInitFinish) return;
    BattleManager& manager = BattleManager::Instance();
    // Pause and battle speed are combined into one factor over the engine's unscaled time. At
    // speed 2 a frame of 0.016 steps the battle by 0.032. mTotalTime adds the plain 0.016, so it
    // measures real seconds, and it stands still while the factor is 0.
    const float factor = manager.mTimeScale * manager.mBattleTimeRate;
    if (factor != 0) manager.mTotalTime += engine::Time::unscaledDeltaTime;
    BattleUpdate(engine::Time::unscaledDeltaTime * factor);
}

void BattleScene::BattleUpdate(float time) {
    // While static time is left, the whole battle step is skipped, camera and displays included.
    // The frame that uses up the rest also returns: 0.1 with steps of 0.04 goes to 0.06, 0.02 and
    // 0, and the fourth frame moves again. The freeze is counted in scaled time, so double speed
    // halves it.
    if (mStaticTime > 0) {
        mStaticTime = std::max(0.0f, mStaticTime - time);
        return;
    }
    // Logic runs before the views, so the views and displays of this frame show the state the
    // manager has just reached.
    BattleManager::Instance().BattleUpdate(time);
    UpdateBattleUnits(time);
    CameraUpdate(time);
    UpdateCameraScaleSize(time);
    UpdateBattleMsgPaint(time);
    UpdateBossData(time);
    UpdateSuperSkill(time);
}

void BattleScene::CameraUpdate(float time) {
    BattleStage::StepCamera(mBattleCameraPos, mBattleTargetCameraPos, mBattleCameraSpeed * time,
                            mBattleCamera);
}

void BattleScene::UpdateCameraScaleSize(float time) {
    // The zoom changes by at most kCameraZoomSpeed per second of battle time, so it stands still
    // during a pause, as the camera move above does.
    BattleStage::StepZoom(mCurCameraOrthographicSize, mTargetCameraOrthographicSize, kCameraZoomSpeed * time,
                          mBattleCameraControll);
}

void BattleScene::ChangeCameraToFormationPos() {
    // Only the target changes; CameraUpdate glides there over the next frames. The z is taken from
    // the current position so the camera keeps its depth.
    mBattleTargetCameraPos = {0, BattleManager::Instance().GetCurMovePos(), mBattleCameraPos.z};
}

void BattleScene::ResetCameraPos() {
    mBattleTargetCameraPos = {0, 0, mBattleCameraPos.z};
}

void BattleScene::ChangeCameraScaleSize(float targetSize) {
    Log::Debug("ChangeCameraScaleSize ChangeCameraScaleSize");
    mTargetCameraOrthographicSize = targetSize;
}

void BattleScene::ChangeCameraScaleSizeWithoutAnim(float targetSize) {
    // Target, current value and camera are all set at once. Were the target left alone, the next
    // zoom step would start pulling the size back to the old one.
    mTargetCameraOrthographicSize = mCurCameraOrthographicSize = targetSize;
    if (engine::Camera* camera = mBattleCameraControll.Get()) camera->orthographicSize = targetSize;
}

void BattleScene::UpdateBattleMsgPaint(float /*time*/) {
    // The counts and power are read anew each frame, so deaths, summons and line-up changes show
    // up without a message having to be sent.
    const BattleManager& manager = BattleManager::Instance();
    SetText(mTextPlayerNum, std::to_string(manager.GetNotDeadBattlePlayerNum()));
    SetText(mTextEnemyNum, std::to_string(manager.GetNotDeadBattleEnemyNum()));
    if (mCurBattleChapterData)
        if (const Static_Chapter_t* chapter =
                StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID))
            SetText(mTextChapterName, chapter->Name);
    SetText(mTextPlayerFightNum,
            GameFunction::GetScienceNumber(SafeMath::ToLong(manager.GetPlayerMantisFightNum())));
}

void BattleScene::ShowBossData() {
    const BattleUnitObjectData* boss = BattleManager::Instance().mBossData;
    // Without a boss the panel stays as it is. Both fills start full, and UpdateBossData takes
    // them over from the next frame step.
    if (!boss) return;
    SetText(mTextBossName, boss->mUnitName);
    if (mImageBossHead)
        ResourceManager::UpdateSprite(kBossHeadPath + boss->mUnitMod + ".png", mImageBossHead);
    SetFill(mImageBossHpValue1, 1);
    SetFill(mImageBossHpValue2, 1);
    SetShown(mBossDataObject, true);
}

void BattleScene::HideBossData() {
    SetShown(mBossDataObject, false);
}

// A maximum hp of 0 shows empty fills; a bar time of 0 or below, or a paused clock, lets the
// trailing fill jump to the current value instead of dividing by zero.
void BattleScene::UpdateBossData(float time) {
    const BattleManager& manager = BattleManager::Instance();
    BattleUnitObjectData* boss = manager.mBossData;
    if (!boss) return;
    const float cur = boss->GetCurHp();
    const float max = boss->GetMaxHp();
    // The first fill trails behind and is drawn from the painted value; the second shows the
    // current hp directly. The gap between the two is the hp just lost, and it closes as the
    // painted value moves toward cur.
    SetFill(mImageBossHpValue1, SafeMath::Div(mCurPaintBossHpValue, max));
    SetFill(mImageBossHpValue2, SafeMath::Div(cur, max));
    if (mCurPaintBossHpValue == cur) return;
    const float factor = manager.mTimeScale * manager.mBattleTimeRate;
    if (mChangeHpValueNeedTime <= 0) {
        mCurPaintBossHpValue = cur;
        return;
    }
    // time already contains the speed factor, so dividing by it makes the bar move at the same
    // real pace at every battle speed. With max 1000, a bar time of 2 and a 0.016 frame at speed
    // 2, time is 0.032 and the step is 1000 / 2 * 0.032 / 2 = 8 hp.
    const float step = factor == 0 ? 0 : max / mChangeHpValueNeedTime * time / factor;
    mCurPaintBossHpValue = MoveToward(mCurPaintBossHpValue, cur, std::fabs(step));
}

void BattleScene::AddSuperSkillControll(BattleUnitObjectData* data) {
    // Takes the first button not in use, so buttons are dealt out in list order. When none is
    // left, the unit stays in the battle without a button, and the warning is logged once per
    // scene object rather than for each surplus unit.
    for (const auto& handle : mBattleSuperSkillComponentList)
        if (BattleSuperSkillComponent* button = handle.Get(); button && !button->mIsUse) {
            button->Init(data);
            return;
        }
    if (mLoggedSurplusAce) return;
    mLoggedSurplusAce = true;
    Log::Warning("大招按钮不足，多出的大招单位没有按钮");
}

void BattleScene::UpdateSuperSkill(float time) {
    for (const auto& handle : mBattleSuperSkillComponentList)
        if (BattleSuperSkillComponent* button = handle.Get()) button->BattleUpdate(time);
}

// ---- controls -----------------------------------------------------------------------------------

void BattleScene::OnClick(const std::string& name) {
    Log::Debug("OnClick OnClick OnClick " + name);
    // The strings are the names sent by the scene's buttons and must match them exactly; a name
    // that is not listed is logged above and otherwise ignored.
    if (name == "Exit") {
        if (DialogManager* dialogs = DialogManager::Instance()) {
            engine::Handle<BattleScene> self(this);
            // The dialog can outlive the scene. Closing the information panel needs no scene and
            // is done regardless, while the exit runs only if this scene still exists.
            dialogs->AddPopDialog(kExitQuestion, [self] {
                MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
                if (self) self->ExitToMain();
            });
        }
    } else if (name == "Formation") {
        FormationClick();
    } else if (name == "Fight") {
        FightClick();
    } else if (name == "Speed") {
        SpeedClick();
    } else if (name == "Auto") {
        AutoClick();
    } else if (name == "Skip") {
        SkipClick();
    } else if (name == "Dps") {
        auto parameters = std::make_shared<std::map<std::string, std::any>>();
        (*parameters)["IsDps"] = true;
        BattleManager::Instance().mOutlets.createDialog(Constant::NewListDialog, parameters);
    } else if (name == "Reset") {
        ResetClick();
    } else if (name == "Test") {
        PathTestClick();
    }
}

void BattleScene::ExitToMain() {
    BattleManager::Instance().mOutlets.loadScene(Constant::MainScene, std::nullopt, true, {});
}

// Once the fight runs the line-up cannot change any more.
void BattleScene::FormationClick() {
    if (BattleManager::Instance().GetBattleState() != BattleState::BATTLE_START) return;
    ChangeCameraToFormationPos();
    BattleManager::Instance().mOutlets.createDialog(Constant::ChapterMantisDialog, nullptr);
}

void BattleScene::FightClick() {
    if (!mCurBattleChapterData) return;
    const auto& lineUp = UserModel::Instance().mBattleMantisPostions;
    // The question is asked only when it could change something. With counts 4 and 1, a line-up of
    // 5 starts at once. A shorter one also starts at once if neither an ordinary unit nor a hero
    // can still be added under the restrictions.
    if (static_cast<int>(lineUp.size()) >=
        mCurBattleChapterData->mantisWarCount + mCurBattleChapterData->heroMantisWarCount)
        return StartFight();
    const std::vector<int> limits = LimitList();
    if (GameFunction::GetCanOnBattleNormalMantis(limits, mCurBattleChapterData->mantisWarCount).empty() &&
        GameFunction::GetCanOnBattleHeroMantis(limits, mCurBattleChapterData->heroMantisWarCount).empty())
        return StartFight();
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    engine::Handle<BattleScene> self(this);
    // The first callback starts the fight with the line-up as it is; the second moves the camera
    // and opens the line-up panel instead. Without a dialog manager neither happens and the battle
    // stays in the formation phase.
    dialogs->AddPopDialog(
        kFightQuestion,
        [self] {
            if (self) self->StartFight();
        },
        [self] {
            if (!self) return;
            self->ChangeCameraToFormationPos();
            BattleManager::Instance().mOutlets.createDialog(Constant::ChapterMantisDialog, nullptr);
        });
}

void BattleScene::SpeedClick() {
    if (!GameFunction::IsUnlockBattleAccelerate(true)) return;
    BattleManager& manager = BattleManager::Instance();
    // Toggles between 1 and 2, and any rate other than 1 falls back to 1. The exact comparison
    // holds because the rate set here is exactly 1 or 2. It is stored on the manager, where Update
    // picks it up on the next frame.
    manager.mBattleTimeRate = manager.mBattleTimeRate != 1 ? 1.0f : 2.0f;
    SetShown(mBattleSpeedObject1, manager.mBattleTimeRate == 1);
    SetShown(mBattleSpeedObject2, manager.mBattleTimeRate != 1);
}

void BattleScene::AutoClick() {
    if (!GameFunction::IsUnlockBattleAuto(true)) return;
    BattleManager& manager = BattleManager::Instance();
    manager.mIsAutoFight = !manager.mIsAutoFight;
    SetShown(mBattleAutoOpenObject, manager.mIsAutoFight);
}

void BattleScene::SkipClick() {
    // The tool setting is checked here as well as when the button is shown, so the click does
    // nothing with the tools off, however it is sent. The dialog gets won-result parameters built
    // from the set-up, without the fight being played.
    if (!GameSettings::Instance().GM_TOOL_ENBALE || !mCurBattleChapterData) return;
    BattleManager::Instance().mOutlets.createDialog(Constant::ChapterEndDialog,
                                                    BattleStage::WonResultParameters(*mCurBattleChapterData));
}

// The reloaded scene gets the running set-up again: the set-up, the formation mark and the line-up
// panel all read "battleData".
void BattleScene::ResetClick() {
    if (!mCurBattleChapterData) return;
    BattleManager::SceneParameters parameters{{"battleData", *mCurBattleChapterData}};
    BattleManager::Instance().mOutlets.loadScene(Constant::BattleScene, std::move(parameters), false,
                                                 BattleStage::ResetPreloads());
}

void BattleScene::PathTestClick() {
    BattleStage::LogRoadTest(*BattleManager::Instance().GetMapMsg());
}

// Only the formation phase starts a fight: a second press or a late OK would fire every
// start-of-battle skill again.
void BattleScene::StartFight() {
    BattleManager& manager = BattleManager::Instance();
    if (manager.GetBattleState() != BattleState::BATTLE_START) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kBattleStartSound, true, 1);
    // All buttons are marked free first, so the loop below deals them out from the start of the
    // list.
    for (const auto& handle : mBattleSuperSkillComponentList)
        if (BattleSuperSkillComponent* button = handle.Get()) button->mIsUse = false;
    int aceUnits = 0;
    for (size_t i = 0; i < manager.mBattleObjectList.size(); ++i) {
        BattleBaseObjectData* record = manager.mBattleObjectList[i];
        if (!record->IsActive() || record->BaseType() != BattleBaseObjectType::UNIT ||
            record->CampType() != BattleObjectCampType::PLAYER)
            continue;
        auto* unit = static_cast<BattleUnitObjectData*>(record);
        // Only active player units with an ace skill get a button. The count also includes units
        // for which no button was left, which is why it is capped again before the layout.
        if (!unit->mAceSkill) continue;
        AddSuperSkillControll(unit);
        ++aceUnits;
    }
    // Start-of-battle effects fire while the state is still the formation phase; the state changes
    // at the very end. Drag control is taken away right after, so the line-up can no longer be
    // altered.
    manager.TriggerBattleStartEvent();
    manager.SetAllPlayerControll(false);
    manager.SetAllUnitTypePaint(false);
    // Comes after the start event, so units that event added to the list are switched to fight
    // mode too. The size is read again on each round and entries are taken by index, so growth of
    // the list does no harm here.
    for (size_t i = 0; i < manager.mBattleObjectList.size(); ++i) {
        BattleBaseObjectData* record = manager.mBattleObjectList[i];
        BattleBaseObjectUnit* view =
            record->BaseType() == BattleBaseObjectType::UNIT ? record->GetBattleBaseObjectUnit() : nullptr;
        if (view && view->mBattleUnitConfig)
            SetFighting(view->mBattleUnitConfig->mBattlePositionControllComponent, true);
    }
    // Centres the used buttons around x 0. With three, the positions are minus one spacing, 0 and
    // plus one spacing; with two, they are half a spacing to either side. Buttons beyond the count
    // are not moved.
    const int placed = std::min<int>(aceUnits, static_cast<int>(mBattleSuperSkillComponentList.size()));
    for (int k = 0; k < placed; ++k)
        if (BattleSuperSkillComponent* button = mBattleSuperSkillComponentList[k].Get())
            button->GetGameObject()->GetTransform().localPosition = {
                -(placed - 1) * 0.5f * kSuperSkillSpacing + static_cast<float>(k) * kSuperSkillSpacing, 0, 0};
    SetShown(mPositionRoot, false);
    SetShown(mPrewarObject, false);
    SetShown(mFightNumObject, false);
    SetShown(mBattleSpeedBaseObject, true);
    SetShown(mBattleAutoObject, true);
    // The boss flag and pointer were set in InitEnemyUnit, so the bar appears only when a boss was
    // really spawned.
    if (manager.mIsHaveBoss) ShowBossData();
    SpawnFightStartEffect();
    // Set last, because the guard at the top relies on it: from here on another press finds the
    // state changed and returns, and the formation panel no longer opens.
    manager.SetBattleState(BattleState::COMMON);
}

void BattleScene::SpawnFightStartEffect() {
    std::unique_ptr<BattleBaseObjectUnit> effect = CreateEffectUnit("FightStart", 0, 1);
    // The start effect is optional: if it cannot be made, the fight begins without it.
    if (!effect) return;
    if (BattleBaseObjectData* record = effect->mBaseObjectData) {
        record->SetPos({0, 0, 0});
        record->mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    }
    // Timing is adjusted while this function still owns the effect; after the move below the
    // pointer is empty and the unit belongs to the scene's list.
    BattleStage::TimeFightStart(*effect, BattleManager::Instance().TimeScale());
    AddBattleUnit(std::move(effect));
}

// Runs on the tween clock, so battle speed and pause do not change it.
void BattleScene::StartShake(float shakeTime, float shakeStrength) {
    Log::Debug("StartShake StartShake");
    // A running shake is stopped first, so two tweens never move the same root at once. This
    // happens even when the root is gone and no new shake can start.
    if (mShakeSequence) mShakeSequence->Kill(false);
    engine::GameObject* root = mBattleShakeRootObject.Get();
    if (!root) return;
    engine::Handle<engine::GameObject> handle(root);
    mShakeSequence = engine::Tweens::Shake(root, shakeTime, {shakeStrength, shakeStrength, shakeStrength},
                                           BattleStage::kShakeVibrato, BattleStage::kShakeRandomness, false);
    // A shake can end with the root off centre, so a short move takes it back to the origin. The
    // handle is checked because the root may be destroyed before the tween completes.
    mShakeSequence->OnComplete([handle] {
        if (engine::GameObject* shaken = handle.Get())
            engine::Tweens::LocalMove(shaken, {0, 0, 0}, BattleStage::kShakeReturnTime);
    });
}

void BattleScene::Pause() {
    BattleManager::Instance().Pause();
}

void BattleScene::Resume() {
    BattleManager::Instance().Resume();
}

void BattleScene::StartGuideEvent(const std::string& guideID) {
    Log::Debug("StartGuideEvent guideID === " + guideID);
    if (guideID == "GuideBattleMoveStart") {
        // Gives players still in the guide the automatic line-up that AutoFormationAtStart
        // withheld from them.
        FastFormation();
    } else if (guideID == "GuideWaitBattleMove") {
        SetShown(mGuideMoveLineObject, true);
        // The drag handler reads this flag: the next formation release reports the step as
        // finished and clears it.
        BattleManager::Instance().mIsGuideBattleMove = true;
    } else if (guideID == "FirstBattleGuide") {
        SetShown(mBattleExitObject, false);
    }
}

void BattleScene::EndGuideEvent(const std::string& guideID) {
    Log::Debug("EndGuideEvent guideID === " + guideID);
    // Hides only the guide line. The move flag is cleared by the release of a dragged unit, not
    // here, and other guide ids need no clean-up.
    if (guideID == "GuideFinishBattleMove") SetShown(mGuideMoveLineObject, false);
}
