/*
 * Gives each service test its own scripted SDK and lets it answer dialogs by hand. SetUp points
 * the host's two dialog hooks at the members below, and a test confirms a dialog by calling popOk.
 * A derived fixture calls this SetUp first, before it uses the SDK or the host.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/FakePublisherSdk.h"
#include "services/ServiceHost.h"
#include "support/EngineTest.h"

namespace testing_support {

// Engine fixture with a scripted SDK installed and the services' dialogs captured.
class ServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = std::make_shared<FakePublisherSdk>();
        engine::PublisherSdk::Install(sdk);
        ServiceHost& host = ServiceHost::Instance();
        // The hook captures this fixture, so it must not be called once the fixture is gone.
        host.popDialog = [this](const std::string& text, std::function<void()> onOk) {
            pops.push_back(text);
            // Only the newest callback is kept, while pops collects the text of every dialog.
            popOk = std::move(onOk);
        };
        host.tipDialog = [this](const std::string& text) { tips.push_back(text); };
    }
    ServiceHost::Settings& Settings() { return ServiceHost::Instance().settings; }

    template <typename T>
    T* Make(const std::string& name) {
        return engine::World::Instance().GetActiveScene().CreateObject(name)->AddComponent<T>();
    }

    std::shared_ptr<FakePublisherSdk> sdk;
    std::vector<std::string> pops;
    std::function<void()> popOk;
    std::vector<std::string> tips;
};

}  // namespace testing_support
