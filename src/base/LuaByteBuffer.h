#pragma once
// Binary data as it crosses between the host and the scripts.
//
// `buffer` is the whole array, of which only the first `Length` bytes are meaningful; the array may be
// longer and its tail may hold bytes of earlier data. The script runtime pushes a byte buffer returned
// by a host function as the whole array (buffer.size() bytes) and one passed to a script callback as
// exactly `Length` bytes; both forms are at hand here.
//
// The array is held by value: copying a LuaByteBuffer copies its bytes, moving it hands them over, and
// two buffers never share an array, so reusing one as a decode target cannot change another's bytes.
// A default buffer has an empty array and Length 0.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Zor {

// Thrown when a copy would read outside its source (lengths and offsets come from the network and from
// files). Nothing is changed when it is thrown.
class ByteBufferRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

struct LuaByteBuffer {
    std::vector<std::uint8_t> buffer;
    int Length = 0;

    LuaByteBuffer() = default;
    // The buffer holds the array; Length is its size (at most INT32_MAX, else std::length_error).
    explicit LuaByteBuffer(std::vector<std::uint8_t> array);

    // Copies copyLen bytes of buf starting at offset to the start of the array, sets Length to copyLen
    // and advances offset by copyLen. The array is replaced by one of exactly copyLen bytes only when it
    // is shorter than copyLen; otherwise it stays, and its bytes beyond copyLen keep their old values.
    // Throws ByteBufferRangeError, changing nothing, when copyLen or offset is negative or
    // offset + copyLen is beyond the end of buf.
    void Copy(std::span<const std::uint8_t> buf, int& offset, int copyLen);
};

} // namespace Zor
