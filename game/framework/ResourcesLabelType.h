#pragma once

// How an asset of the resources-folder list is treated at boot: left alone, or preloaded.
enum class ResourcesLabelType { None = 0, Preload = 1 };
