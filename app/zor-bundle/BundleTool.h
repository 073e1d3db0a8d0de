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
int Build(const std::string& description, const std::string& outputFolder, std::ostream& out);
// Prints the bundle's name and assets (and a manifest's bundles).
void List(const std::string& bundleFile, std::ostream& out);

} // namespace zorbundle
