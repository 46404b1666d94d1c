/*
 * Owns the farm's simulation: it creates the mantises, heroes, helpers and intruders, steps them
 * each update and answers their questions about partners, nests, coins, food and positions. Init
 * must run before BattleUpdate does anything, and a short start phase passes before objects move.
 * Records are owned by mOwnedObjects, while mBattleObjectList holds raw pointers to those still
 * taking part, so a record can be unlisted and still be readable. The intrusion, gold and
 * auto-breed timers advance in the same update. The scene handle may be empty, and the code that
 * uses it checks for that.
 */
#include "farm/BreedManager.h"

#include <algorithm>
#include <cmath>

#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "farm/BattleButterflyObjectData.h"
#include "farm/BattleDefenderObjectData.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BattleGolderObjectData.h"
#include "farm/BattleIntruderObjectData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedScene.h"
#include "farm/EatExecution.h"
#include "framework/Log.h"
#include "guide/GuideManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/MyHeroMantisInfo.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "tables/StaticDataInterface.h"

// The heap slot outlives every instance: a registered reset destroys the manager, and the next
// call builds a new one. A reference obtained before a reset must therefore not be kept across it.
BreedManager& BreedManager::Instance() {
    static std::unique_ptr<BreedManager>* slot = [] {
        auto* s = new std::unique_ptr<BreedManager>();
        engine::RegisterReset([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<BreedManager>();
    return **slot;
}

BreedManager::BreedManager() {
    Bind(Slot::Farm, this);
}

// Defined here, where the record type is complete, because deleting through unique_ptr needs the
// full type.
BreedManager::~BreedManager() = default;

BattleSceneHost* BreedManager::GetSceneHost() const {
    return mScene.Get();
}

void BreedManager::Init() {
    // Cleared first and set again last, so BattleUpdate does nothing while the farm is only partly
    // rebuilt.
    mIsInitFinish = false;
    ++mFarmGeneration;
    mIsPause = false;
    mIsNeedResume = false;
    mIsGameOver = false;
    mIsGameFinish = false;
    mIsAutoFight = false;
    mTimeScale = 1;
    mBattleTimeRate = 1;
    mTotalTime = 0;
    mWaitAutoDrawTime = 0;
    mBattleState = BattleState::BATTLE_START;
    // The raw lists are emptied before the owned records are destroyed, so neither is left
    // pointing at freed objects.
    mBattleObjectList.clear();
    ClearCampUnitLists();
    mOwnedObjects.clear();
    mIsFoodMode = false;
    mIsIntrusion = false;
    // The old intruder's record went with the old list.
    mIntruder = nullptr;
    // Keys start again from 1 with each Init, so a key remembered from the previous farm may name
    // a different object in this one.
    uniqueObjectKey = 1;
    uniqueSkillKey = 1;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
    // The seed is set before the first intrusion time is drawn.
    SeedRandom(mFarmSeed);
    mIntrusionTimer = GetNextIntrusionTimer();
    Bind(Slot::Farm, this);
    mIsInitFinish = true;
}

void BreedManager::InitBattleStart() {
    mBattleState = BattleState::BATTLE_START;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
}

// Three steps of at least 0.1 s of farm time each before anything on the farm moves.
void BreedManager::UpdateBattleStart(float time) {
    if (mBattleStartState > 3) return;
    mBattleStartTimer += time;
    // The timer returns to 0 and does not carry the excess over, so one long frame advances a
    // single step: 0.35 s moves the state from 1 to 2, not to 4.
    if (mBattleStartTimer < 0.1f) return;
    mBattleStartTimer = 0;
    // The third step opens the COMMON state, and the state number then becomes 4, which the guard
    // at the top turns away.
    if (mBattleStartState == 3) mBattleState = BattleState::COMMON;
    mBattleStartState += 1;
}

void BreedManager::Pause() {
    // A second Pause must not reach the lines below: the time scale is already 0, and saving it
    // would make Resume restore 0.
    if (mIsPause) {
        mIsNeedResume = false;
        return;
    }
    mIsPause = true;
    mPauseTimeScale = mTimeScale * mBattleTimeRate;
    mTimeScale = 0;
}

void BreedManager::Resume() {
    mIsPause = false;
    mTimeScale = mPauseTimeScale;
}

void BreedManager::OpenAutoFight() {
    mIsAutoFight = true;
    mWaitAutoDrawTime = 0;
    mBattleTimeRate = 1.2f;
}

void BreedManager::CloseAutoFight() {
    mIsAutoFight = false;
    mBattleTimeRate = 1;
}

void BreedManager::GameOver() {
    mIsGameOver = true;
    if (BreedScene* scene = mScene.Get()) scene->Pause();
}

// The data must not be null. Ownership moves into mOwnedObjects and the returned raw pointer stays
// valid until the record is freed, by Init or, for coins and food, by FreeRetiredItems. The key is
// assigned before the record is listed, and DestroyUnitByKey later finds it by that number.
BattleBaseObjectData* BreedManager::AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) {
    BattleBaseObjectData* raw = data.get();
    raw->mUniqueKey = uniqueObjectKey;
    mOwnedObjects.push_back(std::move(data));
    mBattleObjectList.push_back(raw);
    TrackCampUnit(raw);
    uniqueObjectKey += 1;
    return raw;
}

void BreedManager::BattleUpdate(float time) {
    if (!mIsInitFinish) return;
    if (mBattleState == BattleState::BATTLE_START) {
        UpdateBattleStart(time);
        return;
    }
    // Stepping comes before removal, so an object that goes inactive during its own step is
    // unlisted in the same update. Freeing comes last, after the list has dropped its pointers to
    // inactive coins and food.
    StepObjects(time);
    RemoveInactiveObjects();
    BattleHierarchyUpdate(time);
    UpdateIntrusion(time);
    UpdateGoldInterval(time);
    // Clamped to exactly 0, which is the value CanAutoBreed compares with.
    if (mAutoBreedTimer != 0) mAutoBreedTimer = std::max(0.0f, mAutoBreedTimer - time);
    FreeRetiredItems();
}

namespace {

// A coin or food record that left the list and lost its view.
bool IsRetiredItem(const BattleBaseObjectData& object) {
    // All three conditions matter: an active item is still in play, a linked view may still use
    // the record, and anything that is not an effect is kept until the next Init.
    if (object.mIsActive || object.mBattleBaseObjectUnit || object.mBaseType != BattleBaseObjectType::EFFECT)
        return false;
    const auto* effect = dynamic_cast<const BattleEffectObjectData*>(&object);
    const int type = effect ? effect->mEffectType : 0;
    return type == BattleEffectGoldData::kEffectType || type == BattleEffectFoodData::kEffectType;
}

}  // namespace

// A retired item is unlisted; its view clears the link when it goes. The other holders of an
// item are a mantis's eating action, which names its food until it ends, and the snail, which
// names its chosen coin. Most frames retire nothing, and then nobody is asked.
void BreedManager::FreeRetiredItems() {
    const bool any = std::any_of(
        mOwnedObjects.begin(), mOwnedObjects.end(),
        [](const std::unique_ptr<BattleBaseObjectData>& object) { return IsRetiredItem(*object); });
    if (!any) return;
    // Holds the records that must survive this pass. Null entries, from a snail without a chosen
    // coin for example, match no owned record and do no harm.
    std::vector<const BattleBaseObjectData*> named;
    ForEachFarmMantis([&named](BattleMantisObjectData& mantis) {
        if (auto* eating = dynamic_cast<EatExecution*>(mantis.mCurAction.get()))
            named.push_back(eating->mTargetBattleEffectFoodData);
    });
    // Snails are searched for in the whole list because their camp is NONE, which
    // ForEachFarmMantis passes over.
    for (BattleBaseObjectData* object : mBattleObjectList)
        if (auto* snail = dynamic_cast<BattleGolderObjectData*>(object))
            named.push_back(snail->mTarBattleEffectGoldData);
    // A retired record that is still named stays owned and is tested again on later updates, until
    // its holder lets go of it.
    std::erase_if(mOwnedObjects, [&named](const std::unique_ptr<BattleBaseObjectData>& object) {
        return IsRetiredItem(*object) && std::find(named.begin(), named.end(), object.get()) == named.end();
    });
}

// By index to the current end: objects appended during the pass are stepped in it.
void BreedManager::StepObjects(float time) {
    // An index is used because an append may reallocate the vector, which would invalidate
    // iterators. Objects whose initialisation is not finished are passed over.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i)
        if (mBattleObjectList[i]->mIsInitFinish) mBattleObjectList[i]->BattleUpdate(time);
}

// Inactive hero mantises (mIsPlayer) stay listed: they are inactive while the camera is away from
// the hero area.
void BreedManager::RemoveInactiveObjects() {
    // The base type is tested before the static_cast, which is valid only for units. Inactive
    // objects of other kinds are dropped without looking further.
    const auto removed = [](BattleBaseObjectData* object) {
        if (object->mIsActive) return false;
        if (object->mBaseType != BattleBaseObjectType::UNIT) return true;
        return !static_cast<BattleUnitObjectData*>(object)->mIsPlayer;
    };
    std::erase_if(mBattleObjectList, removed);
    // The same predicate is applied to the camp lists, so they keep no object that the main list
    // has dropped.
    CompactCampUnitLists(removed);
}

void BreedManager::BattleHierarchyUpdate(float /*time*/) {
    UpdateDepthOrder();
}

// Second half of the gate that CreateGold closes: the timer runs only while creation is blocked,
// and reopens it on reaching 0 or below.
void BreedManager::UpdateGoldInterval(float time) {
    if (mIsCanCreateGold) return;
    mCreateGoldTimer -= time;
    if (mCreateGoldTimer > 0) return;
    mIsCanCreateGold = true;
    mCreateGoldTimer = 0;
}

namespace {

// A farm mantis is a unit of the PLAYER camp that also has the mantis type. Activity is not
// tested, so inactive heroes that remain listed are returned too.
BattleMantisObjectData* AsFarmMantis(BattleBaseObjectData* object) {
    if (object->mBaseType != BattleBaseObjectType::UNIT || object->mCampType != BattleObjectCampType::PLAYER)
        return nullptr;
    return dynamic_cast<BattleMantisObjectData*>(object);
}

// An effect record of the farm's kind (4 coin, 5 food), or none.
template <typename Effect>
Effect* AsEffect(BattleBaseObjectData* object, int type) {
    // Both the class and the stored effect type must match; a record of the right class with
    // another type number gives null.
    if (object->mBaseType != BattleBaseObjectType::EFFECT) return nullptr;
    auto* effect = dynamic_cast<Effect*>(object);
    return effect && effect->mEffectType == type ? effect : nullptr;
}

bool IsOtherMantis(const BattleMantisObjectData& candidate, const BattleMantisObjectData* self) {
    // Identity is compared by uid, not by address, and a null self excludes nobody.
    return !self || candidate.MantisUid() != self->MantisUid();
}

}  // namespace

// A strength the user has no entry for is looked up at level 0, and a missing table row gives the
// value 0.
float BreedManager::GetStrengthValue(StrengthType type) {
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto found = levels.find(type);
    const Static_StrengthenLevel_t* row =
        StaticDataInterface::StrengthenLevel.GetStrength(type, found == levels.end() ? 0 : found->second);
    return row ? row->ATRValue : 0;
}

namespace {

engine::Vector3 MarkerPos(const engine::Handle<engine::GameObject>& marker) {
    // A missing marker counts as the origin, so an area with an unset boundary uses 0 for that
    // edge.
    return marker ? marker->GetWorldPosition() : engine::Vector3{};
}

}  // namespace

// Farm mantises and heroes: the player's units.
template <typename Fn>
void BreedManager::ForEachFarmMantis(Fn&& fn) const {
    // Walked by index so that a callback may append to the list; a mantis added that way is
    // visited in the same pass.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i)
        if (BattleMantisObjectData* mantis = AsFarmMantis(mBattleObjectList[i])) fn(*mantis);
}

BattleMantisObjectData* BreedManager::CreateMantisData(MyMantisInfo& info) {
    auto mantis = std::make_unique<BattleMantisObjectData>();
    mantis->mUnitId = "gou" + std::to_string(RandomRange(1, 3));
    mantis->Init();
    mantis->InitMantisInfo(&info);
    // UNIT and PLAYER are what AsFarmMantis tests for. Without both, the mantis would be missed by
    // the partner, nest and uid searches.
    mantis->mBaseType = BattleBaseObjectType::UNIT;
    mantis->mCampType = BattleObjectCampType::PLAYER;
    // The starting area follows the stored place: a random point in the tree hole or the saunter
    // area, and the origin for other places.
    if (info.place == MantisPlace::TreeHole)
        mantis->SetPos(RandomTreeHolePos());
    else if (info.place == MantisPlace::Breed)
        mantis->SetPos(RandomSaunterPos());
    else
        mantis->SetPos({0, 0, 0});
    return AddObject(std::move(mantis));
}

BattleMantisObjectData* BreedManager::CreateMantisHeroData(MyHeroMantisInfo& info) {
    auto hero = std::make_unique<BattleMantisObjectData>();
    hero->mUnitId = "gou" + std::to_string(RandomRange(1, 3));
    hero->Init();
    hero->InitMyHeroMantisInfo(&info);
    // mIsHero keeps heroes out of the partner searches and the uid updates, while mIsPlayer makes
    // RemoveInactiveObjects keep them listed when inactive.
    hero->mIsHero = true;
    hero->mIsPlayer = true;
    hero->mBaseType = BattleBaseObjectType::UNIT;
    hero->mCampType = BattleObjectCampType::PLAYER;
    hero->SetPos(RandomTreeHolePos());
    return AddObject(std::move(hero));
}

// The chapter's IntruderLevel row names the multiple by its number written as text.
float BreedManager::IntruderMaxHp(const std::string& key) {
    const Static_Intruder_t* intruder = StaticDataInterface::Intruder.GetIntruder(key);
    const Static_Chapter_t* chapter =
        StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
    const Static_IntruderLevel_t* level =
        chapter ? StaticDataInterface::IntruderLevel.GetIntruderLevel(std::to_string(chapter->IntruderLevel))
                : nullptr;
    if (!level) Log::Warning("入侵者等级不存在:关卡=" + std::to_string(UserModel::Instance().mChapterID));
    // For example, an intruder with 200 HP and a level multiple of 1.5 gets 300. If the intruder,
    // the chapter or its level row is missing, the result is 0.
    return intruder && level ? level->HPMultiple * static_cast<float>(intruder->HP) : 0;
}

BattleIntruderObjectData* BreedManager::CreateBossData(const std::string& key) {
    // Checked before anything is built, so an unknown key adds no record and callers must expect
    // null.
    if (!StaticDataInterface::Intruder.GetIntruder(key)) {
        Log::Warning("入侵者不存在:" + key);
        return nullptr;
    }
    auto intruder = std::make_unique<BattleIntruderObjectData>();
    intruder->mUnitId = key;
    intruder->Init();
    intruder->mBattleUnitType = BattleUnitType::INTRUDER;
    intruder->mBaseType = BattleBaseObjectType::UNIT;
    // The ENEMY camp keeps the intruder out of the mantis count and of every pass made by
    // ForEachFarmMantis.
    intruder->mCampType = BattleObjectCampType::ENEMY;
    intruder->SetPos(RandomSaunterPos());
    const float hp = IntruderMaxHp(key);
    // Maximum and current health get the same value, so the intruder starts at full health.
    intruder->SetAttribute(AttributeType::MaxHp, hp);
    intruder->SetAttribute(AttributeType::Hp, hp);
    return AddObject(std::move(intruder));
}

// The snail, the defender and the butterfly: camp NONE; the butterfly starts at its post.
template <typename Helper>
Helper* BreedManager::CreateHelperData() {
    auto helper = std::make_unique<Helper>();
    helper->mUnitId = "gou" + std::to_string(RandomRange(1, 3));
    helper->Init();
    helper->mBaseType = BattleBaseObjectType::UNIT;
    // Camp NONE keeps helpers out of GetMantisNum, so they do not change the gold interval. The
    // callers set the position after the helper has been added.
    helper->mCampType = BattleObjectCampType::NONE;
    return AddObject(std::move(helper));
}

BattleGolderObjectData* BreedManager::CreateGolderData() {
    BattleGolderObjectData* snail = CreateHelperData<BattleGolderObjectData>();
    snail->SetPos(RandomSaunterPos());
    return snail;
}

BattleDefenderObjectData* BreedManager::CreateDefenderData() {
    BattleDefenderObjectData* defender = CreateHelperData<BattleDefenderObjectData>();
    defender->SetPos(RandomSaunterPos());
    return defender;
}

BattleButterflyObjectData* BreedManager::CreateButterflyData() {
    BattleButterflyObjectData* butterfly = CreateHelperData<BattleButterflyObjectData>();
    // Without a scene there is no post to read, and the butterfly keeps the position it had after
    // Init.
    if (BreedScene* scene = mScene.Get()) butterfly->SetPosWithOutZ(MarkerPos(scene->mButterflyWaitObject));
    return butterfly;
}

// ---- the intrusion cycle ---------------------------------------------------------------------------

float BreedManager::GetNextIntrusionTimer() {
    const std::vector<float> bounds = StaticDataInterface::Configs.GetFloatArrayDataById("IntruderTime");
    // With fewer than two bounds the result is 0, which UpdateIntrusion reads as a time that has
    // already run out.
    if (bounds.size() < 2) return 0;
    return RandomRange(bounds[0], bounds[1]);
}

void BreedManager::UpdateIntrusion(float time) {
    // While an intrusion runs the timer stands still; the intrusion ends when the intruder is
    // missing or inactive. Its record can still be read after it leaves the list, because
    // FreeRetiredItems frees only coins and food.
    if (mIsIntrusion) {
        if (!mIntruder || !mIntruder->mIsActive) FinishIntrusion();
        return;
    }
    // While intrusions are locked the function returns before the countdown, so the remaining time
    // is kept until they unlock.
    if (!GameFunction::IsUnlockIntrude(false)) return;
    if (mIntrusionTimer == 0) {
        StartIntrusion();
        return;
    }
    // Clamping makes the exact test against 0 above reachable: with 0.02 left and a step of 0.05
    // the timer becomes 0, and the following update starts the intrusion.
    mIntrusionTimer = std::max(0.0f, mIntrusionTimer - time);
}

namespace {

void ShowWarning(BreedScene* scene, bool shown) {
    // Accepts a missing scene or warning object, so the intrusion cycle can run without either.
    if (scene && scene->mWarningObject) scene->mWarningObject->SetActive(shown);
}

}  // namespace

// With no intruder unlocked for the chapter there is nobody to send: the intrusion is skipped and
// a new time drawn.
void BreedManager::StartIntrusion() {
    BreedScene* scene = mScene.Get();
    if (StaticDataInterface::Chapter.GetUnlockIntruder(UserModel::Instance().mChapterID).empty()) {
        Log::Warning("本关没有解锁的入侵者，跳过入侵:关卡=" +
                     std::to_string(UserModel::Instance().mChapterID));
        // Without a new time the timer would stay at 0, and the attempt and its warning would
        // repeat on every update.
        mIntrusionTimer = GetNextIntrusionTimer();
        return;
    }
    ENGINE_LOG_INFO("StartIntrusion");
    if (scene) scene->AddBossUnit();
    mIsIntrusion = true;
    ShowWarning(scene, true);
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(GuideCommand::Intruder);
}

void BreedManager::FinishIntrusion() {
    // Clearing the flag lets UpdateIntrusion count again, from the new time drawn below.
    mIsIntrusion = false;
    GameFunction::ExecTaskEvent(TaskType::DefeatOnce, 1, -1);
    ShowWarning(mScene.Get(), false);
    mIntrusionTimer = GetNextIntrusionTimer();
}

void BreedManager::RemoveMantisByUid(int64_t uid) {
    ForEachFarmMantis([uid](BattleMantisObjectData& mantis) {
        // Heroes are passed over even when their uid matches. The pass does not stop at the first
        // hit, so every listed match leaves.
        if (!mantis.mIsHero && mantis.MantisUid() == uid) mantis.LeaveFarm();
    });
}

void BreedManager::UpdateMantisByUid(int64_t uid) {
    ForEachFarmMantis([uid](BattleMantisObjectData& mantis) {
        // Refreshes matching mantises in place; they stay listed and keep their record.
        if (!mantis.mIsHero && mantis.MantisUid() == uid) mantis.InitMantisAttachment();
    });
}

// Nothing is erased from the list here. A mantis goes through LeaveFarm, while another object is
// marked inactive for RemoveInactiveObjects to unlist and its view, if it has one, is flagged for
// destruction.
void BreedManager::DestroyUnitByKey(int key) {
    for (size_t i = 0; i < mBattleObjectList.size(); ++i) {
        BattleBaseObjectData* object = mBattleObjectList[i];
        if (object->mUniqueKey != key) continue;
        if (BattleMantisObjectData* mantis = AsFarmMantis(object)) {
            mantis->LeaveFarm();
            continue;
        }
        object->mIsActive = false;
        if (object->mBattleBaseObjectUnit) object->mBattleBaseObjectUnit->mNeedDestroy = true;
    }
}

// Counts heroes as well as farm mantises, including inactive heroes that are still listed. The
// result feeds the gold interval.
int BreedManager::GetMantisNum() const {
    int count = 0;
    for (const BattleBaseObjectData* object : mBattleObjectList)
        if (object->mBaseType == BattleBaseObjectType::UNIT &&
            object->mCampType == BattleObjectCampType::PLAYER)
            ++count;
    return count;
}

int BreedManager::GetGoldUnitNum() const {
    int count = 0;
    // Counts active coins in any box state, whereas GetNearestGold accepts only those in state 2.
    for (BattleBaseObjectData* object : mBattleObjectList)
        if (object->mIsActive && AsEffect<BattleEffectGoldData>(object, BattleEffectGoldData::kEffectType))
            ++count;
    return count;
}

BattleEffectGoldData* BreedManager::GetNearestGold(const BattleBaseObjectData* /*data*/) const {
    // The first match in list order is returned; distance is not measured and the argument is not
    // used.
    for (BattleBaseObjectData* object : mBattleObjectList) {
        auto* gold = AsEffect<BattleEffectGoldData>(object, BattleEffectGoldData::kEffectType);
        if (gold && gold->mIsActive && gold->mBoxState == 2) return gold;
    }
    return nullptr;
}

BattleEffectFoodData* BreedManager::GetNearestFood(const BattleMantisObjectData* /*data*/) const {
    // Takes the first food in box state 2 in list order, or null when there is none.
    for (BattleBaseObjectData* object : mBattleObjectList) {
        auto* food = AsEffect<BattleEffectFoodData>(object, BattleEffectFoodData::kEffectType);
        if (food && food->mBoxState == 2) return food;
    }
    return nullptr;
}

// A mother walking to her nest (action Breed) is never taken: her breeding would never run.
BattleMantisObjectData* BreedManager::GetWillLoveMantis(const BattleMantisObjectData* mData) const {
    // Distance is measured on x and y only and must be strictly below the reach: a gap of (1.2,
    // 0.9) has length 1.5, which is too far at 1 but close enough at 2. mData must not be null,
    // since its position is read.
    const float reach = mIsGuideMoveTogether ? 2.0f : 1.0f;
    BattleMantisObjectData* found = nullptr;
    ForEachFarmMantis([&](BattleMantisObjectData& candidate) {
        // ForEachFarmMantis cannot be stopped early, so once a partner is found the remaining
        // calls return here and the first match stands.
        if (found || candidate.mIsHero || !IsOtherMantis(candidate, mData)) return;
        if (candidate.mCurMantisActionType == MantisActionType::Breed) return;
        const engine::Vector2 gap{candidate.mPos.x - mData->mPos.x, candidate.mPos.y - mData->mPos.y};
        if (gap.Length() < reach && candidate.CanLove()) found = &candidate;
    });
    return found;
}

BattleMantisObjectData* BreedManager::GetRandomMantisExceptSelect(const BattleMantisObjectData* mData) {
    std::vector<BattleMantisObjectData*> idle;
    ForEachFarmMantis([&](BattleMantisObjectData& candidate) {
        // A candidate must have finished its breeding cooldown and have no action in progress.
        if (candidate.mIsHero || candidate.mBreedCoolDownTimer != 0 || !candidate.IsNotHaveAction()) return;
        if (IsOtherMantis(candidate, mData)) idle.push_back(&candidate);
    });
    if (idle.empty()) return nullptr;
    // The list size is passed as the upper bound, so this relies on the integer draw excluding it.
    return idle[static_cast<size_t>(RandomRange(0, static_cast<int32_t>(idle.size())))];
}

// One of the three best by final aptitude, answered only when it is idle.
BattleMantisObjectData* BreedManager::GetBestMantisExceptSelect(const BattleMantisObjectData* mData) {
    std::vector<BattleMantisObjectData*> ready;
    ForEachFarmMantis([&](BattleMantisObjectData& candidate) {
        // The info pointer is checked here because the sort below dereferences it for every
        // candidate. Busy mantises are let in at this stage and can take one of the top places.
        if (candidate.mIsHero || candidate.mBreedCoolDownTimer != 0 || !candidate.mMyMantisInfo) return;
        if (IsOtherMantis(candidate, mData)) ready.push_back(&candidate);
    });
    if (ready.empty()) return nullptr;
    std::sort(ready.begin(), ready.end(), [](BattleMantisObjectData* a, BattleMantisObjectData* b) {
        return a->mMyMantisInfo->GetRealData().finialZiZhi > b->mMyMantisInfo->GetRealData().finialZiZhi;
    });
    // With five candidates the draw is among the best three, with two it is between both. A busy
    // pick gives null and no second draw is made.
    const int32_t top = std::min<int32_t>(3, static_cast<int32_t>(ready.size()));
    BattleMantisObjectData* drawn = ready[static_cast<size_t>(RandomRange(0, top))];
    return drawn->IsNotHaveAction() ? drawn : nullptr;
}

// The slots reserved by mantises walking to breed are gathered in one pass over the farm.
int BreedManager::GetFreeEggSlotIndex() const {
    const auto& eggs = UserModel::Instance().mMantisEggInfos;
    const int slots = GetCurNestNum();
    // The count is raised to at least 0 first, because a negative number converted to size_t would
    // ask for an enormous vector.
    std::vector<bool> reserved(static_cast<size_t>(std::max(slots, 0)), false);
    ForEachFarmMantis([&reserved](BattleMantisObjectData& mantis) {
        const int index = mantis.mCurBreedIndexId;
        // The index is checked against both ends before it is used, so a mother with no nest, or
        // one beyond the current count, reserves nothing.
        if (mantis.mCurMantisActionType == MantisActionType::Breed && index >= 0 &&
            static_cast<size_t>(index) < reserved.size())
            reserved[static_cast<size_t>(index)] = true;
    });
    for (int slot = 0; slot < slots; ++slot) {
        // The lowest free slot wins: with four slots, an egg in 0 and a mother walking to 1, the
        // answer is 2.
        if (eggs.contains(slot) || reserved[static_cast<size_t>(slot)]) continue;
        // When a scene exists the slot must also have a nest in it; without a scene this test is
        // skipped.
        if (mScene && !mScene->GetNest(slot)) continue;
        return slot;
    }
    return -1;
}

// Applies the same reservation rule as GetFreeEggSlotIndex to a single slot; stored eggs are not
// considered.
bool BreedManager::IsHaveMantisUse(int index) const {
    bool used = false;
    ForEachFarmMantis([&](BattleMantisObjectData& mantis) {
        used = used ||
               (mantis.mCurMantisActionType == MantisActionType::Breed && mantis.mCurBreedIndexId == index);
    });
    return used;
}

int BreedManager::GetCurNestNum() const {
    return GameFunction::GetEggSlotCount();
}

int BreedManager::GetEggIndex() const {
    const auto& eggs = UserModel::Instance().mMantisEggInfos;
    // Searches downward, so the highest occupied slot is returned: eggs in 0 and 2 give 2, and no
    // eggs give -1.
    for (int slot = GetCurNestNum() - 1; slot >= 0; --slot)
        if (eggs.contains(slot)) return slot;
    return -1;
}

int64_t BreedManager::GetCurGoldNum(const std::string& mantisID) const {
    // At least 1 is returned, even when the lookup gives 0 or less.
    return std::max<int64_t>(1, GameFunction::GetMantisGoldFall(mantisID));
}

float BreedManager::GetCurGoldInterval() const {
    const StaticConfig& config = StaticDataInterface::Configs;
    // With a count of 6 and a ratio of 1.5, one mantis gives 60 / 6 = 10 s, and three give 60 / (6
    // * 2.25), about 4.4 s. A ratio above 1 therefore makes coins more frequent as the farm fills.
    return 60 /
           (config.GetFloatDataById("BreedSceneGoldCount") *
            std::pow(config.GetFloatDataById("BreedSceneGoldRatio"), static_cast<float>(GetMantisNum() - 1)));
}

float BreedManager::GetWoNiuPower() const {
    return GetStrengthValue(StrengthType::Snail);
}

float BreedManager::GetDriveAwayEnemyPower() const {
    return GetStrengthValue(StrengthType::DriveAwayEnemyPower);
}

float BreedManager::GetUnicornBeetleAttack() const {
    return GetStrengthValue(StrengthType::UnicornBeetle);
}

bool BreedManager::IsFinishBreedGoldGuide() const {
    const auto& finished = UserModel::Instance().mFinishedGuideGroupList;
    // The guide counts as finished once group 102 is in the user's finished list.
    return std::find(finished.begin(), finished.end(), 102) != finished.end();
}

bool BreedManager::IsCrazyStatus() const {
    return UserModel::Instance().mBreedHelperTime > 0;
}

bool BreedManager::CanAutoBreed() const {
    ENGINE_LOG_INFO("CanAutoBreed mAutoBreedTimer === " + std::to_string(mAutoBreedTimer));
    // Equality with 0 is enough because BattleUpdate clamps the timer there. The timer does not
    // run during the start phase.
    return mAutoBreedTimer == 0;
}

engine::Vector3 BreedManager::RandomAreaPos(const Marker& left, const Marker& right, const Marker& down,
                                            const Marker& up) {
    // Left and right supply only x, down and up only y, so a marker's other coordinate has no
    // effect on the area.
    return {RandomRange(MarkerPos(left).x, MarkerPos(right).x),
            RandomRange(MarkerPos(down).y, MarkerPos(up).y), 0};
}

engine::Vector3 BreedManager::RandomSaunterPos() {
    BreedScene* scene = mScene.Get();
    // Without a scene there are no boundaries to draw between, and the origin is returned.
    if (!scene) return {};
    return RandomAreaPos(scene->mSaunterLeftBoundaryObject, scene->mSaunterRightBoundaryObject,
                         scene->mSaunterDownBoundaryObject, scene->mSaunterUpBoundaryObject);
}

engine::Vector3 BreedManager::RandomTreeHolePos() {
    BreedScene* scene = mScene.Get();
    if (!scene) return {};
    return RandomAreaPos(scene->mTreeHoleLeftBoundaryObject, scene->mTreeHoleRightBoundaryObject,
                         scene->mTreeHoleDownBoundaryObject, scene->mTreeHoleUpBoundaryObject);
}

engine::Vector3 BreedManager::RandomFlyPos() {
    BreedScene* scene = mScene.Get();
    if (!scene) return {};
    return RandomAreaPos(scene->mFlyLeftBoundaryObject, scene->mFlyRightBoundaryObject,
                         scene->mFlyDownBoundaryObject, scene->mFlyUpBoundaryObject);
}

bool BreedManager::IsInSaunterArea(engine::Vector3 pos) const {
    const BreedScene* scene = mScene.Get();
    // With no scene every position counts as inside. Otherwise the edges belong to the area, and
    // the markers are the same ones RandomSaunterPos draws between.
    if (!scene) return true;
    return pos.x >= MarkerPos(scene->mSaunterLeftBoundaryObject).x &&
           pos.x <= MarkerPos(scene->mSaunterRightBoundaryObject).x &&
           pos.y <= MarkerPos(scene->mSaunterUpBoundaryObject).y &&
           pos.y >= MarkerPos(scene->mSaunterDownBoundaryObject).y;
}

bool BreedManager::IsInTreeHoleArea(engine::Vector3 pos) const {
    const BreedScene* scene = mScene.Get();
    // Follows the same rule as IsInSaunterArea, with the tree hole's markers: edges included, and
    // everything inside when there is no scene.
    if (!scene) return true;
    return pos.x >= MarkerPos(scene->mTreeHoleLeftBoundaryObject).x &&
           pos.x <= MarkerPos(scene->mTreeHoleRightBoundaryObject).x &&
           pos.y <= MarkerPos(scene->mTreeHoleUpBoundaryObject).y &&
           pos.y >= MarkerPos(scene->mTreeHoleDownBoundaryObject).y;
}

void BreedManager::CreateEgg(BattleMantisObjectData* father, BattleMantisObjectData* mother, int slotIndex) {
    // A missing parent is sent as uid -1, so either pointer may be null.
    ApiHelper::GenerateEgg(father ? father->MantisUid() : -1, mother ? mother->MantisUid() : -1, slotIndex);
}

void BreedManager::CreateGold() {
    // Adds no coin itself: it closes the gate and starts the wait that UpdateGoldInterval counts
    // down. The interval is fixed from the mantis count at this moment, so later arrivals affect
    // only the next one.
    mIsCanCreateGold = false;
    mCreateGoldTimer = GetCurGoldInterval();
}

void BreedManager::StartFoodMode() {
    // The flag changes even without a scene; only the trough's animation depends on one.
    mIsFoodMode = true;
    if (BreedScene* scene = mScene.Get()) scene->PlayTrough("daiji2");
}

void BreedManager::StopFoodMode() {
    mIsFoodMode = false;
    if (BreedScene* scene = mScene.Get()) scene->PlayTrough("daiji");
}
