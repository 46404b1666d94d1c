#include "support/ShippedTables.h"

#include <fstream>
#include <sstream>

#include "tables/StaticDataInterface.h"

namespace testing_support {

std::string ReadShippedTable(const std::string& path) {
    std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/Resources/" + path + ".csv", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void UseShippedTables() {
    StaticDataInterface::SetTextSource(ReadShippedTable);
    StaticDataInterface::Init();
}

}  // namespace testing_support
