#pragma once
// Typed access to the preference store with defaults; booleans are kept as the integers 1 and 0.

#include <cstdint>
#include <optional>
#include <string>

namespace tamblin {

class CPlayerPrefs {
public:
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    // A stored count or index kept to its meaningful range: a value outside it (a damaged or
    // edited store) reads as the nearer end. The default, for an absent key, is given as it is.
    static int32_t GetIntInRange(const std::string& key, int32_t defaultValue, int32_t min, int32_t max);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The stored string, or nothing when the key is absent: for keys whose default is nothing.
    static std::optional<std::string> GetString(const std::string& key);
    // True exactly when the key holds the integer 1; the default only when the key is absent.
    static bool GetBool(const std::string& key, bool defaultValue);

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace tamblin
