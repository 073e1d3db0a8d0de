#include "launcher/PackageXor.h"

#include "core/io/FileStream.h"

#include <filesystem>
#include <span>
#include <vector>

namespace Zor {

void XorFileWithKey(const std::string& path, std::string_view key, std::size_t chunkSize) {
    if (key.empty())
        return;
    const std::string temporary = path + "decode";
    {
        FileStream in(path, FileMode::Open, FileAccess::Read);
        FileStream out(temporary, FileMode::Create, FileAccess::Write);
        std::vector<std::uint8_t> buffer(chunkSize);
        std::size_t k = 0; // position in the key, running on across chunks
        for (;;) {
            const std::size_t n = in.Read(buffer);
            if (n == 0)
                break;
            for (std::size_t i = 0; i < n; ++i) {
                buffer[i] ^= static_cast<std::uint8_t>(key[k]);
                k = k + 1 == key.size() ? 0 : k + 1;
            }
            out.Write(std::span(buffer).first(n));
        }
        out.Flush();
    }
    std::filesystem::rename(temporary, path); // replaces the package in one step
}

} // namespace Zor
