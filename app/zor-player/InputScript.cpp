#include "InputScript.h"

#include "engine/core/Format.h"
#include "engine/core/Input.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace zorplayer {

namespace {

using Kind = InputEvent::Kind;

// A malformed line: its message (the caller adds the line number).
struct LineError {
    std::string message;
};

// The line without its comment: from a '#' outside a quoted string on.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Words split at white space; a quoted string (with its quotes) is one word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Space(line[i])) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        const std::size_t start = i;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                i += line[i] == '\\' ? 2 : 1;
            }
            i = std::min(i + 1, line.size());
        } else {
            while (i < line.size() && !Space(line[i])) {
                ++i;
            }
        }
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

double Time(std::string_view word) {
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v) || v < 0) {
        throw LineError{engine::Format("'{0}' is not a time in seconds", word)};
    }
    return v;
}

float Number(std::string_view word) {
    float v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) {
        throw LineError{engine::Format("'{0}' is not a number", word)};
    }
    return v;
}

int Finger(std::string_view word) {
    int v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < 0) {
        throw LineError{engine::Format("'{0}' is not a finger id", word)};
    }
    return v;
}

int Button(std::string_view word) {
    if (word == "left") {
        return 0;
    }
    if (word == "right") {
        return 1;
    }
    if (word == "middle") {
        return 2;
    }
    throw LineError{engine::Format("'{0}' is not a mouse button (left, right, middle)", word)};
}

engine::KeyCode Key(std::string_view word) {
    if (auto key = engine::KeyCodeFromName(word); key && *key != engine::KeyCode::None) {
        return *key;
    }
    throw LineError{engine::Format("'{0}' is not a key name", word)};
}

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// A quoted string with its escapes resolved.
std::string Text(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') {
        throw LineError{"text takes one string in double quotes"};
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        const char c = word[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 2 >= word.size()) {
            throw LineError{"the string ends in a lone backslash"};
        }
        switch (const char e = word[++i]) {
        case '"':
        case '\\':
            out += e;
            break;
        case 'n':
            out += '\n';
            break;
        case 'b':
            out += '\b';
            break;
        default:
            throw LineError{engine::Format("unknown escape '\\{0}' (\\\" \\\\ \\n \\b)", std::string(1, e))};
        }
    }
    if (!ValidUtf8(out)) {
        throw LineError{"the text is not UTF-8"};
    }
    return out;
}

struct Command {
    const char* name;
    Kind kind;
    std::size_t minValues, maxValues;
};

constexpr Command kCommands[] = {
    {"move", Kind::Move, 2, 2},
    {"press", Kind::Press, 0, 1},
    {"release", Kind::Release, 0, 1},
    {"wheel", Kind::Wheel, 2, 2},
    {"touch-begin", Kind::TouchBegin, 3, 3},
    {"touch-move", Kind::TouchMove, 3, 3},
    {"touch-end", Kind::TouchEnd, 1, 1},
    {"touch-cancel", Kind::TouchCancel, 1, 1},
    {"key-down", Kind::KeyDown, 1, 1},
    {"key-up", Kind::KeyUp, 1, 1},
    {"text", Kind::Text, 1, 1},
};

InputEvent ParseLine(const std::vector<std::string_view>& words) {
    InputEvent e;
    e.time = Time(words[0]);
    if (words.size() < 2) {
        throw LineError{"an event name follows the time"};
    }
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (words[1] == c.name) {
            command = &c;
        }
    }
    if (!command) {
        throw LineError{engine::Format("unknown event '{0}'", words[1])};
    }
    const std::size_t values = words.size() - 2;
    if (values < command->minValues || values > command->maxValues) {
        throw LineError{
            command->minValues == command->maxValues
                ? engine::Format("{0} takes {1} values, not {2}", command->name, command->minValues, values)
                : engine::Format("{0} takes at most {1} value, not {2}", command->name, command->maxValues,
                                 values)};
    }
    e.kind = command->kind;
    const auto value = [&](std::size_t i) {
        return words[2 + i];
    };
    switch (e.kind) {
    case Kind::Move:
    case Kind::Wheel:
        e.value = {Number(value(0)), Number(value(1))};
        break;
    case Kind::Press:
    case Kind::Release:
        e.button = values ? Button(value(0)) : 0;
        break;
    case Kind::TouchBegin:
    case Kind::TouchMove:
        e.finger = Finger(value(0));
        e.value = {Number(value(1)), Number(value(2))};
        break;
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        e.finger = Finger(value(0));
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        e.key = Key(value(0));
        break;
    case Kind::Text:
        e.text = Text(value(0));
        break;
    }
    return e;
}

} // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    int number = 0;
    double last = 0;
    for (std::size_t pos = 0;;) {
        const std::size_t eol = text.find('\n', pos);
        const std::string_view line = text.substr(pos, eol == std::string_view::npos ? eol : eol - pos);
        ++number;
        if (const std::vector<std::string_view> words = Words(WithoutComment(line)); !words.empty()) {
            try {
                InputEvent e = ParseLine(words);
                if (e.time < last) {
                    throw LineError{
                        engine::Format("time {0} comes before the time above it ({1})", words[0], last)};
                }
                last = e.time;
                script.events_.push_back(std::move(e));
            } catch (const LineError& e) {
                error = engine::Format("input: line {0}: {1}", number, e.message);
                return std::nullopt;
            }
        }
        if (eol == std::string_view::npos) {
            break;
        }
        pos = eol + 1;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = engine::Format("input: cannot read '{0}'", path);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) {
            error = engine::Format("input: '{0}' is larger than {1} bytes", path, kMaxFileBytes);
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = engine::Format("input: cannot read '{0}'", path);
        return std::nullopt;
    }
    return Parse(text, error);
}

void InputScript::FeedUntil(double now) {
    using engine::Input;
    while (next_ < events_.size() && events_[next_].time <= now) {
        const InputEvent& e = events_[next_++];
        switch (e.kind) {
        case Kind::Move:
            Input::MoveMouse(e.value);
            break;
        case Kind::Press:
            Input::PressMouseButton(e.button);
            break;
        case Kind::Release:
            Input::ReleaseMouseButton(e.button);
            break;
        case Kind::Wheel:
            Input::Scroll(e.value);
            break;
        case Kind::TouchBegin:
            Input::BeginTouch(e.finger, e.value);
            break;
        case Kind::TouchMove:
            Input::MoveTouch(e.finger, e.value);
            break;
        case Kind::TouchEnd:
            Input::EndTouch(e.finger);
            break;
        case Kind::TouchCancel:
            Input::CancelTouch(e.finger);
            break;
        case Kind::KeyDown:
            Input::PressKey(e.key);
            break;
        case Kind::KeyUp:
            Input::ReleaseKey(e.key);
            break;
        case Kind::Text:
            Input::TypeText(e.text);
            break;
        }
    }
}

} // namespace zorplayer
