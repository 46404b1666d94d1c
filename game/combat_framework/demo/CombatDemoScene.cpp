/*
 * Registers and assembles the combat demonstration scene entirely in code. Register must run
 * before the scene is loaded, since it makes the AI component known by name and hands Build to the
 * world. Build then creates the managers, camera and backdrop, and a battle root carrying the
 * context, the battle info and the driver. The helpers above it make the sprites, walls, labels
 * and buttons; the interface is tied to the driver both ways, through label handles it writes to
 * and buttons that call it.
 */
#include "combat_framework/demo/CombatDemoScene.h"

#include <string>

#include "combat_framework/BattleContext.h"
#include "combat_framework/CombatFrameworkRegistration.h"
#include "combat_framework/TypeRegistry.h"
#include "combat_framework/demo/CombatDemoAIComponent.h"
#include "combat_framework/demo/CombatDemoBattleInfo.h"
#include "combat_framework/demo/CombatDemoDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/ResourceManager.h"
#include "guide/GuideComponents.h"

namespace {

using Vorn::Combat::CombatDemoDriver;

constexpr const char* kArt = "SpriteAtlas/combat_demo/";

std::string Art(const char* name) {
    return std::string(kArt) + name + ".svg";
}

// With a null parent the quad becomes a top-level scene object; otherwise it is a child and the
// position is relative to the parent. A higher order draws in front.
engine::SpriteRenderer* Quad(engine::GameObject* parent, engine::Scene& scene, const char* name,
                             engine::Vector3 at, engine::Vector2 size, int order) {
    engine::GameObject* object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    object->GetTransform().localPosition = at;
    auto* quad = object->AddComponent<engine::SpriteRenderer>();
    quad->size = size;
    quad->sortingOrder = order;
    return quad;
}

engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Vector2 position,
                        engine::Vector2 size) {
    engine::GameObject* object = engine::CreateUiObject(parent, name);
    auto* rect = engine::RectTransform::Of(object);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

// The label ignores raycasts, so one laid over a button leaves the press to the button beneath.
engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 position,
                    const std::string& text, float fontSize) {
    auto* label = Box(parent, name, position, {480, 70})->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlign::MiddleCenter;
    label->outline = true;
    label->raycastTarget = false;
    return label;
}

// The buttons share one row at y -760 and differ in x, caption and the driver method they call.
void AddButton(engine::GameObject* canvas, const char* name, const char* text, float x,
               void (CombatDemoDriver::*press)(), engine::Handle<CombatDemoDriver> driver) {
    engine::GameObject* object = Box(canvas, name, {x, -760}, {220, 88});
    object->AddComponent<engine::Image>()->sprite = Art("button");
    // The listener captures a handle instead of a raw pointer and tests it on each press, so a
    // press after the driver is gone does nothing.
    object->AddComponent<engine::Button>()->onClick.AddListener([driver, press] {
        if (driver) (driver.Get()->*press)();
    });
    Label(object, "Text", {0, 0}, text, 36);
}

// The collision box is taller than the picture: both are centred at y 1.5, but the sprite spans
// -0.1 to 3.1 while the box spans -1.5 to 4.5. Changing one size does not change the other.
void AddWall(engine::GameObject* root, engine::Scene& scene, const char* name, float x) {
    engine::SpriteRenderer* wall = Quad(root, scene, name, {x, 1.5f, 0}, {0.3f, 3.2f}, 3);
    wall->color = {0.42f, 0.33f, 0.22f, 1};
    wall->GetGameObject()->SetTag("Wall");
    wall->GetGameObject()->AddComponent<engine::BoxShape2D>()->size = {0.3f, 6};
}

// The round and status labels start empty and are stored on the driver, which fills them during
// play; the two team captions are fixed, so no reference to them is kept.
void BuildInterface(engine::Scene& scene, CombatDemoDriver* driver) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Label(canvas, "SelfTeam", {-330, 420}, "我方", 44)->color = {0.55f, 0.95f, 0.5f, 1};
    Label(canvas, "EnemyTeam", {330, 420}, "敌方", 44)->color = {1, 0.55f, 0.5f, 1};
    driver->mRoundLabel = Label(canvas, "Round", {0, 560}, "", 52);
    driver->mStatusLabel = Label(canvas, "Status", {0, 480}, "", 40);
    const engine::Handle<CombatDemoDriver> handle(driver);
    AddButton(canvas, "Pause", "暂停", -260, &CombatDemoDriver::Pause, handle);
    AddButton(canvas, "Resume", "继续", 0, &CombatDemoDriver::Resume, handle);
    AddButton(canvas, "Reset", "重置", 260, &CombatDemoDriver::Reset, handle);
    // As in every demonstration scene, which skips the start sequence.
    GuideComponents::InstantiateRoot(canvas);
}

}  // namespace

// The framework's own registration comes first, then the demo's AI. The name given here must stay
// identical to the one Build writes into mAIComponentType, because the type is looked up by that
// string.
void CombatDemoScene::Register() {
    CombatFrameworkRegistration::Register();
    Vorn::Combat::TypeRegistry<Vorn::Combat::Component>::Register<Vorn::Combat::CombatDemoAIComponent>(
        "CombatDemoAIComponent");
    engine::World::Instance().RegisterScene(kSceneName, Build);
}

void CombatDemoScene::Build(engine::Scene& scene) {
    scene.CreateObject("ResourceManager")->AddComponent<ResourceManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject* camera = scene.CreateObject("Main Camera");
    camera->GetTransform().localPosition = {0, 1, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = kCameraSize;
    // The sky is 12 by 22 units, centred on the camera's x and y. Its order of -30 puts it behind
    // the arena at -20 and the walls at 3.
    Quad(nullptr, scene, "Sky", {0, 1, 20}, {kCameraSize * 1.2f, kCameraSize * 2.2f}, -30)->color = {
        0.16f, 0.22f, 0.27f, 1};
    Quad(nullptr, scene, "Arena", {0, 0.48f, 15}, {11.4f, 5.6f}, -20)->sprite = Art("arena");

    engine::GameObject* root = scene.CreateObject("BattleRoot");
    auto* context = root->AddComponent<Vorn::Combat::BattleContext>();
    context->mTimeScale = 1;
    context->mAIComponentType = "CombatDemoAIComponent";
    auto* info = root->AddComponent<Vorn::Combat::CombatDemoBattleInfo>();
    info->mShowPrefab = "Common/Combat/Prefab/RangePreview.prefab";
    info->mIsShowDamageRange = true;
    info->mIsShowSkillName = true;
    info->mDefaultShowTime = 0.4f;
    // The walls mirror each other at x -5.4 and 5.4. Being 0.3 thick, they leave 10.5 units
    // between their inner faces, from -5.25 to 5.25, and stay within the 11.4-wide arena picture.
    AddWall(root, scene, "WallLeft", -CombatDemoDriver::kWallX);
    AddWall(root, scene, "WallRight", CombatDemoDriver::kWallX);
    // The driver is added last, when the context, the battle info and the walls already exist, and
    // goes straight to the interface builder that sets its labels.
    BuildInterface(scene, root->AddComponent<CombatDemoDriver>());
}
