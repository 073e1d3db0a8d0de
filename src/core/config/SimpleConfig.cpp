#include "core/config/SimpleConfig.h"

#include "core/util/Utility.h"
#include "engine/core/Log.h"

#include <charconv>
#include <filesystem>

namespace Zor {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A refused key is logged with its line breaks made visible.
std::string Visible(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] + 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

SimpleConfig::SimpleConfig(std::string path) : _path(std::move(path)) {
    if (!Utility::FileExists(_path))
        return;
    for (auto& [key, value] : Parse(Utility::ReadAllText(_path)))
        Store(std::move(key), std::move(value));
}

std::vector<std::pair<std::string, std::string>> SimpleConfig::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::pair<std::string, std::string>> out;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(end +
                               (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0 || eq == line.size() - 1)
            continue;
        std::string_view key = Trim(line.substr(0, eq));
        if (key.empty())
            continue;
        out.emplace_back(std::string(key), std::string(Trim(line.substr(eq + 1))));
    }
    return out;
}

void SimpleConfig::Store(std::string key, std::string value) {
    auto it = _dict.find(key);
    if (it != _dict.end()) {
        _entries[it->second].second = std::move(value);
        return;
    }
    _dict.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(value));
}

std::string SimpleConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _dict.find(std::string(key));
    return it == _dict.end() ? std::string(defaultValue) : _entries[it->second].second;
}

bool SimpleConfig::GetBoolean(std::string_view key, bool defaultValue) const {
    return ParseBoolean(GetString(key, defaultValue ? "True" : "False"));
}

bool SimpleConfig::ParseBoolean(const std::string& text) {
    std::string_view t = Trim(text);
    if (EqualsIgnoreCase(t, "true"))
        return true;
    if (EqualsIgnoreCase(t, "false"))
        return false;
    throw FormatError("String '" + text + "' was not recognized as a valid Boolean.");
}

int SimpleConfig::GetInt(std::string_view key, int defaultValue) const {
    return ParseInt(GetString(key, std::to_string(defaultValue)));
}

int SimpleConfig::ParseInt(const std::string& text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw FormatError("Input string '" + text + "' was not in a correct format.");
    return value;
}

bool SimpleConfig::SetString(std::string_view key, std::string_view value) {
    std::string_view k = Trim(key);
    std::string_view v = Trim(value);
    if (HasLineBreak(k) || HasLineBreak(v) || k.find('=') != std::string_view::npos) {
        engine::Log::Error(
            "SimpleConfig:SetString Refused!!A Key Holds A Line Break Or \"=\", Or The Value Holds "
            "A Line Break. key = {0}, path = {1}",
            Visible(k), _path);
        return false;
    }
    if (k.empty())
        return false;
    Store(std::string(k), std::string(v));
    return Save();
}

bool SimpleConfig::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

bool SimpleConfig::Save() const {
    std::string text;
    for (const auto& [key, value] : _entries) {
        text += key;
        text += " = ";
        text += value;
        text += '\n';
    }
    try {
        // The target stays in place until the new text is complete; only its ".meta" sibling
        // goes first, as for every file the host rewrites, and a missing folder is made.
        std::error_code ec;
        std::filesystem::remove(_path + ".meta", ec);
        std::filesystem::path folder = std::filesystem::path(_path).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder);
        Utility::WriteFileReplacing(_path, std::string_view(text));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("SimpleConfig:Save Failed!!path = {0}, error = {1}", _path, e.what());
        return false;
    }
}

} // namespace Zor
