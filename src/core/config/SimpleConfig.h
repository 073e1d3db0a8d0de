#pragma once
// A "key = value" text file, read whole at construction and rewritten whole on every change.
//
// Reading: a line is an entry when its first "=" is neither its first nor its last character;
// the key is the text before it and the value the text after it, both trimmed of white space.
// Lines end with "\n", "\r\n" or "\r"; a UTF-8 byte-order mark is skipped. A later line with the
// same key replaces the value but keeps the key's first position. Everything else is dropped.
//
// Writing: one "{0} = {1}" line per entry in first-stored order, written to a temporary file in
// the same folder and renamed over the old one, so a crash never leaves the file missing or cut.
// A key holding a line break or "=" and a value holding a line break are refused with a logged
// error: they would read back as other settings.
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zor {

// A stored text that does not parse as the type asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SimpleConfig {
public:
    explicit SimpleConfig(std::string path);

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // "true" or "false" in any letter case, white space around allowed; otherwise FormatError.
    bool GetBoolean(std::string_view key, bool defaultValue) const;
    // A signed 32-bit decimal integer, white space around allowed; otherwise FormatError.
    int GetInt(std::string_view key, int defaultValue) const;

    // True when the pair is stored and the file rewritten. False when nothing reached the file:
    // the key is empty after trimming (nothing changes), the pair is refused (logged, nothing
    // changes), or the file could not be written (logged; this object keeps the new value, so a
    // later successful save writes it).
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);

    const std::string& path() const { return _path; }
    // The entries in file order.
    const std::vector<std::pair<std::string, std::string>>& entries() const { return _entries; }

    // The parses of GetBoolean and GetInt; FormatError when the text does not parse.
    static bool ParseBoolean(const std::string& text);
    static int ParseInt(const std::string& text);

    // Parses one file's text into entries (the load step without the file).
    static std::vector<std::pair<std::string, std::string>> Parse(std::string_view text);

private:
    void Store(std::string key, std::string value);
    bool Save() const;

    std::string _path;
    std::vector<std::pair<std::string, std::string>> _entries;
    std::unordered_map<std::string, std::size_t> _dict; // key -> position in _entries
};

} // namespace Zor
