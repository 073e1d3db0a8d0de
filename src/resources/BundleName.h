#pragma once
// Bundle names and the language-variant rule.
//
// A bundle name is a relative path with "/" between folders and an extension: ".ab" for the
// default variant, "." plus a language code for a language variant. The extension is the text
// from the last "." of the last path segment; the variant rule removes every occurrence of that
// text from the name and appends another extension, so a name in which the extension text also
// occurs earlier ("a.ab/b.ab") would come out changed: such names are refused where bundles are made.
#include <string>
#include <string_view>

namespace Zor {

struct BundleName {
    // ".ab" for "ui/main.ab"; "" when the last segment has no ".".
    static std::string_view Extension(std::string_view name);
    // `name` with every occurrence of its extension removed ("a.ab/b.ab" -> "a/b").
    static std::string Stem(std::string_view name);
    // Why `name` cannot be a bundle name ("" when it can): empty, unsafe path, upper case (the
    // asset loader lower-cases bundle names), no extension, or mangled by the variant rule.
    static std::string Problem(std::string_view name);
};

} // namespace Zor
