#pragma once
// The work of zor-pak, apart from its command line (tests call it directly).
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorpak {

struct BuildOptions {
    std::string folder; // the files to pack
    std::string output; // the package to write (replaced as a whole)
    std::string prefix; // prepended to each relative path before hashing, e.g. "lua64"
    std::string pattern = "*";
};

class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Packs every matching file under the folder; two paths with the same id are refused before
// anything is written. Returns the number of files packed.
std::size_t Build(const BuildOptions& options, std::ostream& log);
// One line per entry: id, CRC-32, offset, length, and "crc mismatch" for a damaged blob.
void List(const std::string& package, std::ostream& out);
// Writes every blob to <folder>/<id as 8 hex digits>, or, with `path`, the one blob of that path
// to <folder>/<path>. Returns the number of files written.
std::size_t Extract(const std::string& package, const std::string& folder, const std::string& path,
                    std::ostream& log);

} // namespace zorpak
