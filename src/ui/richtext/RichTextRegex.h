#pragma once
// A compiled pattern of the rich-text markup, matched over UTF-16 text (ICU). The usual syntax with
// lazy quantifiers; "." matches every character but a line feed (a carriage return included).
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class RichTextRegex {
public:
    struct Match {
        int32_t start = 0; // UTF-16 units
        int32_t end = 0;
        std::vector<icu::UnicodeString> groups; // group 0 (the whole match) first
    };

    // Throws std::invalid_argument naming the pattern when it does not compile.
    explicit RichTextRegex(std::string_view pattern);

    const std::string& pattern() const { return pattern_; }
    // Every match, left to right, none overlapping.
    std::vector<Match> FindAll(const icu::UnicodeString& text) const;
    // Every match replaced; "$n" in `replacement` stands for group n.
    icu::UnicodeString ReplaceAll(const icu::UnicodeString& text,
                                  const icu::UnicodeString& replacement) const;

private:
    std::string pattern_;
    std::unique_ptr<icu::RegexPattern> compiled_;
};

} // namespace Zor
