#include "engine/ui/text/RichTextParser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

using View = std::u32string_view;

bool StartsWith(View s, std::size_t at, View prefix) {
    return s.size() - at >= prefix.size() && s.compare(at, prefix.size(), prefix) == 0;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + 10;
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A') + 10;
    }
    return -1;
}

// ASCII only (everything a number can hold); false for anything else.
bool Narrow(View s, std::string& out) {
    out.clear();
    for (char32_t c : s) {
        if (c > 0x7F) {
            return false;
        }
        out.push_back(static_cast<char>(c));
    }
    return true;
}

View Unquote(View v) {
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// A finite decimal number (optionally signed, with a fraction).
std::optional<float> ParseNumber(View v) {
    std::string s;
    if (v.empty() || !Narrow(v, s)) {
        return std::nullopt;
    }
    float value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// <size=N>: N decimal digits, 1..1000.
std::optional<int> ParseSize(View v) {
    if (v.empty() || v.size() > 4) {
        return std::nullopt;
    }
    int n = 0;
    for (char32_t c : v) {
        if (c < U'0' || c > U'9') {
            return std::nullopt;
        }
        n = n * 10 + static_cast<int>(c - U'0');
    }
    if (n < 1 || n > 1000) {
        return std::nullopt;
    }
    return n;
}

// The attributes of <quad .../>: "name=value" separated by spaces.
std::optional<RichTextQuad> ParseQuad(View attributes, float sizeInEffect) {
    RichTextQuad quad;
    quad.size = sizeInEffect;
    std::size_t i = 0;
    while (i < attributes.size()) {
        if (attributes[i] == U' ') {
            ++i;
            continue;
        }
        std::size_t end = attributes.find(U' ', i);
        if (end == View::npos) {
            end = attributes.size();
        }
        const View pair = attributes.substr(i, end - i);
        i = end;
        const std::size_t eq = pair.find(U'=');
        if (eq == View::npos || eq == 0 || eq + 1 == pair.size()) {
            return std::nullopt;
        }
        const View name = pair.substr(0, eq);
        const View value = Unquote(pair.substr(eq + 1));
        if (name == U"material") {
            continue;
        }
        const std::optional<float> number = ParseNumber(value);
        if (!number) {
            return std::nullopt;
        }
        if (name == U"size") {
            quad.size = *number;
        } else if (name == U"width") {
            quad.widthRatio = *number;
        } else if (name == U"x") {
            quad.uv.x = *number;
        } else if (name == U"y") {
            quad.uv.y = *number;
        } else if (name == U"w") {
            quad.uv.width = *number;
        } else if (name == U"h") {
            quad.uv.height = *number;
        } else {
            return std::nullopt;
        }
    }
    return quad;
}

struct Style {
    std::vector<std::optional<Color32>> colors; // an entry per open <color>; nullopt: kept as it was
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
};

class Parser {
public:
    Parser(View source, RichTextParse& out) : source_(source), out_(out) {}

    void Run() {
        std::size_t i = 0;
        while (i < source_.size()) {
            const std::size_t tagLength = source_[i] == U'<' ? Tag(i) : 0;
            if (tagLength > 0) {
                EndRun();
                i += tagLength;
                continue;
            }
            Shown(i);
            ++i;
        }
        EndRun();
    }

private:
    // The length of the tag at `at` (applied to the style), or 0 when it is literal text.
    std::size_t Tag(std::size_t at) {
        if (StartsWith(source_, at, U"<color=")) {
            const std::size_t close = source_.find(U'>', at + 7);
            if (close == View::npos) {
                return 0;
            }
            Color32 c;
            const bool parsed =
                RichTextParser::ParseColor(Unquote(source_.substr(at + 7, close - at - 7)), c);
            style_.colors.push_back(parsed ? std::optional<Color32>(c) : CurrentColor());
            return close - at + 1;
        }
        if (StartsWith(source_, at, U"</color>")) {
            if (!style_.colors.empty()) {
                style_.colors.pop_back();
            }
            return 8;
        }
        if (StartsWith(source_, at, U"<b>")) {
            ++style_.bold;
            return 3;
        }
        if (StartsWith(source_, at, U"</b>")) {
            style_.bold = style_.bold > 0 ? style_.bold - 1 : 0;
            return 4;
        }
        if (StartsWith(source_, at, U"<i>")) {
            ++style_.italic;
            return 3;
        }
        if (StartsWith(source_, at, U"</i>")) {
            style_.italic = style_.italic > 0 ? style_.italic - 1 : 0;
            return 4;
        }
        if (StartsWith(source_, at, U"<size=")) {
            const std::size_t close = source_.find(U'>', at + 6);
            if (close == View::npos) {
                return 0;
            }
            const std::optional<int> size = ParseSize(source_.substr(at + 6, close - at - 6));
            if (!size) {
                return 0;
            }
            style_.sizes.push_back(*size);
            return close - at + 1;
        }
        if (StartsWith(source_, at, U"</size>")) {
            if (!style_.sizes.empty()) {
                style_.sizes.pop_back();
            }
            return 7;
        }
        if (StartsWith(source_, at, U"<quad") && at + 5 < source_.size() &&
            (source_[at + 5] == U' ' || source_[at + 5] == U'/')) {
            const std::size_t close = source_.find(U'>', at + 5);
            if (close == View::npos || source_[close - 1] != U'/') {
                return 0;
            }
            std::optional<RichTextQuad> quad =
                ParseQuad(source_.substr(at + 5, close - 1 - (at + 5)),
                          style_.sizes.empty() ? 0.0f : static_cast<float>(style_.sizes.back()));
            if (!quad) {
                return 0;
            }
            quad->sourceIndex = at;
            out_.quads.push_back(*quad);
            return close - at + 1;
        }
        return 0;
    }

    std::optional<Color32> CurrentColor() const {
        return style_.colors.empty() ? std::nullopt : style_.colors.back();
    }

    void Shown(std::size_t at) {
        if (!open_) {
            RichTextRun run;
            run.sourceStart = at;
            if (const std::optional<Color32> c = CurrentColor()) {
                run.color = *c;
                run.colorSet = true;
            }
            if (!style_.sizes.empty()) {
                run.size = style_.sizes.back();
                run.sizeSet = true;
            }
            run.bold = style_.bold > 0;
            run.italic = style_.italic > 0;
            out_.runs.push_back(std::move(run));
            open_ = true;
        }
        out_.runs.back().text.push_back(source_[at]);
    }

    void EndRun() { open_ = false; }

    View source_;
    RichTextParse& out_;
    Style style_;
    bool open_ = false;
};

struct NamedColor {
    View name;
    Color32 color;
};

constexpr NamedColor kNamedColors[] = {
    {U"black", {0, 0, 0, 255}},      {U"white", {255, 255, 255, 255}}, {U"red", {255, 0, 0, 255}},
    {U"green", {0, 255, 0, 255}},    {U"blue", {0, 0, 255, 255}},      {U"yellow", {255, 255, 0, 255}},
    {U"cyan", {0, 255, 255, 255}},   {U"magenta", {255, 0, 255, 255}}, {U"grey", {128, 128, 128, 255}},
    {U"gray", {128, 128, 128, 255}}, {U"orange", {255, 165, 0, 255}},  {U"purple", {128, 0, 128, 255}},
    {U"clear", {0, 0, 0, 0}},
};

} // namespace

RichTextParse RichTextParser::Parse(std::u32string_view source, bool richText) {
    RichTextParse out;
    if (!richText) {
        if (!source.empty()) {
            RichTextRun run;
            run.text = std::u32string(source);
            out.runs.push_back(std::move(run));
        }
        return out;
    }
    Parser(source, out).Run();
    return out;
}

bool RichTextParser::ParseColor(std::u32string_view value, Color32& out) {
    if (!value.empty() && value.front() == U'#') {
        const View hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
            return false;
        }
        int digits[8] = {};
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) {
                return false;
            }
        }
        auto channel = [&](std::size_t k) -> std::uint8_t {
            if (hex.size() <= 4) {
                return static_cast<std::uint8_t>(digits[k] * 17);
            }
            return static_cast<std::uint8_t>(digits[2 * k] * 16 + digits[2 * k + 1]);
        };
        const bool alpha = hex.size() == 4 || hex.size() == 8;
        out = Color32(channel(0), channel(1), channel(2), alpha ? channel(3) : std::uint8_t{255});
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            out = named.color;
            return true;
        }
    }
    return false;
}

} // namespace engine
