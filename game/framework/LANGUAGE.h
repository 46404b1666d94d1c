#pragma once

namespace Vorn::Settings {

// The languages a build can be set to; Default lets the device decide.
enum class LANGUAGE { Default = 0, CN = 1, TW = 2, EN = 3 };

}  // namespace Vorn::Settings
