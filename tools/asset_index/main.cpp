// Rebuilds assets/Game/AssetIndex.json (or the index of the folder given) from the files and the
// labels file. Run it after adding, moving or labelling assets: cmake --build --preset release --target
// asset_index
#include <cstdio>

#include "engine/assets/AssetIndexBuilder.h"

int main(int argc, char** argv) {
    const char* root = argc > 1 ? argv[1] : MANTIS_ASSET_DIR;
    if (!engine::AssetIndexBuilder::Write(root)) return 1;
    std::printf("asset index written in %s\n", root);
    return 0;
}
