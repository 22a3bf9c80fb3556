/*
 * Passes typed preference reads and writes to the engine's PlayerPrefs, adding a range clamp, a
 * boolean encoding and a fallback for absent strings. The class keeps no state of its own. Its
 * setters do not call Save, so flushing is a separate step for the caller.
 */
#include "game/core/CPlayerPrefs.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

namespace tamblin {

using engine::PlayerPrefs;

int32_t CPlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }

int32_t CPlayerPrefs::GetIntInRange(const std::string& key, int32_t defaultValue, int32_t min, int32_t max) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    // With the range 0 to 5, a stored 9 reads as 5, while an absent key with default -1 has
    // already returned -1 above. min must not exceed max, or std::clamp is undefined.
    return std::clamp(PlayerPrefs::GetInt(key, defaultValue), min, max);
}

float CPlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return PlayerPrefs::GetFloat(key, defaultValue); }

std::string CPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key).value_or(defaultValue);
}

std::optional<std::string> CPlayerPrefs::GetString(const std::string& key) { return PlayerPrefs::GetString(key); }

bool CPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    // A stored 2 reads as false even when defaultValue is true, because the key exists.
    return PlayerPrefs::GetInt(key, 0) == 1;
}

void CPlayerPrefs::SetInt(const std::string& key, int32_t value) { PlayerPrefs::SetInt(key, value); }

void CPlayerPrefs::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }

void CPlayerPrefs::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }

void CPlayerPrefs::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool CPlayerPrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void CPlayerPrefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }

void CPlayerPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

void CPlayerPrefs::Save() { PlayerPrefs::Save(); }

}  // namespace tamblin
