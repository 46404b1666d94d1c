/*
 * Checks which shapes count as touching and which hooks their objects then receive. Tests place
 * objects with a shape and usually a recorder, run single fixed steps, and compare the recorded
 * hooks in exact order. The contact system remembers touching pairs between steps, so entering and
 * leaving are each reported once and a lasting contact stays quiet. Tables of cases reset the
 * world between rows, because objects and remembered pairs would otherwise carry over.
 */
#include "engine/physics/ContactSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/physics/IContactHandler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records every hook as "<object>.<hook>:<other object>".
class ContactRecorder : public Component, public IContactHandler {
  public:
    // The list is borrowed and must outlive the component.
    explicit ContactRecorder(std::vector<std::string>* out) : mOut(out) {}
    void OnTriggerEnter(ContactShape& o) override { Add("TriggerEnter", o); }
    void OnTriggerExit(ContactShape& o) override { Add("TriggerExit", o); }
    void OnCollisionEnter(ContactShape& o) override { Add("CollisionEnter", o); }
    void OnTriggerEnter2D(ContactShape& o) override { Add("TriggerEnter2D", o); }
    void OnTriggerExit2D(ContactShape& o) override { Add("TriggerExit2D", o); }
    void OnCollisionEnter2D(ContactShape& o) override { Add("CollisionEnter2D", o); }

  private:
    void Add(const char* hook, ContactShape& other) {
        mOut->push_back(GetGameObject()->GetName() + "." + hook + ":" + other.GetGameObject()->GetName());
    }
    std::vector<std::string>* mOut;
};

class ContactSystemTest : public testing_support::EngineTest {
  protected:
    // Each object gets a recorder writing to the shared mEvents, so entries from different objects
    // appear in the order their hooks ran. The trigger flag is set before any step can see the
    // shape.
    template <typename Shape>
    Shape* Place(const std::string& name, Vector3 at, bool trigger = false) {
        GameObject* o = World::Instance().GetActiveScene().CreateObject(name);
        o->GetTransform().localPosition = at;
        o->AddComponent<ContactRecorder>(&mEvents);
        auto* shape = o->AddComponent<Shape>();
        shape->isTrigger = trigger;
        return shape;
    }
    // A fresh world between the rows of a table.
    void Fresh() {
        World::ResetInstance();
        ResetAll();
        // Cleared last, so anything recorded during the reset is dropped as well.
        mEvents.clear();
    }
    // One frame of exactly one fixed step.
    void FixedStep() { Step(1, Time::fixedDeltaTime); }

    std::vector<std::string> mEvents;
};

TEST_F(ContactSystemTest, PairKindDecidesTheHooks) {
    struct Case {
        const char* name;
        bool capsuleA, triggerA;
        bool capsuleB, triggerB;
        // Expected entries in exact order; the object created first is told first.
        std::vector<std::string> enter, exit;
    };
    // Two capsules are handled in 3D, and a pair with any other shape in 2D. Solid pairs have an
    // empty exit list because the recorder has no hook for the end of a collision.
    const Case cases[] = {
        {"two capsules, one trigger: 3D trigger",
         true,
         true,
         true,
         false,
         {"a.TriggerEnter:b", "b.TriggerEnter:a"},
         {"a.TriggerExit:b", "b.TriggerExit:a"}},
        {"two solid capsules: 3D collision",
         true,
         false,
         true,
         false,
         {"a.CollisionEnter:b", "b.CollisionEnter:a"},
         {}},
        {"capsule and circle trigger: 2D trigger",
         true,
         false,
         false,
         true,
         {"a.TriggerEnter2D:b", "b.TriggerEnter2D:a"},
         {"a.TriggerExit2D:b", "b.TriggerExit2D:a"}},
        {"two solid circles: 2D collision",
         false,
         false,
         false,
         false,
         {"a.CollisionEnter2D:b", "b.CollisionEnter2D:a"},
         {}},
        {"two triggers never touch", false, true, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The cast gives both branches of the conditional a common type, since the two shape
        // pointers do not convert to each other.
        ContactShape* a = c.capsuleA
                              ? static_cast<ContactShape*>(Place<CapsuleCollider>("a", {0, 0, 0}, c.triggerA))
                              : Place<CircleShape2D>("a", {0, 0, 0}, c.triggerA);
        ContactShape* b =
            c.capsuleB ? static_cast<ContactShape*>(Place<CapsuleCollider>("b", {0.8f, 0, 0}, c.triggerB))
                       : Place<CircleShape2D>("b", {0.8f, 0, 0}, c.triggerB);
        // The three steps take one pair through its life: 0.8 apart is within the joint reach of
        // 1.0, the second step changes nothing, and 5 apart ends the contact.
        FixedStep();
        EXPECT_EQ(mEvents, c.enter);
        mEvents.clear();
        FixedStep();
        EXPECT_TRUE(mEvents.empty()) << "a pair still touching reports nothing";
        b->GetGameObject()->GetTransform().localPosition = {5, 0, 0};
        FixedStep();
        EXPECT_EQ(mEvents, c.exit);
        (void)a;
    }
}

TEST_F(ContactSystemTest, GeometryOfTheShapes) {
    struct Case {
        const char* name;
        float bx, by, bz;
        bool boxB;
        bool touching;
    };
    // a is a capsule of radius 0.5 at the origin; b a circle of radius 0.5 or a 1 × 1 box.
    const Case cases[] = {
        {"circle just inside reach", 0.99f, 0, 0, false, true},
        {"circle at exactly the reach", 1.0f, 0, 0, false, false},
        {"circle far behind in z still touches in the plane", 0.5f, 0, 9, false, true},
        {"box edge within the radius", 0.95f, 0, 0, true, true},
        {"box corner out of reach", 0.9f, 0.9f, 0, true, false},
    };
    // Two radii of 0.5 reach 1.0, and exactly 1.0 does not count as touching. A box at x 0.95 has
    // its near edge at 0.45, inside the radius. A box at (0.9, 0.9) has its near corner at (0.4,
    // 0.4), about 0.57 away, although both coordinates taken singly are below 0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Place<CapsuleCollider>("a", {0, 0, 0});
        // b is a trigger in every row and a is solid, so the trigger flags never rule the pair out
        // and only the geometry decides.
        if (c.boxB)
            Place<BoxShape2D>("b", {c.bx, c.by, c.bz}, true);
        else
            Place<CircleShape2D>("b", {c.bx, c.by, c.bz}, true);
        FixedStep();
        EXPECT_EQ(ContactSystem::TouchingCount(), c.touching ? 1u : 0u);
    }
}

TEST_F(ContactSystemTest, TwoCapsulesTouchInThreeDimensions) {
    Place<CapsuleCollider>("a", {0, 0, 0});
    // An x offset of 0.5 alone would be within reach, so only the distance of 2 in z keeps them
    // apart. A circle in place of b would touch.
    Place<CapsuleCollider>("b", {0.5f, 0, 2}, true);
    FixedStep();
    EXPECT_TRUE(mEvents.empty()) << "apart in z";
}

TEST_F(ContactSystemTest, TurnedBoxIsTestedInItsOwnAxes) {
    BoxShape2D* wall = Place<BoxShape2D>("wall", {0, 0, 0});
    wall->size = {4, 0.2f};
    // Turned, the bar is 0.2 wide and 4 high. Its nearest point to the orb is (0.1, 1.5), 0.2 away
    // and within the radius of 0.5. Unturned, its top edge would lie at y 0.1, 1.4 below the orb's
    // centre, and nothing would be reported.
    wall->GetGameObject()->GetTransform().localRotation = 90;  // now a vertical bar
    Place<CircleShape2D>("orb", {0.3f, 1.5f, 0}, true);
    FixedStep();
    EXPECT_EQ(mEvents, (std::vector<std::string>{"wall.TriggerEnter2D:orb", "orb.TriggerEnter2D:wall"}));
}

TEST_F(ContactSystemTest, ClosestPointsOfEachShape) {
    auto* capsule = Place<CapsuleCollider>("capsule", {0, 0, 0});
    auto* circle = Place<CircleShape2D>("circle", {10, 0, 3});
    auto* box = Place<BoxShape2D>("box", {20, 0, 0});
    box->size = {2, 2};
    const Vector3 c = capsule->ClosestPoint({0, 0, 4});
    EXPECT_FLOAT_EQ(c.z, 0.5f);
    const Vector3 d = circle->ClosestPoint({13, 4, 0});
    // The offset in the plane is (3, 4), of length 5. Scaled to the radius of 0.5 it becomes (0.3,
    // 0.4), which is added to the centre at (10, 0).
    EXPECT_FLOAT_EQ(d.x, 10.3f);
    EXPECT_FLOAT_EQ(d.y, 0.4f);
    EXPECT_FLOAT_EQ(d.z, 3) << "a 2D shape answers at its own depth";
    const Vector2 e = box->ClosestPoint2D({25, 0.5f});
    // Half the width of 2 puts the right edge at 21, so x is clamped to it while y, already within
    // the box, is kept.
    EXPECT_FLOAT_EQ(e.x, 21);
    EXPECT_FLOAT_EQ(e.y, 0.5f);
    const Vector2 inside = box->ClosestPoint2D({20.2f, 0.1f});
    EXPECT_FLOAT_EQ(inside.x, 20.2f) << "a point inside is its own closest point";
}

TEST_F(ContactSystemTest, DisabledShapeReportsExitAndDestroyedShapeEndsSilently) {
    // The field lies 0.5 from each capsule and touches both, so one contact can end by disabling
    // and the other by destruction.
    auto* field = Place<CircleShape2D>("field", {0, 0, 0}, true);
    auto* unit = Place<CapsuleCollider>("unit", {0.5f, 0, 0});
    auto* other = Place<CapsuleCollider>("other", {-0.5f, 0, 0});
    FixedStep();
    mEvents.clear();
    unit->SetEnabled(false);
    FixedStep();
    // The field's contact with "other" goes on during this step and adds no entry.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"field.TriggerExit2D:unit", "unit.TriggerExit2D:field"}));
    mEvents.clear();
    World::Instance().Destroy(other->GetGameObject());
    FixedStep();
    EXPECT_TRUE(mEvents.empty());
    // The count must drop as well: a silent end still has to remove the remembered pair.
    EXPECT_EQ(ContactSystem::TouchingCount(), 0u);
    (void)field;
}

// A hook that destroys the other object: the other side's hook is not called on a freed object.
class ContactDestroyer : public Component, public IContactHandler {
  public:
    void OnTriggerEnter2D(ContactShape& other) override { World::Instance().Destroy(other.GetGameObject()); }
};

TEST_F(ContactSystemTest, HookDestroyingTheOtherObjectStopsItsReport) {
    auto* wall = Place<BoxShape2D>("wall", {0, 0, 0});
    // Place already gave the wall a recorder, so the wall's own entry still shows that the contact
    // was reported to it. The orb's matching entry must be missing.
    wall->GetGameObject()->AddComponent<ContactDestroyer>();
    Place<CircleShape2D>("orb", {0.4f, 0, 0}, true);
    FixedStep();
    EXPECT_EQ(mEvents, (std::vector<std::string>{"wall.TriggerEnter2D:orb"}));
}

// Contacts come after each fixed step and before Update, in the frame order.
class ContactFrameProbe : public Component, public IContactHandler {
  public:
    // Stores a borrowed list, which all three callbacks append to, so the entries show their
    // relative order.
    explicit ContactFrameProbe(std::vector<std::string>* out) : mOut(out) {}
    void FixedUpdate() override { mOut->push_back("fixed"); }
    void Update() override { mOut->push_back("update"); }
    void OnTriggerEnter2D(ContactShape&) override { mOut->push_back("contact"); }

  private:
    std::vector<std::string>* mOut;
};

TEST_F(ContactSystemTest, ContactPassFollowsEachFixedStepBeforeUpdate) {
    std::vector<std::string> order;
    GameObject* a = World::Instance().GetActiveScene().CreateObject("a");
    a->AddComponent<ContactFrameProbe>(&order);
    // Neither object is moved, so the two circles overlap from the first step. Only a carries a
    // probe, which makes one contact give one entry.
    a->AddComponent<CircleShape2D>()->isTrigger = true;
    GameObject* b = World::Instance().GetActiveScene().CreateObject("b");
    b->AddComponent<CircleShape2D>();
    // A single frame two fixed steps long. The pair enters in the first step and is merely still
    // touching in the second, so "contact" appears once, and "update" follows both steps.
    Step(1, Time::fixedDeltaTime * 2);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "contact", "fixed", "update"}));
}

TEST_F(ContactSystemTest, ShapesOfOneObjectNeverPair) {
    GameObject* o = World::Instance().GetActiveScene().CreateObject("o");
    o->AddComponent<ContactRecorder>(&mEvents);
    o->AddComponent<CapsuleCollider>();
    // A solid capsule and a trigger circle in the same place would report a 2D trigger if they
    // belonged to different objects, so the empty list comes from the shared owner alone.
    o->AddComponent<CircleShape2D>()->isTrigger = true;
    FixedStep();
    EXPECT_TRUE(mEvents.empty());
}

}  // namespace
