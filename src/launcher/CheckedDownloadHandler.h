#pragma once
// Streams a body into a file, as DownloadHandlerFile does (through "<path>.download", renamed
// over the file only when the transfer succeeded), and sums its CRC-32/MPEG-2 and size as the
// bytes arrive. With an expectation, a body of another checksum or size is refused before the
// rename: the transfer fails, the file at the path is left as it was and `mismatch()` is set.
#include "engine/web/DownloadHandlerFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zor {

// What a fetched file must be: its CRC-32/MPEG-2 as unsigned decimal text and its size in bytes
// (a negative size is not checked).
struct ExpectedFile {
    std::string crc32;
    std::int64_t size = -1;
};

class CheckedDownloadHandler : public engine::DownloadHandlerFile {
public:
    CheckedDownloadHandler(std::string path, std::optional<ExpectedFile> expected);

    void Begin(std::int64_t expectedLength) override;
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
    void Complete(bool success) override;

    // The CRC-32/MPEG-2 of the body received, as unsigned decimal text.
    std::string crcText() const { return std::to_string(_crc); }
    std::int64_t received() const { return _received; }
    bool mismatch() const { return _mismatch; }

private:
    std::optional<ExpectedFile> _expected;
    std::uint32_t _crc;
    std::int64_t _received = 0;
    bool _mismatch = false;
};

} // namespace Zor
