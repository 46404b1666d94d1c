/*
 * Tests the farm's scene component: throwing food by pointer, camera moves and zoom, and the
 * reactions to messages and to the player's stored data. Most tests prepare the user model or the
 * scene's handles, start the farm, act, and read the result from the scene, its mantises or the
 * user model. What StartFarm has to pick up, such as an owned mantis or a building, is put in
 * place before it is called. Messages take effect inside EmitMessage, so their results are checked
 * without running a frame.
 */
#include "farm/BreedScene.h"

#include <gtest/gtest.h>

#include "FarmTestBase.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "farm/BreedBuildingComponent.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"

namespace {

// Adds a camera to the shared test farm, which pointer input and the camera tests both need.
class BreedSceneTest : public farm_test::FarmTestBase {
  protected:
    void SetUp() override {
        FarmTestBase::SetUp();
        engine::GameObject* camera = Marker("FarmCamera", 0, 0);
        mCamera = camera->AddComponent<engine::Camera>();
        mCamera->orthographicSize = 12;
        // The scene keeps the camera's object and its component in separate handles, and both must
        // refer to the same camera.
        mFarm->mBattleCamera = engine::Handle<engine::GameObject>(camera);
        mFarm->mBattleCameraControll = engine::Handle<engine::Camera>(mCamera);
    }

    // A press and release at a world point.
    void ReleaseAt(engine::Vector3 world) {
        // Pointer events carry canvas coordinates, so the result depends on where the camera
        // stands and on its size at the moment of the call. Both events lie at one point and are
        // handled in one frame, which makes a tap and not a drag.
        const engine::Vector2 canvas = mCamera->WorldToCanvas(world);
        engine::Input::Instance().Push({engine::PointerEvent::Type::Down, canvas, 0});
        engine::Input::Instance().Push({engine::PointerEvent::Type::Up, canvas, 0});
        Step();
    }

    static int64_t FoodCount() { return UserModel::Instance().mFoodCount; }

    engine::Camera* mCamera = nullptr;
};

TEST_F(BreedSceneTest, FoodIsThrownOnlyByAReleaseOnTheWanderingAreaOutsideTheInterface) {
    StartFarm();
    UserModel::Instance().mFoodCount = 10;
    BreedManager::Instance().StartFoodMode();
    ReleaseAt({0, -12, 0});  // below the wandering area
    EXPECT_EQ(FoodCount(), 10);
    // A dialog's image over the wandering area takes the release.
    engine::GameObject* dialog = engine::World::Instance().GetActiveScene().CreateObject("Dialog");
    dialog->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::CreateUiObject(dialog, "Panel");
    engine::RectTransform::Of(panel)->sizeDelta = {1080, 1920};
    panel->AddComponent<engine::Image>();
    Step();  // laid out
    ReleaseAt({0, -4, 0});
    EXPECT_EQ(FoodCount(), 10);
    engine::World::Instance().Destroy(dialog);
    Step();
    // The same point that gave nothing under the dialog now costs one food, 10 to 9, so the panel
    // alone made the difference. Food mode stays on for the next throw.
    ReleaseAt({0, -4, 0});
    EXPECT_EQ(FoodCount(), 9);
    EXPECT_TRUE(BreedManager::Instance().mIsFoodMode);
}

TEST_F(BreedSceneTest, TheCameraMovesAtItsSpeedAndTheMoveEndsTheNextFrame) {
    StartFarm();
    mFarm->mBattleCameraPos = {0, 0, BreedScene::kCameraZ};
    mFarm->mBattleCameraTargetPos = {3, 0, 0};
    mFarm->mNeedChangeCameraPos = true;
    // The camera covers 0.5 in each step of 0.1 s, so five steps give 2.5 and the sixth reaches 3.
    // The flag is still set on arrival and is cleared only by the seventh call.
    for (int i = 0; i < 5; ++i) mFarm->CameraUpdate(0.1f);
    EXPECT_NEAR(mFarm->mBattleCameraPos.x, 2.5f, 1e-4f);
    mFarm->CameraUpdate(0.1f);
    EXPECT_FLOAT_EQ(mFarm->mBattleCameraPos.x, 3);
    EXPECT_TRUE(mFarm->mNeedChangeCameraPos);
    mFarm->CameraUpdate(0.1f);
    EXPECT_FALSE(mFarm->mNeedChangeCameraPos);
    // The target's z is 0, but the camera must keep its own depth and follow the target only in
    // the plane.
    EXPECT_FLOAT_EQ(mCamera->GetGameObject()->GetTransform().localPosition.z, BreedScene::kCameraZ);
}

TEST_F(BreedSceneTest, TheZoomMovesTwelveUnitsASecond) {
    StartFarm();
    mFarm->ChangeCameraScaleSize(7.5f);
    // A quarter of a second is worth 12 * 0.25 = 3, so 12 becomes 9. The next step would reach 6
    // and has to stop at the wanted 7.5.
    mFarm->UpdateCameraScaleSize(0.25f);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize, 9);
    mFarm->UpdateCameraScaleSize(0.25f);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize, 7.5f);
    EXPECT_FALSE(mFarm->IsDefaultCameraOrthographicSize());
}

TEST_F(BreedSceneTest, TheHoleAndTheTreeSwitchTheHeroArea) {
    StartFarm();
    mFarm->ChangeCameraToHole();
    EXPECT_TRUE(mFarm->mIsInShenPin);
    // No CameraUpdate runs in between, so the new camera position and the area flag are expected
    // at once.
    EXPECT_FLOAT_EQ(mFarm->mBattleCameraPos.x, 16);
    mFarm->ChangeCameraToTree();
    EXPECT_FALSE(mFarm->mIsInShenPin);
}

TEST_F(BreedSceneTest, AMantisWithoutAPlaceStandsAtTheOrigin) {
    MantisBaseInfo info;
    info.ID = "Mantis1";
    // The mantis joins the user model before the farm starts, because the start builds the units
    // from it.
    const int64_t uid = UserModel::Instance().AddMyMantis(info, MantisPlace::None);
    StartFarm();
    for (BattleMantisObjectData* mantis : Mantises()) {
        // The farm may hold other mantises, so the uid picks out the right one. Running through
        // the loop without a match fails the test, since otherwise no position would have been
        // checked.
        if (mantis->MantisUid() != uid) continue;
        EXPECT_EQ(mantis->mPos.x, 0);
        EXPECT_EQ(mantis->mPos.y, 0);
        return;
    }
    FAIL() << "no unit for the mantis";
}

TEST_F(BreedSceneTest, TheRoutes) {
    StartFarm();
    BattleMantisObjectData* mantis = Mantises().front();
    MessageManager& messages = MessageManager::Instance();
    mantis->mBreedCoolDownTimer = 5;
    messages.EmitMessage(Constant::MSG_CLEAR_BREED_CD);
    EXPECT_EQ(mantis->mBreedCoolDownTimer, 0);
    engine::GameObject* sell = Marker("NeedSell", 0, 0);
    engine::GameObject* breed = Marker("NeedBreed", 0, 0);
    // These handles are filled after the start, so the scene has to read them when the message
    // arrives.
    mFarm->mNeedSellObject = engine::Handle<engine::GameObject>(sell);
    mFarm->mnNeedBreedObject = engine::Handle<engine::GameObject>(breed);
    messages.EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
    EXPECT_TRUE(sell->IsActiveSelf());
    EXPECT_FALSE(breed->IsActiveSelf());
    messages.EmitMessage(Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP);
    EXPECT_EQ(mFarm->mNeedPaintBreedTimer, 100);
    // The two tips exclude each other: showing the one for breeding hides the one for selling.
    EXPECT_FALSE(sell->IsActiveSelf());
    messages.EmitMessage(Constant::MSG_NOTIFY_REMOVE_MANTIS, mantis->MantisUid());
    // Removal only marks the unit inactive, which is why the pointer can still be read here.
    EXPECT_FALSE(mantis->mIsActive);
}

TEST_F(BreedSceneTest, AnUpgradeOfTheNestCountLaysOutTheNestsAndOtherUpgradesPlayTheirBuilding) {
    StartFarm();
    const int slots = GameFunction::GetEggSlotCount();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mFarm->GetNest(i)->mIsActive, i < slots) << i;
    // The level is written straight into the user model, so the slot count rises while the farm
    // has not been told. That gap lets the next message show whether it lays out the nests.
    UserModel::Instance().mStrengthInfos[StrengthType::MoltCount] = 1;
    const int more = GameFunction::GetEggSlotCount();
    ASSERT_GT(more, slots);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, StrengthType::Hp);
    // The last newly earned nest stays hidden after another upgrade's message; only the one for
    // the nest count may bring it out.
    EXPECT_FALSE(mFarm->GetNest(more - 1)->mIsActive);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP,
                                           StrengthType::MoltCount);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mFarm->GetNest(i)->mIsActive, i < more) << i;
}

TEST_F(BreedSceneTest, ABuildingWithoutItsLevelRowShowsItsFirstModel) {
    engine::GameObject* object = Marker("Stake", 0, 0);
    auto* building = object->AddComponent<BreedBuildingComponent>();
    building->mBuildingId = StrengthType::Attack;
    for (int i = 0; i < 3; ++i) building->mBuildingLevelObject.emplace_back(object->CreateChild("Level"));
    // The building must be registered before StartFarm, which chooses its model from the stored
    // level. There is no row for level 999, so the first model is shown and the gap is logged.
    mFarm->mBreedBuildingComponentList.emplace_back(building);
    UserModel::Instance().mStrengthInfos[StrengthType::Attack] = 999;
    StartFarm();
    EXPECT_TRUE(building->mBuildingLevelObject[0]->IsActiveSelf());
    EXPECT_FALSE(building->mBuildingLevelObject[1]->IsActiveSelf());
    EXPECT_TRUE(LogContains("农场建筑等级不存在"));
}

TEST_F(BreedSceneTest, AReloadKeepsTheManagersFlagsAndRebuildsTheRest) {
    StartFarm();
    BreedManager& manager = Manager();
    manager.mIsGuideStart = true;
    manager.mAutoBreedTimer = 12;
    const size_t units = Mantises().size();
    engine::World::Instance().Destroy(mFarmObject);
    // The manager is not destroyed with the farm, so its flags and timers carry over to the next
    // one while its scene handle goes empty.
    Step();
    EXPECT_FALSE(manager.mScene);
    BuildFarm();
    StartFarm();
    EXPECT_TRUE(manager.mIsGuideStart);
    // The pause may lose a little time while frames run, so the check allows for less than a
    // second instead of asking for exactly 12.
    EXPECT_GT(manager.mAutoBreedTimer, 11.0f);
    // An equal count shows that the units of the old farm were replaced and not added to.
    EXPECT_EQ(Mantises().size(), units);
    EXPECT_EQ(manager.mScene.Get(), mFarm);
}

}  // namespace
