#include "support/ShippedTables.h"

#include <fstream>
#include <sstream>
#include <string>

#include "tables/StaticDataInterface.h"

namespace testing_support {

void UseShippedTables() {
    StaticDataInterface::SetTextSource([](const std::string& path) {
        std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/Resources/" + path + ".csv");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    });
    StaticDataInterface::Init();
}

}  // namespace testing_support
