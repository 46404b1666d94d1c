/*
 * Checks how an entity's event component passes events to its listeners, above all when the
 * listener list changes during a dispatch. Each listener writes its name and the event to one
 * shared call list, so a single comparison covers who was called, in what order and how often. An
 * event can be given by enum value or by name, and the tests mix both forms on purpose, since both
 * must reach the same list. The component stores bare listener pointers, so a listener has to
 * outlive its registration.
 */
#include "combat_framework/EventComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/TriggerDataBase.h"

namespace {

using Vorn::Combat::EventComponent;
using Vorn::Combat::EventTriggerType;
using Vorn::Combat::IEventHandler;
using Vorn::Combat::TriggerDataBase;

class Listener : public IEventHandler {
  public:
    Listener(std::string n, std::vector<std::string>* calls) : name(std::move(n)), calls(calls) {}
    void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) override {
        calls->push_back(name + ":" + std::string(eventType));
        lastData = triggerData;
        // Runs after the call is recorded, so a listener that removes itself here still appears in
        // the list.
        if (onCall) onCall();
    }
    std::string name;
    std::vector<std::string>* calls;
    TriggerDataBase* lastData = nullptr;
    std::function<void()> onCall;
};

class EventComponentTest : public combat_test::CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The bus belongs to an entity of this test's master and is freed in TearDown, while the
        // listeners are fixture members and live longer.
        mBus = Vorn::Combat::Entity::Create<combat_test::TraceEntity>()->AddComponent<EventComponent>();
    }

  public:  // reached by the table's actions
    EventComponent* mBus = nullptr;
    std::vector<std::string> mCalls;
    Listener a{"A", &mCalls}, b{"B", &mCalls}, c{"C", &mCalls}, late{"late", &mCalls};
};

TEST_F(EventComponentTest, DispatchRunsNewestFirstAndKeepsADoubleRegistrationOnce) {
    // The second registration of a is ignored and a keeps its first place. Had it moved to the
    // end, A would be called first instead of last.
    for (Listener* l : {&a, &b, &c, &a}) mBus->AddListener(EventTriggerType::PostReceiveDamage, l);
    TriggerDataBase data;
    mBus->TriggerEvent(EventTriggerType::PostReceiveDamage, &data);
    EXPECT_EQ(mCalls, (std::vector<std::string>{"C:PostReceiveDamage", "B:PostReceiveDamage",
                                                "A:PostReceiveDamage"}));
    EXPECT_EQ(a.lastData, &data);

    mCalls.clear();
    mBus->TriggerEvent("PostReceiveDamage", nullptr);  // the name reaches the same listeners
    EXPECT_EQ(mCalls.size(), 3u);
    EXPECT_EQ(a.lastData, nullptr);
}

TEST_F(EventComponentTest, UnknownOrEmptyNameDoesNothingAndMakesNoList) {
    mBus->TriggerEvent(EventTriggerType::PostGiveCrit, nullptr);
    mBus->TriggerEvent("NoSuchEvent", nullptr);
    mBus->RemoveListener("NoSuchEvent", &a);
    // Triggering and removing only look an event up; neither creates a list for it.
    EXPECT_TRUE(mBus->mListen.empty());

    mBus->AddListener("PostGiveCrit", &a);
    mBus->RemoveListener(EventTriggerType::PostGiveCrit, &a);
    // Removing a listener that is already gone does nothing.
    mBus->RemoveListener(EventTriggerType::PostGiveCrit, &a);
    mBus->TriggerEvent("PostGiveCrit", nullptr);
    EXPECT_TRUE(mCalls.empty());
    // Adding creates the list, and it stays as an empty entry after its last listener has left.
    EXPECT_EQ(mBus->mListen.count("PostGiveCrit"), 1u);
}

TEST_F(EventComponentTest, ChangesDuringDispatch) {
    struct Case {
        const char* name;
        std::function<void(EventComponentTest&)> onB;  // what listener B does when called
        std::vector<std::string> calls;
    };
    // Earlier and later refer to registration, and dispatch runs the other way: when B is called,
    // C has had its turn and A is still to come. Removing A therefore skips it, removing C changes
    // nothing in this dispatch, and a listener added now waits for the next one. B is not called
    // twice even when a removal shifts its place.
    const std::vector<Case> cases = {
        {"B removes itself",
         [](EventComponentTest& t) { t.mBus->RemoveListener("PreGiveAttack", &t.b); },
         {"C", "B", "A"}},
        {"B removes an earlier listener",
         [](EventComponentTest& t) { t.mBus->RemoveListener("PreGiveAttack", &t.a); },
         {"C", "B"}},
        {"B removes a later listener",
         [](EventComponentTest& t) { t.mBus->RemoveListener("PreGiveAttack", &t.c); },
         {"C", "B", "A"}},
        {"B removes every listener",
         [](EventComponentTest& t) {
             for (Listener* l : {&t.a, &t.b, &t.c}) t.mBus->RemoveAllListener(l);
         },
         {"C", "B"}},
        {"B registers a new listener",
         [](EventComponentTest& t) { t.mBus->AddListener("PreGiveAttack", &t.late); },
         {"C", "B", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with fresh lists, so the registration order is A, B, C again.
        mBus->mListen.clear();
        mCalls.clear();
        // The loop variable c hides the listener of the same name, hence this->c.
        for (Listener* l : {&a, &b, &this->c}) mBus->AddListener(EventTriggerType::PreGiveAttack, l);
        b.onCall = [this, &c] {
            b.onCall = nullptr;
            c.onB(*this);
        };
        mBus->TriggerEvent(EventTriggerType::PreGiveAttack, nullptr);
        std::vector<std::string> expected;
        for (const auto& n : c.calls) expected.push_back(n + ":PreGiveAttack");
        EXPECT_EQ(mCalls, expected);
    }
}

TEST_F(EventComponentTest, RemoveAllListenerLeavesOtherListenersAndEmptyLists) {
    for (const char* name : {"PreCauseDamage", "PostCauseDamage", "PostSelfStand"})
        mBus->AddListener(name, &a);
    mBus->AddListener("PostCauseDamage", &b);
    mBus->RemoveAllListener(&a);
    // The lookup would throw if the entry had been erased, so this also shows that the emptied
    // list is kept.
    EXPECT_TRUE(mBus->mListen.at("PreCauseDamage").empty());
    EXPECT_EQ(mBus->mListen.at("PostCauseDamage"), std::vector<IEventHandler*>{&b});
    EXPECT_TRUE(mBus->mListen.at("PostSelfStand").empty());
}

// Listeners can register by text and be triggered by value, so each name must match its enum
// member exactly. A value that is no member gives an empty name.
TEST(EventTriggerTypeTest, NamesAreTheMemberNames) {
    using Vorn::Combat::EventTriggerTypeName;
    const std::vector<std::pair<EventTriggerType, std::string_view>> cases = {
        {EventTriggerType::PreCauseDamage, "PreCauseDamage"},
        {EventTriggerType::PostReceiveSkillDamage, "PostReceiveSkillDamage"},
        {EventTriggerType::PostEnemyStand, "PostEnemyStand"},
        {static_cast<EventTriggerType>(3), ""},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(EventTriggerTypeName(type), name);
    EXPECT_EQ(static_cast<int>(EventTriggerType::Max), 4194305);
}

}  // namespace
