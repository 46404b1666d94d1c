// libFuzzer target for the save decoder: the input as Base64 text, as an envelope, and as CBOR
// inside a valid envelope. Every input must decode or be refused; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/storage/Base64.h"
#include "engine/storage/SaveEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = engine::Base64::Decode(text)) engine::SaveEnvelope::Decode(*bytes, "UserModel");
    const std::vector<uint8_t> raw(data, data + size);
    engine::SaveEnvelope::Decode(raw, "UserModel");
    engine::SaveEnvelope::Decode(engine::SaveEnvelope::Wrap("UserModel", raw), "UserModel");
    return 0;
}
