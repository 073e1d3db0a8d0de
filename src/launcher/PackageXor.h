#pragma once
// The script package may be stored XOR-scrambled with the installation's "ConfuseKey" (an
// obfuscation of the shipped file, no protection: the key ships beside it). Applying the same
// key again gives the file back.
#include <cstddef>
#include <string>
#include <string_view>

namespace Zor {

// XORs the file's byte at offset k with key[k mod key length], reading it in chunks of one
// buffer; the result goes to "<path>decode" in the same folder, which then replaces the file.
// An empty key changes nothing. Throws std::filesystem::filesystem_error when a file fails.
void XorFileWithKey(const std::string& path, std::string_view key, std::size_t chunkSize = 2097152);

} // namespace Zor
