#pragma once
// A libzip source over one archive file that knows where in the file it last read, so that a
// reader of the archive can tell how far through the file it is.
#include "core/io/FileStream.h"

#include <zip.h>

#include <cstdint>
#include <string>

namespace Zor {

class ZipFileSource {
public:
    // Opens the file; throws std::filesystem::filesystem_error when it cannot be read.
    explicit ZipFileSource(const std::string& path);
    ZipFileSource(const ZipFileSource&) = delete;
    ZipFileSource& operator=(const ZipFileSource&) = delete;

    // A new libzip source reading this file; this object must outlive it.
    zip_source_t* CreateSource(zip_error_t* error);

    std::int64_t length() const { return _length; }
    // The offset after the last byte read.
    std::int64_t position() const { return _position; }

private:
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t len, zip_source_cmd_t cmd);
    zip_int64_t Handle(void* data, zip_uint64_t len, zip_source_cmd_t cmd);

    FileStream _file;
    std::int64_t _length = 0;
    std::int64_t _position = 0;
    zip_error_t _error;
};

} // namespace Zor
