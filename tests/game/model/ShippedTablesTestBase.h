#pragma once
#include "RulesTestBase.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

// The rules on the design tables the game ships with, every interface request recorded as in
// RulesTestBase. The player model is created from these tables on first use.
class ShippedTablesTestBase : public RulesTestBase {
  protected:
    void SetUp() override {
        RulesTestBase::SetUp();
        LoadShippedTables();
    }

    static void LoadShippedTables() { testing_support::UseShippedTables(); }
};
