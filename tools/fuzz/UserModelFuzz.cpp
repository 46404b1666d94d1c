// libFuzzer target for the saved player record: the input is the CBOR payload, put inside a valid
// envelope and decoded as a save is, into UserModelRecord; a record that decodes is then repaired
// as the start does with a loaded save (on the shipped tables). Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ShippedTableText.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveEnvelope.h"
#include "framework/SerializeHelper.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    StaticDataInterface::SetTextSource(ShippedTableText);
    StaticDataInterface::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> payload(data, data + size);
    auto record = SerializeHelper::PackageDeSerilizeByBytes<UserModelRecord>(
        engine::SaveEnvelope::Wrap(UserModelRecord::kSaveTypeTag, payload));
    if (!record) return 0;
    UserModel model(std::move(*record));
    model.CheckSafeData();
    return 0;
}
