#pragma once
#include <string>
#include <vector>

#include "combat_framework/BattleContext.h"
#include "combat_framework/Component.h"
#include "combat_framework/Entity.h"
#include "combat_framework/MasterEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace combat_test {

// Where the trace classes below write; set by the fixture.
inline std::vector<std::string>* sTrace = nullptr;

// A fresh master entity per test; every entity and component is freed when the test ends.
class CombatTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Vorn::Combat::MasterEntity::Create();
        sTrace = &mTrace;
    }
    void TearDown() override {
        Vorn::Combat::MasterEntity::Destroy();
        sTrace = nullptr;
        EngineTest::TearDown();
    }
    static Vorn::Combat::MasterEntity& Master() { return *Vorn::Combat::MasterEntity::Instance; }

    std::vector<std::string> mTrace;
};

// A battle context on a scene object of the active scene; it owns the master entity.
template <typename Context = Vorn::Combat::BattleContext>
class ContextTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mContext = Scene().CreateObject("battle")->template AddComponent<Context>();
    }
    static engine::Scene& Scene() { return engine::World::Instance().GetActiveScene(); }

    Context* mContext = nullptr;
};

// An entity that writes its life steps to a trace.
class TraceEntity : public Vorn::Combat::Entity {
  public:
    std::string label;

    void Awake(std::any initData) override {
        Entity::Awake(std::move(initData));
        Note("Awake");
    }
    void OnSetParent(Entity* parent) override {
        Note(parent == Vorn::Combat::MasterEntity::Instance ? "SetParent master" : "SetParent");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& step) {
        if (sTrace) sTrace->push_back(label + " " + step);
    }
};

// A component that writes its updates and teardown to a trace.
class TraceComponent : public Vorn::Combat::Component {
  public:
    std::string label;

    void Update(float /*dt*/) override { Note("Update"); }
    void OnDestroy() override { Note("component OnDestroy"); }
    void Note(const std::string& step) {
        if (sTrace) sTrace->push_back(label + " " + step);
    }
};

}  // namespace combat_test
