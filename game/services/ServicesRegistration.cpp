/*
 * Makes the ad dialog creatable by name and passes issue reports to NetAPI::commitBug, with null
 * for its last two arguments.
 */
#include "services/ServicesRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "framework/IssueReport.h"
#include "services/NetAPI.h"
#include "services/StandInAdDialog.h"

void ServicesRegistration::Register() {
    engine::ComponentRegistry::Register<StandInAdDialog>("StandInAdDialog");
    IssueReport::SetReporter([](const std::string& title, const std::string& content) {
        NetAPI::commitBug(title, content, nullptr, nullptr);
    });
}
