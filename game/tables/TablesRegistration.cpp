/*
 * Installs a lookup from prop id to icon that reads the prop table when called and gives nullopt
 * without a row.
 */
#include "tables/TablesRegistration.h"

#include "framework/widgets/ShowRewardComponent.h"
#include "tables/StaticDataInterface.h"

void TablesRegistration::Register() {
    ShowRewardComponent::SetPropIcon([](const std::string& propId) -> std::optional<std::string> {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propId);
        return prop ? std::optional<std::string>(prop->Icon) : std::nullopt;
    });
}
