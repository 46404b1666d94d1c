#pragma once
#include <string>
#include <utility>
#include <vector>

#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/Component.h"
#include "combat_framework/Entity.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/TypeRegistry.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/UnitDataObject.h"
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

// An action whose execution writes "probe <label>" to the trace and ends in its first step.
class ProbeAction : public Vorn::Combat::ActionBase {
  public:
    static inline const Vorn::Combat::ActionAttribute kAttribute{"探针", 99, "ProbeExecution"};
    explicit ProbeAction(std::string text = "") : label(std::move(text)) {}
    const Vorn::Combat::ActionAttribute& Attribute() const override { return kAttribute; }
    std::string label;
};

class ProbeExecution : public Vorn::Combat::ActionExecutionEntity {
  public:
    void Executing() override {
        if (auto* data = mData(); data && sTrace)
            sTrace->push_back("probe " + static_cast<const ProbeAction*>(data->mIncomingData)->label);
        EndExecute();
    }
};

class PlainUnitView : public Vorn::Combat::UnitViewBase {};

// A running battle whose units are built by plain views; frames step the master directly.
class UnitTest : public ContextTest<> {
  protected:
    void SetUp() override {
        ContextTest::SetUp();
        Vorn::Combat::TypeRegistry<Vorn::Combat::Entity>::Register<ProbeExecution>("ProbeExecution");
        sTrace = &mTrace;
        mContext->StartBattle();
    }
    void TearDown() override {
        sTrace = nullptr;
        ContextTest::TearDown();
    }
    Vorn::Combat::UnitEntity* Place(Vorn::Combat::GroupType group, float x,
                                    const Vorn::Combat::UnitDataObject* asset = nullptr) {
        auto* view = Scene().CreateObject("unit")->AddComponent<PlainUnitView>();
        view->mUnitData = asset ? asset : &mUnitAsset;
        view->mGroupType = group;
        view->GetGameObject()->SetWorldPosition({x, 0, 0});
        view->InitUnit();
        return view->mUnitEntity.Get();
    }
    static void Frame(float dt) { Vorn::Combat::MasterEntity::Instance->Update(dt); }
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    int TraceCount(const std::string& line) const {
        int count = 0;
        for (const auto& entry : mTrace) count += entry == line ? 1 : 0;
        return count;
    }

    Vorn::Combat::UnitDataObject mUnitAsset;
    std::vector<std::string> mTrace;
};

}  // namespace combat_test
