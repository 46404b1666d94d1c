#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/SceneSingleton.h"
#include "framework/SerializableDictionary.h"

// The daily store: flags and counters that live for one calendar day at UTC+8, measured on the
// trusted network clock. On a new day it empties itself and announces it on the bus.
class ReflashDataManager : public SceneSingleton<ReflashDataManager> {
  public:
    using Store = Serialization::SerializableDictionary<std::string, std::string>;

    static constexpr const char* REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
    static constexpr const char* LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";
    static constexpr float kCheckIntervalSeconds = 60.0f;

    // Starts the 60-second check, loads the store and checks at once.
    void Init();
    void CkeckReflash();
    void ResetData();

    std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    // The stored text as a decimal integer; 0 when absent or not a number.
    int32_t GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    bool GetBool(const std::string& key) const;
    void SetBool(const std::string& key, bool value);

  private:
    void SaveData();
    Store datas;
};
