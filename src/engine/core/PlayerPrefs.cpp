#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct PrefsState {
    std::mutex mutex;
    std::optional<nlohmann::json> values;
    std::string loadedFrom;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

// Loads on first use, and again when the persistent folder changed.
nlohmann::json& Values(PrefsState& s) {
    std::string path = PlayerPrefs::FilePath();
    if (s.values && s.loadedFrom == path) {
        return *s.values;
    }
    s.values = nlohmann::json::object();
    s.loadedFrom = path;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        try {
            auto parsed = nlohmann::json::parse(in);
            if (parsed.is_object()) {
                s.values = std::move(parsed);
            }
        } catch (const std::exception& e) {
            Log::Error("PlayerPrefs: unreadable file {0}: {1}", path, e.what());
        }
    }
    return *s.values;
}

void Write(PrefsState& s) {
    fs::path path = s.loadedFrom;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << s.values->dump(1);
        if (!out.flush()) {
            Log::Error("PlayerPrefs: cannot write {0}", tmp.string());
            return;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot replace {0}: {1}", path.string(), ec.message());
    }
}

template <typename T> void Set(const std::string& key, T value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Values(s)[key] = std::move(value);
    Write(s);
}

template <typename T, typename Check> T Get(const std::string& key, T fallback, Check isType) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& v = Values(s);
    auto it = v.find(key);
    if (it == v.end() || !isType(*it)) {
        return fallback;
    }
    return it->template get<T>();
}

} // namespace

std::string PlayerPrefs::FilePath() {
    return Application::persistentDataPath() + "/PlayerPrefs.json";
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, static_cast<double>(value));
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue, [](const nlohmann::json& j) { return j.is_number_integer(); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(
        Get<double>(key, defaultValue, [](const nlohmann::json& j) { return j.is_number_float(); }));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue, [](const nlohmann::json& j) { return j.is_string(); });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return Values(s).contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (Values(s).erase(key) > 0) {
        Write(s);
    }
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Values(s) = nlohmann::json::object();
    Write(s);
}

void PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Values(s);
    Write(s);
}

void PlayerPrefs::Reload() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.values.reset();
}

} // namespace engine
