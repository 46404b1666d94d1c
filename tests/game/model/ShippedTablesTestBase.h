#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "RulesTestBase.h"
#include "tables/StaticDataInterface.h"

// The rules on the design tables the game ships with, every interface request recorded as in
// RulesTestBase. The player model is created from these tables on first use.
class ShippedTablesTestBase : public RulesTestBase {
  protected:
    void SetUp() override {
        RulesTestBase::SetUp();
        LoadShippedTables();
    }

    static std::string ReadShipped(const std::string& path) {
        std::ifstream file(std::string(MANTIS_ASSET_DIR) + "/Resources/" + path + ".csv", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void LoadShippedTables() {
        StaticDataInterface::SetTextSource(ReadShipped);
        StaticDataInterface::Init();
    }
};
