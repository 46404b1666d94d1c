#include "battle/demo/BattleDemo.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/AttributeType.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/SkillAssetError.h"
#include "battle/units/SkillDataObject.h"
#include "boot/GameScenes.h"
#include "boot/StartScene.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Template.h"
#include "farm/BreedMantisComponent.h"
#include "framework/LoadingComponent.h"
#include "framework/Log.h"
#include "framework/ResourceManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kMantisTemplate = "Common/Battle/Prefab/Mantis.prefab";
// Shown in the middle of the field when the fight begins.
constexpr const char* kFightStartEffect = "FightStart";
constexpr const char* kPrefabFolder = "Common/Battle/Prefab/";
constexpr const char* kGuideRoot = "UI/Guide/GuideRoot.prefab";
constexpr int kColumns = 6;
constexpr int kRows = 4;

void AddCell(engine::GameObject* parent, engine::Vector3 at, engine::Color colour) {
    engine::GameObject* cell = parent->CreateChild("Cell");
    cell->GetTransform().localPosition = at;
    auto* quad = cell->AddComponent<engine::SpriteRenderer>();
    quad->size = {BattleDemo::kCellWidth * 0.9f, BattleDemo::kCellHeight * 0.9f};
    quad->color = colour;
    quad->sortingOrder = -10;
}

// The first species of a career in table order; empty when there is none.
std::string FirstSpeciesOf(MantisCareerType career) {
    for (const auto& [id, species] : StaticDataInterface::MantisType.GetAllData())
        if (static_cast<MantisCareerType>(species.CareerTendency) == career) return id;
    return {};
}

// The event a skill asset fires on; None when the asset is missing or unreadable.
EventTriggerBaseType TriggerOf(const std::string& skill) {
    const std::string key = Vorn::Combat::SkillDataObject::AssetPath(skill);
    const std::optional<std::string> text = engine::AssetCatalogue::Instance().ReadText(key);
    if (!text) return EventTriggerBaseType::None;
    try {
        const auto asset = Vorn::Combat::SkillDataObject::Load(key, *text);
        return asset ? asset->TriggerType : EventTriggerBaseType::None;
    } catch (const Vorn::Combat::SkillAssetError&) {
        return EventTriggerBaseType::None;
    }
}

}  // namespace

void BattleDemo::Build(engine::Scene& scene) {
    GameScenes::BuildKeptManagers(scene);
    engine::GameObject* camera = scene.CreateObject("Main Camera");
    camera->GetTransform().localPosition = {0, 0, -135};
    camera->AddComponent<engine::Camera>()->orthographicSize = kCameraSize;
    engine::GameObject* ground = scene.CreateObject("Ground");
    ground->GetTransform().localPosition = {0, 0, 10};
    auto* grass = ground->AddComponent<engine::SpriteRenderer>();
    grass->size = {kCameraSize * 2, kCameraSize * 2};
    grass->color = {0.36f, 0.55f, 0.3f, 1};
    grass->sortingOrder = -20;
    engine::GameObject* demo = scene.CreateObject("BattleDemo");
    auto* host = demo->AddComponent<BattleDemo>();
    for (auto camp : {BattleObjectCampType::PLAYER, BattleObjectCampType::ENEMY}) {
        const engine::Color colour = camp == BattleObjectCampType::PLAYER
                                         ? engine::Color{0.45f, 0.66f, 0.4f, 1}
                                         : engine::Color{0.6f, 0.55f, 0.36f, 1};
        for (int py = 0; py < kRows; ++py)
            for (int px = 0; px < kColumns; ++px)
                AddCell(ground, host->GetFormationWorldPos(camp, px, py), colour);
    }
    host->mBattleRoot = demo->CreateChild("BattleRoot");
    if (engine::AssetCatalogue::Instance().Contains(kGuideRoot))
        engine::Template::Instantiate(kGuideRoot, nullptr);
}

engine::Vector3 BattleDemo::GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const {
    const float side = camp == BattleObjectCampType::PLAYER ? -1.0f : 1.0f;
    const float x = (static_cast<float>(px) - (kColumns - 1) / 2.0f) * kCellWidth;
    return {x, side * (kFirstRowY + static_cast<float>(py) * kCellHeight), 0};
}

bool BattleDemo::IsPlayerFormationCellOpen(int px, int py) const {
    return px >= 0 && px < kColumns && py >= 0 && py < kRows;
}

const BattleChapterData* BattleDemo::GetCurBattleChapterData() const {
    return mCurBattleChapterData ? &*mCurBattleChapterData : nullptr;
}

void BattleDemo::Start() {
    // The interface root comes up with the loading screen shown; the battle needs no enter button.
    if (LoadingComponent* loading = LoadingComponent::Instance()) loading->Hide();
    if (const std::optional<std::string> tablesError = StartScene::LoadStaticData()) {
        Log::Error(*tablesError);
        return;
    }
    PrepareModel();
    BattleManager& manager = BattleManager::Instance();
    manager.Init();
    manager.mScene = this;
    // The hero casts its ace on its own, as under the player's auto fight.
    manager.OpenAutoFight();
    // The result dialog is the campaign's; the demonstration logs its result instead.
    manager.mOutlets.createDialog = [](const std::string&, const auto&) {};
    mPool = std::make_unique<BattleObjectPool>(mBattleRoot);
    LoadTemplates();
}

int& BattleDemo::DemoLevel() {
    static int level = kDemoLevel;
    return level;
}

std::optional<BattleDemo::LineUp>& BattleDemo::ChosenLineUp() {
    static std::optional<LineUp> lineUp;
    return lineUp;
}

BattleDemo::LineUp BattleDemo::TalentLineUp() {
    constexpr int kAceSkillType = 3;
    LineUp lineUp;
    lineUp.talentLevel = 3;
    for (const auto& [id, talent] : StaticDataInterface::Talent.mDatas) {
        if (talent.SkillConfig.empty() || talent.SkillType == kAceSkillType) continue;
        const bool byHurt = TriggerOf(talent.SkillConfig) == EventTriggerBaseType::OnHurt;
        lineUp.mantises.push_back({byHurt ? MantisCareerType::Guard : MantisCareerType::Shooter, {id}});
    }
    std::vector<std::string> aces;
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas) {
        if (std::find(aces.begin(), aces.end(), hero.SuperSkill) != aces.end()) continue;
        aces.push_back(hero.SuperSkill);
        lineUp.heroes.push_back(id);
    }
    return lineUp;
}

// The chosen line-up's mantises, the first species of their careers in table order, with their talents.
void BattleDemo::AddLineUp(const LineUp& lineUp) {
    UserModel& model = UserModel::Instance();
    for (const LineUpMantis& entry : lineUp.mantises) {
        const size_t before = model.mMyMantisInfos.size();
        ApiHelper::AddMyMantisByReward(FirstSpeciesOf(entry.career), MantisPlace::Breed);
        if (model.mMyMantisInfos.size() == before) continue;
        const int64_t uid = model.mMyMantisInfos.back().first;
        // Only the line-up's talents: a mantis fights with as many as its quality allows.
        std::vector<std::string> own;
        for (const auto& [talent, info] : model.mMyMantisInfos.back().second.talentInfos)
            own.push_back(talent);
        for (const std::string& talent : own) model.RemoveMyMantisTalent(uid, talent);
        for (const std::string& talent : entry.talents)
            model.AddMyMantisTalent(uid, talent, lineUp.talentLevel);
    }
    for (const std::string& hero : lineUp.heroes) model.AddHeroMantis(hero);
}

// A new game with owned mantises of every career (the first species of each in table order), each on
// a cell of the saved line-up, and a hero; or the chosen line-up.
void BattleDemo::PrepareModel() {
    UserModel& model = UserModel::Instance();
    model.Init();
    if (const std::optional<LineUp>& lineUp = ChosenLineUp()) {
        AddLineUp(*lineUp);
    } else {
        AddOwnLineUp();
    }
    int cell = 0;
    for (const auto& [uid, mantis] : model.mMyMantisInfos) {
        model.AddBattleMantisPosition({cell % kColumns, cell / kColumns, uid});
        ++cell;
    }
}

void BattleDemo::AddOwnLineUp() {
    UserModel& model = UserModel::Instance();
    for (const MantisCareerType career :
         {MantisCareerType::Warrior, MantisCareerType::Guard, MantisCareerType::Shooter}) {
        int owned = 0;
        for (const auto& [id, species] : StaticDataInterface::MantisType.GetAllData()) {
            if (owned == kMantisesPerCareer) break;
            if (static_cast<MantisCareerType>(species.CareerTendency) != career) continue;
            ApiHelper::AddMyMantisByReward(id, MantisPlace::Breed);
            ++owned;
        }
    }
    model.AddHeroMantis(kDemoHero);
}

// The unit templates, the sprites their views set and the battle's skill assets go into the resource
// cache first, so the pool's fetches never wait, no frame draws a sprite still on its way and every
// unit finds its skills. Skill assets not shipped yet are left out; the units naming them go without
// (each is warned about when set up).
void BattleDemo::LoadTemplates() {
    mCurBattleChapterData = GameFunction::GenerateBattleData(DemoLevel(), 0);
    if (!mCurBattleChapterData) {
        Log::Error("演示关卡不存在：" + std::to_string(DemoLevel()));
        return;
    }
    if (ChosenLineUp() && ChosenLineUp()->enemyCount > 0) RepeatEnemies(ChosenLineUp()->enemyCount);
    std::vector<std::string> keys;
    for (const auto* side : {&mCurBattleChapterData->myMantisInfos, &mCurBattleChapterData->enemyMantisInfos})
        if (*side)
            for (const BattleMantisInfo& info : **side) keys.push_back(TemplateOf(info));
    for (const std::string& skill : BattleManager::BattlePreloadList())
        if (engine::AssetCatalogue::Instance().Contains(skill)) keys.push_back(skill);
    // Effects are fetched by name from the pool, which takes them from the cache only.
    for (const auto& [key, entry] : engine::AssetCatalogue::Instance().Entries())
        if (key.starts_with(kPrefabFolder) && key.ends_with(".prefab")) keys.push_back(key);
    std::vector<std::string> sprites{BattleBaseObjectUnit::kPlayerHpFill, BattleBaseObjectUnit::kEnemyHpFill};
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (int level = 1; level <= 5; ++level) {
        // Appended in steps: GCC 12 reports a false array-bounds warning on the one-line sum here.
        std::string& sprite = sprites.emplace_back(BattleBaseObjectUnit::kTalentTagSprite);
        sprite += std::to_string(level);
        sprite += ".png";
    }
    auto pending = std::make_shared<size_t>(keys.size() + sprites.size());
    engine::Handle<BattleDemo> self(this);
    auto arrived = [self, pending] {
        if (--*pending == 0 && self) self->SetUpBattle();
    };
    for (const std::string& key : keys)
        ResourceManager::LoadResourceAsync<engine::TextAsset>(
            key, [arrived](std::shared_ptr<engine::TextAsset>) { arrived(); });
    for (const std::string& sprite : sprites)
        ResourceManager::LoadSprite(sprite, [arrived](ResourceManager::SpritePtr) { arrived(); });
}

void BattleDemo::RepeatEnemies(int count) {
    auto& enemies = mCurBattleChapterData->enemyMantisInfos;
    if (!enemies || enemies->empty()) return;
    std::vector<BattleMantisInfo> repeated;
    for (size_t i = 0; repeated.size() < static_cast<size_t>(count); ++i) {
        BattleMantisInfo& enemy = repeated.emplace_back((*enemies)[i % enemies->size()]);
        enemy.px = -1;
        enemy.py = -1;
    }
    *enemies = std::move(repeated);
}

std::string BattleDemo::TemplateOf(const BattleMantisInfo& info) {
    if (info.isHero) {
        if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(info.ID))
            return kPrefabFolder + hero->Mod + ".prefab";
    } else if (info.isBoss) {
        if (const auto* enemy = StaticDataInterface::Enemy.GetEnemy(info.name))
            return kPrefabFolder + enemy->Mod + ".prefab";
    }
    return kMantisTemplate;
}

void BattleDemo::SetUpBattle() {
    if (mIsSetUp || !mCurBattleChapterData) return;
    mIsSetUp = true;
    if (mCurBattleChapterData->myMantisInfos)
        SpawnSide(*mCurBattleChapterData->myMantisInfos, BattleObjectCampType::PLAYER);
    if (mCurBattleChapterData->enemyMantisInfos)
        SpawnSide(*mCurBattleChapterData->enemyMantisInfos, BattleObjectCampType::ENEMY);
    HurtOneOfEachSide();
}

void BattleDemo::SpawnSide(std::vector<BattleMantisInfo>& side, BattleObjectCampType camp) {
    int next = 0;
    for (BattleMantisInfo& info : side) {
        // A fighter without a cell takes the next one, as the scene's placing writes it.
        if (info.px < 0 || info.py < 0) {
            info.px = next % kColumns;
            info.py = next / kColumns;
        }
        next = std::max(next, info.py * kColumns + info.px + 1);
        Spawn(info, camp);
    }
}

BattleUnitObjectData* BattleDemo::Spawn(const BattleMantisInfo& info, BattleObjectCampType camp) {
    BattleManager& manager = BattleManager::Instance();
    BattleUnitObjectData* unit =
        camp == BattleObjectCampType::PLAYER ? manager.CreatePlayerData() : manager.CreateEnemyData();
    unit->mIsBoss = info.isBoss;
    unit->mCurDirection = camp == BattleObjectCampType::PLAYER ? BattleObjectDirectionType::RIGHT
                                                               : BattleObjectDirectionType::LEFT;
    if (!MakeView(unit, TemplateOf(info))) return unit;
    unit->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(info), false);
    if (info.isBoss) manager.mBossData = unit;
    return unit;
}

BattleBaseObjectUnit* BattleDemo::MakeView(BattleUnitObjectData* unit, const std::string& key) {
    ObjectPoolData* entry = mPool->GetObjectByKeyInPool(key);
    if (!entry) return nullptr;
    auto view = std::make_unique<BattleBaseObjectUnit>();
    view->Init(unit, entry->mObject.Get(), 0);
    view->SetObjectPoolData(entry);
    // Battle units are not dragged as farm units.
    if (BattleUnitConfig* config = view->mBattleUnitConfig.Get())
        if (auto* press = dynamic_cast<BreedMantisComponent*>(config->mBreedMantisComponent.Get()))
            press->mCanControll = false;
    return AddBattleUnit(std::move(view));
}

void BattleDemo::HurtOneOfEachSide() {
    for (auto camp : {BattleObjectCampType::PLAYER, BattleObjectCampType::ENEMY}) {
        for (BattleUnitObjectData* unit : BattleManager::Instance().GetAppointCampUnitList(camp)) {
            if (!unit->mBattleBaseObjectUnit) continue;
            unit->mAttributeComponent->SetAbilityByType(AttributeType::Hp,
                                                        unit->Attribute(AttributeType::MaxHp) * 0.6f);
            unit->mBattleBaseObjectUnit->StartHurtAnim();
            unit->mBattleBaseObjectUnit->StartHpBarAppear();
            break;
        }
    }
}

void BattleDemo::AddEnemyUnitByData(BattleUnitObjectData* unit) {
    if (!unit || !unit->mBattleMantisInfo) return;
    if (!MakeView(unit, kPrefabFolder + unit->mUnitMod + ".prefab")) return;
    unit->InitUnitByBattleMantisInfo(unit->mBattleMantisInfo, true);
}

void BattleDemo::SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) {
    if (auto* drag = dynamic_cast<BattlePositionControllComponent*>(dragHandler.Get()))
        drag->mIsFighting = fighting;
}

void BattleDemo::Update() {
    CustomBehaviour::Update();
    BattleManager& manager = BattleManager::Instance();
    const float time = engine::Time::deltaTime * manager.TimeScale();
    UpdateFight(time);
    manager.BattleUpdate(time);
    UpdateBattleUnits(time);
}

void BattleDemo::UpdateFight(float time) {
    if (!mIsSetUp) return;
    BattleManager& manager = BattleManager::Instance();
    if (manager.GetBattleState() == BattleState::BATTLE_START) {
        mLineUpTimer += time;
        if (mLineUpTimer < kLineUpSeconds) return;
        manager.TriggerBattleStartEvent();
        manager.FinishBattleStart();
        BattleEffectSpawn fightStart;
        fightStart.res = kFightStartEffect;
        manager.CreateEffect(fightStart);
        return;
    }
    if (manager.GetBattleState() != BattleState::BATTLE_OVER) {
        ++mFightFrames;
        return;
    }
    if (mIsResultLogged) return;
    mIsResultLogged = true;
    engine::Log::Info(Report().Text());
}

BattleReport BattleDemo::Report() const {
    return BattleReport::Of(BattleManager::Instance(), mFightFrames);
}
