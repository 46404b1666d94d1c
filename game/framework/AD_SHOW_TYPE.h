#pragma once

namespace Vorn::Settings {

// How rewarded ads behave: Pass grants at once, Simulation shows a stand-in, Real asks the SDK,
// Close hides ad offers.
enum class AD_SHOW_TYPE { Pass = 0, Simulation = 1, Real = 2, Close = 3 };

}  // namespace Vorn::Settings
