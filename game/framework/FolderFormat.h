#pragma once
#include <string>

namespace Vorn::Settings {

// Build-time settings kept in the settings asset; nothing reads them at run time.
enum class SaveDataKey { Default = 0, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9 };
enum class TextureSize { _256 = 256, _512 = 512, _1024 = 1024, _2048 = 2048 };

// The largest texture size of the textures of one folder.
struct FolderFormat {
    std::string folder;
    TextureSize maxSize = TextureSize::_2048;
};

}  // namespace Vorn::Settings
