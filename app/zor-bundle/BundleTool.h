#pragma once
// zor-bundle: builds bundles and the manifest bundle "Resource" from a folder description, and
// lists a bundle's contents. The description format is in docs/bundles.md.
#include <ostream>
#include <stdexcept>
#include <string>

namespace zorbundle {

// A description the tool refuses (the message says which bundle or asset and why).
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `description` (bundles.json; files are relative to its folder), checks it and writes every
// bundle under `outputFolder` at its name, plus "Resource". Returns the number of bundles written.
// With a `fileListVersion`, also writes `outputFolder`/filelist.txt: every file written (the
// bundles in description order, then "Resource") in the resource file list format, with its
// CRC-32/MPEG-2, its size, that version folder's name and its "priority" from the description
// (0 when absent, and for "Resource").
int Build(const std::string& description, const std::string& outputFolder, std::ostream& out,
          const std::string& fileListVersion = {});
// Prints the bundle's name and assets (and a manifest's bundles).
void List(const std::string& bundleFile, std::ostream& out);

} // namespace zorbundle
