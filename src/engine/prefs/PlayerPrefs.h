#pragma once
// The engine's key-value preference store: per key a 32-bit int, a float or a string, kept in an
// SQLite file in the persistent data directory. Changes are committed by Save() and at a clean exit.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PlayerPrefs {
public:
    using Value = std::variant<int32_t, float, std::string>;
    static constexpr const char* kFileName = "prefs.sqlite";

    static bool HasKey(const std::string& key);
    // A read of a key that is absent, or holds another type, gives the default.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::optional<std::string> GetString(const std::string& key);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every change so far to disk.
    static void Save();
    // Commits and closes the store; the next use opens the one of the data directory then current.
    // The store also reopens by itself when the data directory changes.
    static void Close();

    // Every value of the store in `dir`, read without keeping it open; nothing, with the reason
    // in `error`, when there is no readable store there.
    static std::optional<std::map<std::string, Value>> ReadAll(const std::filesystem::path& dir, std::string& error);
};

}  // namespace engine
