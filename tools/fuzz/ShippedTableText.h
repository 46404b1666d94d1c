#pragma once
#include <fstream>
#include <sstream>
#include <string>

// The text of a shipped design table ("CSV/Chapter"), for the fuzz programs that need the tables.
inline std::string ShippedTableText(const std::string& path) {
    std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/Resources/" + path + ".csv", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
