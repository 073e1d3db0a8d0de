#include "core/package/PackageFileIndex.h"

#include <cstddef>
#include <type_traits>

namespace Zor {

namespace {

template <typename T> void Put(std::uint8_t*& out, T value) {
    auto v = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        *out++ = static_cast<std::uint8_t>(v >> (8 * i));
}

template <typename T> T Get(const std::uint8_t*& in) {
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<std::make_unsigned_t<T>>(*in++) << (8 * i);
    return static_cast<T>(v);
}

} // namespace

void PackageFileIndex::Write(std::uint8_t* out) const {
    Put(out, id);
    Put(out, crc32);
    Put(out, dataOffset);
    Put(out, dataLen);
}

PackageFileIndex PackageFileIndex::Read(const std::uint8_t* in) {
    PackageFileIndex r;
    r.id = Get<std::uint64_t>(in);
    r.crc32 = Get<std::uint32_t>(in);
    r.dataOffset = Get<std::int32_t>(in);
    r.dataLen = Get<std::int32_t>(in);
    return r;
}

} // namespace Zor
