#include "core/io/Stream.h"

namespace Zor {

bool Stream::ReadFully(std::span<std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t n = Read(data.subspan(done));
        if (n == 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace Zor
