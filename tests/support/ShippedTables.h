#pragma once
#include <string>

namespace testing_support {

// The text of one design table shipped in assets/Game/Resources, named as the table source names
// it (without ".csv").
std::string ReadShippedTable(const std::string& path);

// Loads the design tables shipped in assets/Game/Resources into StaticDataInterface.
void UseShippedTables();

}  // namespace testing_support
