#include "resources/BundleName.h"

#include "resources/SafeRelativePath.h"

#include <algorithm>

namespace Zor {

std::string_view BundleName::Extension(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t segment = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos || dot < segment ? std::string_view{} : name.substr(dot);
}

std::string BundleName::Stem(std::string_view name) {
    std::string out(name);
    const std::string ext(Extension(name));
    if (ext.empty()) {
        return out;
    }
    for (std::size_t at = out.find(ext); at != std::string::npos; at = out.find(ext, at)) {
        out.erase(at, ext.size());
    }
    return out;
}

std::string BundleName::Problem(std::string_view name) {
    if (!IsSafeRelativePath(name)) {
        return "not a relative path inside the bundle folder";
    }
    if (std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return "has upper-case letters (bundle names are looked up lower-cased)";
    }
    const std::string_view ext = Extension(name);
    if (ext.size() < 2) {
        return "has no extension (\".ab\" or a language code)";
    }
    if (!std::all_of(ext.begin() + 1, ext.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); })) {
        return "has an extension that is not letters and digits";
    }
    if (Stem(name) != name.substr(0, name.size() - ext.size())) {
        return "contains its extension text \"" + std::string(ext) +
               "\" elsewhere: the variant rule would change it";
    }
    return {};
}

} // namespace Zor
