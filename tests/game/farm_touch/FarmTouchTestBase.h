#pragma once
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleBaseObjectUnit.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedMantisComponent.h"
#include "farm/BreedScene.h"
#include "guide/GuideComponents.h"
#include "guide/GuideItem.h"
#include "guide/GuideManager.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "support/EngineTest.h"
#include "support/ShippedFarm.h"
#include "support/UiDriver.h"

namespace farm_touch_test {

// A dialog the farm asked for, with its parameters.
struct RequestedDialog {
    std::string path;
    GameUi::ParametersPtr parameters;

    template <typename T>
    const T* Parameter(const std::string& key) const {
        if (!parameters) return nullptr;
        const auto found = parameters->find(key);
        return found == parameters->end() ? nullptr : std::any_cast<T>(&found->second);
    }
};

// The shipped farm (template, unit templates, tables) from a prepared model, played by touch
// through the real event system and the farm camera. Dialogs, sounds and tips the farm asks for
// are recorded; the shipped guide root runs beside it. Automatic breeding is off so that mantises stay
// where a test puts them.
class FarmTouchTestBase : public testing_support::EngineTest {
  protected:
    // The model with mantises full mantises of the first three species, then its farm opened and
    // its units spawned and through the start-up counter.
    void OpenFarm(int mantises, int chapter = 30) {
        testing_support::PrepareShippedFarm(mantises, 3);
        UserModel& model = UserModel::Instance();
        model.mIsOpenAutoBreed = false;
        model.mChapterID = chapter;
        if (mArrange) mArrange(model);
        GameUi::Sink& sink = GameUi::Current();
        sink.createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                   GameUi::CompleteCallback) {
            mDialogs.push_back({path, parameters});
        };
        sink.playSound = [this](const std::string& path, bool, float) { mSounds.push_back(path); };
        sink.addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        engine::GameObject* ui = engine::World::Instance().GetActiveScene().CreateObject("UiRoot");
        ui->AddComponent<engine::Canvas>();
        ASSERT_TRUE(engine::Template::Instantiate(GuideComponents::kGuideRoot, ui).root);
        mGuide = GuideManager::Instance();
        testing_support::OpenShippedFarm();
        Step(30);
        mFarm = BreedManager::Instance().mScene.Get();
        ASSERT_NE(mFarm, nullptr);
    }

    // Farm time stands still (the manager's pause factor); touches still work.
    static void Freeze() { BreedManager::Instance().TimeScale(0); }

    static std::vector<BattleMantisObjectData*> Mantises() { return BreedScene::PlayerUnits(); }

    // A unit put at a point, its view following in the next frame.
    void Place(BattleMantisObjectData* unit, float x, float y) {
        unit->SetPosWithOutZ({x, y, 0});
        Step();
    }

    // A point on the unit's body (its hit shape stands on its feet).
    static engine::Vector3 BodyOf(const BattleBaseObjectData* unit) {
        const engine::Vector3 p = unit->Pos();
        return {p.x, p.y + 0.6f, 0};
    }

    static BreedMantisComponent* TouchOf(const BattleBaseObjectData* unit) {
        const BattleBaseObjectUnit* view = unit->GetBattleBaseObjectUnit();
        return view ? BreedScene::TouchOf(*view) : nullptr;
    }

    // A full-screen panel of a dialog over the farm, taking every touch.
    engine::GameObject* CoverWithDialog() {
        engine::GameObject* dialog = engine::World::Instance().GetActiveScene().CreateObject("Dialog");
        dialog->AddComponent<engine::Canvas>()->sortingOrder = 100;
        engine::GameObject* panel = engine::CreateUiObject(dialog, "Panel");
        engine::RectTransform::Of(panel)->sizeDelta = {1080, 1920};
        panel->AddComponent<engine::Image>();
        Step();
        return dialog;
    }

    // A running guide step that ends on the command.
    std::shared_ptr<GuideItem> RunGuideStep(GuideCommand finish) {
        auto item = std::make_shared<GuideItem>();
        item->mGuideID = "G1_1";
        item->mGuideType = GuideType::Custom;
        item->mFinishedCommand = finish;
        mGuide->AddGuide(item);
        return item;
    }

    int DialogCount(const std::string& path) const {
        return static_cast<int>(std::count_if(mDialogs.begin(), mDialogs.end(),
                                              [&](const RequestedDialog& d) { return d.path == path; }));
    }
    int SoundCount(const std::string& path) const {
        return static_cast<int>(std::count(mSounds.begin(), mSounds.end(), path));
    }

    // The first farm object of a class, in list order.
    template <typename T>
    static T* First() {
        for (BattleBaseObjectData* object : BreedManager::Instance().GetBattleObjectList())
            if (auto* found = dynamic_cast<T*>(object)) return found;
        return nullptr;
    }

    // Runs farm frames until the condition holds or the seconds are up; whether it held.
    template <typename Condition>
    bool RunUntil(Condition done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Changes the prepared model before the farm opens.
    std::function<void(UserModel&)> mArrange;
    BreedScene* mFarm = nullptr;
    GuideManager* mGuide = nullptr;
    testing_support::UiDriver mUi{[this] { Step(); }};
    std::vector<RequestedDialog> mDialogs;
    std::vector<std::string> mSounds;
    std::vector<std::string> mTips;
};

}  // namespace farm_touch_test
