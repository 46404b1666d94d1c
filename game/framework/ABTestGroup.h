#pragma once

// The A/B group; it chooses the folder of the design tables.
enum class ABTestGroup { Default = 0, Test_1 = 1, Test_2 = 2, Test_3 = 3, Test_4 = 4, Test_5 = 5 };
