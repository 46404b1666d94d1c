#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../mantis/PopupTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "guide/GuideComponents.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/WorldTimeManager.h"
#include "tables/StaticDataInterface.h"

// The collection screens over the interface root with the game's every component registered, the
// shipped tables and a player model that owns exactly the mantises and heroes a test gives it, with
// every feature gate open; tips are recorded.
class CollectionTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        GameScenes::Register();
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Time")->AddComponent<WorldTimeManager>();
        scene.CreateObject("Running")->AddComponent<RunningManager>();
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        UserModel& model = UserModel::Instance();
        model.mChapterID = kOpenChapter;
        model.mMyMantisInfos.clear();
        model.mMyHeroMantisInfos.clear();
        Step();
    }

    static constexpr int kOpenChapter = 30;

    static UserModel& Model() { return UserModel::Instance(); }
    // Adds an owned mantis and answers its uid.
    static int64_t Own(const std::string& species, MantisPlace place = MantisPlace::Breed,
                       float extraZiZhi = 0, std::vector<TalentInfo> talents = {}) {
        MantisBaseInfo info;
        info.ID = species;
        info.extraZiZhi = extraZiZhi;
        for (const TalentInfo& t : talents) info.talentInfos.insert_or_assign(t.Id, t);
        return Model().AddMyMantis(info, place);
    }
    static MyMantisInfo& Mantis(int64_t uid) { return Model().mMyMantisInfos.at(uid); }
    static float Power(int64_t uid) { return Mantis(uid).GetRealData().fightPower; }
    int RouteCount(const std::string& route) const {
        const std::vector<std::string> routes = Routes();
        return static_cast<int>(std::count(routes.begin(), routes.end(), route));
    }
    bool Tipped(const std::string& tip) const {
        return std::find(mTips.begin(), mTips.end(), tip) != mTips.end();
    }

    static bool Shown(const engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }
    template <typename T>
    static bool ShownOf(const engine::Handle<T>& c) {
        return c.Get() && c.Get()->GetGameObject()->IsActiveInHierarchy();
    }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->text : ""; }
    static std::string SpriteOf(const engine::Handle<engine::Image>& image) {
        return image ? image->ActiveSprite() : "";
    }
    static std::string SpriteOf(const engine::GameObject* object) {
        const engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image ? image->ActiveSprite() : "";
    }
    // The file name, without folder or extension, of the sprite an image draws.
    static std::string SpriteName(const engine::Handle<engine::Image>& image) {
        std::string key = SpriteOf(image);
        key = key.substr(key.find_last_of('/') + 1);
        return key.substr(0, key.find_last_of('.'));
    }
    // Presses the button of the open dialog's template, as a finger would.
    ::testing::AssertionResult Tap(BaseDialog* dialog, const std::string& button) {
        if (!dialog) return ::testing::AssertionFailure() << "no dialog";
        ::testing::AssertionResult pressed = ui.Press(dialog->GetGameObject(), button);
        Step(30);
        return pressed;
    }
    // Presses the pop-up's OK.
    ::testing::AssertionResult ConfirmPopUp() {
        engine::GameObject* pop = engine::World::Instance().Find("UIRoot");
        ::testing::AssertionResult pressed = ui.Press(pop, "Pop/Root/Panel/Ok");
        Step(30);
        return pressed;
    }

    std::vector<std::string> mTips;
};
