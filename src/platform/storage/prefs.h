#pragma once

#include <string>

namespace engine {

// The preference store: one JSON object in DataFolder()/prefs.json mapping each key to a number
// or a string. Loaded at first use (and again after the data folder changes); changes stay in
// memory until Save. A getter of a key holding another type returns its default.
class Prefs {
  public:
    // Stores an integer (a JSON integer).
    static void SetInt(const std::string& key, int v);
    // The integer under `key`, or `defaultValue` when missing or not an integer.
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Stores a float (a JSON number with a fraction).
    static void SetFloat(const std::string& key, float v);
    // The float under `key`, or `defaultValue` when missing or not a float.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Stores a string.
    static void SetString(const std::string& key, const std::string& v);
    // The string under `key`, or `defaultValue` when missing or not a string.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // True when `key` holds a value of any type.
    static bool HasKey(const std::string& key);
    // Removes `key` (nothing when missing).
    static void DeleteKey(const std::string& key);
    // Removes every key.
    static void DeleteAll();
    // Writes the file atomically, only when something changed since the last load or save.
    static void Save();
    // Forgets the memory state, unsaved changes included; the next access reads the file again.
    static void Reload();
};

}  // namespace engine
