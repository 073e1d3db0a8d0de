#pragma once
// Persistent key-value preferences (int, float, string), kept in one JSON file under the
// persistent folder. Every change is written through a temporary file and a rename, so a
// preference that was set survives a crash or a restart.
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // The file the preferences live in: "<persistentDataPath>/PlayerPrefs.json".
    static std::string FilePath();
    // Forgets what is in memory; the next access reads the file again (a restart, for tests).
    static void Reload();
};

} // namespace engine
