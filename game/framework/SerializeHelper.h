#pragma once
#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/SaveEnvelope.h"

// A record that can be saved: default-constructible, with to_json/from_json that describe its fields
// once (missing fields keep their defaults, unknown ones are ignored) and a type tag that names it in
// the stored form, so bytes saved for one type never decode as another.
template <typename T>
concept Saveable = std::default_initializable<T> && requires(const T& t, nlohmann::json& j, T& out) {
    { T::kSaveTypeTag } -> std::convertible_to<std::string_view>;
    to_json(j, t);
    from_json(std::as_const(j), out);
};

// Turns saved records into their stored forms and back. Every member turns a failure into an error
// line and an empty result; none throws.
class SerializeHelper {
  public:
    // The record's stored form as Base64 text; "" when it cannot be encoded.
    template <Saveable T>
    static std::string BinarySerilizeToString(const T& obj) {
        auto bytes = Encode(obj, "无法序列化成二级制字符串：");
        return bytes ? engine::Base64::Encode(*bytes) : std::string();
    }

    template <Saveable T>
    static std::optional<T> BinaryDeSerilalizeByString(const std::string& str) {
        auto bytes = engine::Base64::Decode(str);
        if (!bytes) {
            engine::Log::Error("无法反序列化二级制字符串：not Base64 text");
            return std::nullopt;
        }
        return Decode<T>(*bytes, "无法反序列化二级制字符串：");
    }

    // The record's stored form as bytes (the content of a save file).
    template <Saveable T>
    static std::optional<std::vector<uint8_t>> PackageSerilizeToBytes(const T& obj) {
        return Encode(obj, "PackageSerilizeToBytes 序列化失败：");
    }

    // None for missing or empty bytes, without a log.
    template <Saveable T>
    static std::optional<T> PackageDeSerilizeByBytes(const std::vector<uint8_t>& bytes) {
        if (bytes.empty()) return std::nullopt;
        return Decode<T>(bytes, "PackageDeSerilizeByBytes 反序列化失败：");
    }

  private:
    template <Saveable T>
    static std::optional<std::vector<uint8_t>> Encode(const T& obj, std::string_view failureLog) {
        try {
            nlohmann::json j;
            to_json(j, obj);
            return engine::SaveEnvelope::Encode(T::kSaveTypeTag, j);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(failureLog) + e.what());
            return std::nullopt;
        }
    }

    // Decoding starts from a default record and fills in what the stored form holds.
    template <Saveable T>
    static std::optional<T> Decode(const std::vector<uint8_t>& bytes, std::string_view failureLog) {
        std::string error;
        auto j = engine::SaveEnvelope::Decode(bytes, T::kSaveTypeTag, &error);
        if (!j) {
            engine::Log::Error(std::string(failureLog) + error);
            return std::nullopt;
        }
        try {
            T obj{};
            from_json(std::as_const(*j), obj);
            return obj;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(failureLog) + e.what());
            return std::nullopt;
        }
    }
};
