#include "ui/richtext/RichTextRegex.h"

#include "engine/core/Format.h"

#include <unicode/utypes.h>

#include <stdexcept>

namespace Zor {

RichTextRegex::RichTextRegex(std::string_view pattern) : pattern_(pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    compiled_.reset(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))),
        UREGEX_UNIX_LINES, where, status));
    if (U_FAILURE(status) || !compiled_) {
        compiled_.reset();
        throw std::invalid_argument(engine::Format("invalid pattern \"{0}\": {1} at offset {2}", pattern_,
                                                   u_errorName(status), where.offset));
    }
}

std::vector<RichTextRegex::Match> RichTextRegex::FindAll(const icu::UnicodeString& text) const {
    std::vector<Match> out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(compiled_->matcher(text, status));
    if (U_FAILURE(status)) {
        return out;
    }
    while (m->find(status) && U_SUCCESS(status)) {
        Match match;
        match.start = m->start(status);
        match.end = m->end(status);
        const int32_t groups = m->groupCount();
        for (int32_t g = 0; g <= groups; ++g) {
            match.groups.push_back(m->group(g, status));
        }
        out.push_back(std::move(match));
    }
    return out;
}

icu::UnicodeString RichTextRegex::ReplaceAll(const icu::UnicodeString& text,
                                             const icu::UnicodeString& replacement) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(compiled_->matcher(text, status));
    if (U_FAILURE(status)) {
        return text;
    }
    icu::UnicodeString result = m->replaceAll(replacement, status);
    return U_FAILURE(status) ? text : result;
}

} // namespace Zor
