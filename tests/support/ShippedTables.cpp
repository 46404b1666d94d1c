/*
 * Feeds table text from disk to StaticDataInterface, whose source must be set before Init.
 * Finishing the guide groups reads the loaded Guide table, so it comes after that.
 */
#include "support/ShippedTables.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace testing_support {

std::string ReadShippedTable(const std::string& path) {
    std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/Resources/" + path + ".csv", std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened yields an empty string, not an error.
    text << file.rdbuf();
    return text.str();
}

void UseShippedTables() {
    StaticDataInterface::SetTextSource(ReadShippedTable);
    StaticDataInterface::Init();
}

void FinishEveryGuideGroup() {
    std::vector<int>& finished = UserModel::Instance().mFinishedGuideGroupList;
    // Ids already in the list are skipped, so repeated calls add no duplicates.
    for (const auto& [id, row] : StaticDataInterface::Guide.mDatas)
        if (std::find(finished.begin(), finished.end(), row.ID) == finished.end()) finished.push_back(row.ID);
}

}  // namespace testing_support
