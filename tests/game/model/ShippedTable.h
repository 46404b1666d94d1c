#pragma once
#include <fstream>
#include <sstream>
#include <string>

// The text of one shipped design table, named as the table source names it (without ".csv").
inline std::string ReadShipped(const std::string& path) {
    std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/Resources/" + path + ".csv", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
