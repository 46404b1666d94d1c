#pragma once

namespace Vorn::Settings {

// Where assets come from: the built-in resources folder by path, or the asset catalogue by key.
enum class RES_LOAD_MODE { Resources = 0, Catalogue = 1 };

}  // namespace Vorn::Settings
