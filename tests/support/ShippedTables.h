#pragma once

namespace testing_support {

// Loads the design tables shipped in assets/Game/Resources into StaticDataInterface.
void UseShippedTables();

}  // namespace testing_support
