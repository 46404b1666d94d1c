#pragma once
#include <string>

namespace testing_support {

// The text of one design table shipped in assets/Game/Resources, named as the table source names
// it (without ".csv").
std::string ReadShippedTable(const std::string& path);

// Loads the design tables shipped in assets/Game/Resources into StaticDataInterface.
void UseShippedTables();

// Marks every tutorial group of the loaded Guide table finished, as in a game past the tutorial.
void FinishEveryGuideGroup();

}  // namespace testing_support
