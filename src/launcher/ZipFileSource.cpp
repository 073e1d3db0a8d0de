#include "launcher/ZipFileSource.h"

#include <cerrno>
#include <exception>
#include <span>

namespace Zor {

ZipFileSource::ZipFileSource(const std::string& path)
    : _file(path, FileMode::Open, FileAccess::Read), _length(_file.Length()) {
    zip_error_init(&_error);
}

zip_source_t* ZipFileSource::CreateSource(zip_error_t* error) {
    return zip_source_function_create(&ZipFileSource::Callback, this, error);
}

zip_int64_t ZipFileSource::Callback(void* self, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    return static_cast<ZipFileSource*>(self)->Handle(data, len, cmd);
}

zip_int64_t ZipFileSource::Handle(void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        _position = 0;
        return 0;
    case ZIP_SOURCE_READ:
        try {
            _file.Seek(_position);
            std::size_t n =
                _file.Read(std::span(static_cast<std::uint8_t*>(data), static_cast<std::size_t>(len)));
            _position += static_cast<std::int64_t>(n);
            return static_cast<zip_int64_t>(n);
        } catch (const std::exception&) {
            zip_error_set(&_error, ZIP_ER_READ, EIO);
            return -1;
        }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = static_cast<zip_uint64_t>(_length);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&_error, data, len);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&_error);
        return 0;
    case ZIP_SOURCE_SEEK: {
        zip_int64_t at = zip_source_seek_compute_offset(
            static_cast<zip_uint64_t>(_position), static_cast<zip_uint64_t>(_length), data, len, &_error);
        if (at < 0)
            return -1;
        _position = at;
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return _position;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&_error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace Zor
