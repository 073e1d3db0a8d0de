#include "launcher/CheckedDownloadHandler.h"

#include "core/util/Crc32Mpeg2.h"
#include "engine/core/Format.h"

namespace Zor {

CheckedDownloadHandler::CheckedDownloadHandler(std::string path, std::optional<ExpectedFile> expected)
    : DownloadHandlerFile(std::move(path)), _expected(std::move(expected)), _crc(Crc32Mpeg2::Initial) {}

void CheckedDownloadHandler::Begin(std::int64_t expectedLength) {
    _crc = Crc32Mpeg2::Initial;
    _received = 0;
    _mismatch = false;
    DownloadHandlerFile::Begin(expectedLength);
}

bool CheckedDownloadHandler::ReceiveData(const std::uint8_t* data, std::size_t length) {
    _crc = Crc32Mpeg2::Update(_crc, {data, length});
    _received += static_cast<std::int64_t>(length);
    return DownloadHandlerFile::ReceiveData(data, length);
}

void CheckedDownloadHandler::Complete(bool success) {
    if (success && _expected &&
        (crcText() != _expected->crc32 || (_expected->size >= 0 && _received != _expected->size))) {
        _mismatch = true;
        DownloadHandlerFile::Complete(false);
        SetError(
            engine::Format("The file is not the one listed: crc32 = {0}, size = {1}, expected crc32 = {2}, "
                           "size = {3}",
                           crcText(), _received, _expected->crc32, _expected->size));
        return;
    }
    DownloadHandlerFile::Complete(success);
}

} // namespace Zor
