/*
 * Checks what the collision listeners and ColliderNormal report when units and walls touch them,
 * leave them or are found during a pause. Probe and Wall place shapes at chosen x positions, Frame
 * runs one fixed step, and ReportLog turns each event into a short line of text. Comparing whole
 * lists of lines checks the order and number of the events as well as their content. Groups appear
 * as numbers, 4 for EnemyTeam and 1 for SelfTeam.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatSceneFixture.h"
#include "combat_framework/ColliderNormal.h"
#include "combat_framework/CollisionListener2D.h"
#include "combat_framework/CollisionListener3D.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CircleShape2D.h"

namespace {

using Vorn::Combat::GroupType;
using Vorn::Combat::UnitEntity;

// What a listener reported, as "<kind> <unit or tag> <x>".
struct ReportLog {
    std::vector<std::string> lines;
    // Works with the 2D and the 3D listener alike, as both offer the same three events. The log
    // must stay where it is while a listener can report, because the callbacks keep its address.
    template <typename Listener>
    void Follow(Listener* listener) {
        listener->OnCollisionUnitEnter.Subscribe([this](UnitEntity* unit, engine::Vector3 p) {
            lines.push_back("enter " + std::to_string(static_cast<int>(unit->mGroupType)) + " " + Round(p.x));
        });
        listener->OnCollisionUnitExit.Subscribe([this](UnitEntity* unit) {
            lines.push_back("exit " + std::to_string(static_cast<int>(unit->mGroupType)));
        });
        listener->OnCollisionWall.Subscribe([this](const std::string& tag, engine::Vector3 p) {
            lines.push_back("wall " + tag + " " + Round(p.x));
        });
    }
    // Gives the position in whole tenths, which hides small float errors. The half is added away
    // from zero because the cast cuts towards zero: -0.48 becomes -4.8, then -5.3, then -5.
    static std::string Round(float x) {
        return std::to_string(static_cast<int>(x * 10 + (x < 0 ? -0.5f : 0.5f)));
    }
};

class CollisionReportTest : public combat_scene_test::SceneTest {
  protected:
    // A trigger probe with its listener at x.
    template <typename Listener, typename Shape>
    Listener* Probe(float x, float size) {
        engine::GameObject* o = Scene().CreateObject("probe");
        o->GetTransform().localPosition = {x, 0, 0};
        auto* shape = o->AddComponent<Shape>();
        shape->isTrigger = true;
        shape->radius = size;
        return o->AddComponent<Listener>();
    }
    engine::GameObject* Wall(float x, bool solid = false) {
        engine::GameObject* wall = Scene().CreateObject("wall");
        // The tag is what the listener passes on in its wall report, hence the "Wall" in the
        // expected lines.
        wall->SetTag("Wall");
        wall->GetTransform().localPosition = {x, 0, 0};
        auto* box = wall->AddComponent<engine::BoxShape2D>();
        box->size = {0.2f, 4};
        box->isTrigger = !solid;
        return wall;
    }
    // Makes the frame exactly as long as the fixed physics step.
    void Frame() { Step(1, engine::Time::fixedDeltaTime); }
    ReportLog mReports;
};

TEST_F(CollisionReportTest, TwoDimensionalListenerReportsUnitsWallsAndExits) {
    auto* listener = Probe<Vorn::Combat::CollisionListener2D, engine::CircleShape2D>(0, 0.5f);
    mReports.Follow(listener);
    Vorn::Combat::UnitViewBase* unit = PlaceUnit(GroupType::EnemyTeam, 0.8f, 0.5f);
    // The box is 0.2 wide, so its near face lies at -0.48, just 0.02 inside the probe's radius of
    // 0.5.
    Wall(-0.58f, true);
    Frame();
    // Closest points: the unit's disc edge at 0.3, the wall's face at -0.48.
    EXPECT_EQ(mReports.lines, (std::vector<std::string>{"enter 4 3", "wall Wall -5"}));
    mReports.lines.clear();
    unit->GetGameObject()->GetTransform().localPosition = {5, 0, 0};
    Frame();
    EXPECT_EQ(mReports.lines, std::vector<std::string>{"exit 4"});
    EXPECT_FALSE(LogContains("碰撞")) << "only the 3D listener logs";
}

// The contact pass right after a pause still sees the last frame's moves: what it finds waits for
// the battle to run again, and comes then in the order it was found.
TEST_F(CollisionReportTest, ContactsFoundWhileThePauseHoldsAreReportedOnResume) {
    auto* listener = Probe<Vorn::Combat::CollisionListener2D, engine::CircleShape2D>(0, 0.5f);
    mReports.Follow(listener);
    mContext->StartBattle();
    mContext->PasueBattle();
    Vorn::Combat::UnitViewBase* unit = PlaceUnit(GroupType::EnemyTeam, 0.8f, 0.5f);
    // The unit is found inside the probe here, but its enter report is held back.
    Frame();
    // By the second paused frame the unit has left and a wall is there, so an exit and a wall
    // contact join the waiting enter.
    unit->GetGameObject()->GetTransform().localPosition = {5, 0, 0};
    Wall(-0.58f, true);
    Frame();
    Step(30, engine::Time::fixedDeltaTime);
    EXPECT_TRUE(mReports.lines.empty()) << "nothing hits while paused";
    mContext->ResumeBattle();
    Frame();
    // The enter still comes out although the unit is long gone, and it carries the 0.3 from when
    // it was found, not the unit's position on resume.
    EXPECT_EQ(mReports.lines, (std::vector<std::string>{"enter 4 3", "wall Wall -5", "exit 4"}));
}

TEST_F(CollisionReportTest, ThreeDimensionalListenerLogsAndReportsCapsules) {
    auto* listener = Probe<Vorn::Combat::CollisionListener3D, engine::CapsuleCollider>(0, 0.5f);
    mReports.Follow(listener);
    PlaceUnit(GroupType::SelfTeam, 0.8f, 0.5f);
    Frame();
    EXPECT_EQ(mReports.lines, std::vector<std::string>{"enter 1 3"});
    // One contact must leave one log line, however the report itself is passed on.
    EXPECT_EQ(LogCount("碰撞"), 1);
}

TEST_F(CollisionReportTest, SolidContactReportsTheListenersOwnPosition) {
    engine::GameObject* o = Scene().CreateObject("solid");
    o->GetTransform().localPosition = {0.2f, 0, 0};
    o->AddComponent<engine::CircleShape2D>();
    mReports.Follow(o->AddComponent<Vorn::Combat::CollisionListener2D>());
    // The wall's near face is at 0.5, so a closest point would read 5. The expected 2 is the
    // object's own x of 0.2.
    Wall(0.6f, true);
    Frame();
    EXPECT_EQ(mReports.lines, std::vector<std::string>{"wall Wall 2"});
}

TEST_F(CollisionReportTest, ColliderReportsOnlyItsSidesWithoutSwappingAndWallsAtItself) {
    engine::GameObject* field = Scene().CreateObject("field");
    field->GetTransform().localPosition = {1, 0, 0};
    auto* collider = field->AddComponent<Vorn::Combat::ColliderNormal>();
    engine::GameObject* trigger = field->CreateChild("trigger");
    // Centred on the field at 1, the trigger covers -0.5 to 2.5, so both units and the wall are
    // inside it.
    trigger->AddComponent<engine::CircleShape2D>()->radius = 1.5f;
    trigger->GetComponent<engine::CircleShape2D>()->isTrigger = true;
    trigger->AddComponent<Vorn::Combat::CollisionListener2D>();
    // Called once the child with the shape and the listener is in place. EnemyTeam is taken as it
    // stands, without regard to a creator's side.
    collider->InitCollider(GroupType::EnemyTeam);
    std::vector<std::string> seen;
    collider->OnCollisionUnitEnter.Subscribe([&](UnitEntity* u, engine::Vector3) {
        seen.push_back("enter " + std::to_string(static_cast<int>(u->mGroupType)));
    });
    collider->OnCollisionUnitExit.Subscribe(
        [&](UnitEntity* u) { seen.push_back("exit " + std::to_string(static_cast<int>(u->mGroupType))); });
    collider->OnCollisionWallEnter.Subscribe([&](const std::string& tag, engine::Vector3 p) {
        seen.push_back("wall " + tag + " " + ReportLog::Round(p.x));
    });
    auto* enemy = PlaceUnit(GroupType::EnemyTeam, 1.5f);
    PlaceUnit(GroupType::SelfTeam, 0.5f);
    Wall(2.4f, true);
    Frame();
    // The SelfTeam unit at 0.5 is left out, and the wall at 2.4 is reported as 10, the field's own
    // x of 1.0.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 4", "wall Wall 10"}));
    seen.clear();
    enemy->GetGameObject()->GetTransform().localPosition = {9, 0, 0};
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"exit 4"});
}

}  // namespace
