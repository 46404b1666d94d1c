// libFuzzer target for templates: the input is the text of a template file, instantiated against the
// shipped component classes and assets (nested templates, sprites, the guide table), shown, and run
// for two frames. Every text must build or be refused with binding errors; nothing may crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ShippedTableText.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Template.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kInputKey = "Fuzz/Input.prefab";

std::string& InputFile() {
    static std::string file;
    return file;
}

// The shipped asset index with the input's key, read once: reading it is most of a short run.
engine::AssetCatalogue& Catalogue() {
    static engine::AssetCatalogue catalogue;
    return catalogue;
}

// Each input starts from a fresh world, catalogue and template cache, as each test does, so nothing
// one input leaves behind reaches the next.
void FreshWorld() {
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::AssetCatalogue::Instance() = Catalogue();
    StaticDataInterface::SetTextSource(ShippedTableText);
    StaticDataInterface::Guide.Init();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    InputFile() = (std::filesystem::temp_directory_path() /
                   ("mantis-fuzz-template-" + std::to_string(::getpid()) + ".prefab"))
                      .string();
    Catalogue().Open(MANTIS_ASSET_DIR);
    Catalogue().Add({kInputKey, std::filesystem::relative(InputFile(), MANTIS_ASSET_DIR).string(), {}});
    GameScenes::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FreshWorld();
    engine::Template::Instantiate(kInputKey, nullptr);
    for (int frame = 0; frame < 2; ++frame) engine::World::Instance().Step(1.0f / 60.0f);
    return 0;
}
