#include "net/NetworkMessage.h"

#include "engine/core/Log.h"
#include "net/Protocol.h"

#include <algorithm>

namespace Zor {

bool NetworkMessage::Encode(std::span<std::uint8_t> buff, int& offset) const {
    const std::size_t need = std::size_t{HeaderSize} + static_cast<std::size_t>(dataBuff.Length);
    if (offset < 0 || dataBuff.Length < 0 || static_cast<std::size_t>(offset) > buff.size() ||
        buff.size() - offset < need || dataBuff.buffer.size() < static_cast<std::size_t>(dataBuff.Length)) {
        engine::Log::Error("NetworkMessage:Encode Failed!!buffLen = {0}, offset = {1}, msgLen = {2}",
                           buff.size(), offset, need);
        return false;
    }
    Protocol::EncodeUInt32(len, buff, offset);
    Protocol::EncodeByte(flag, buff, offset);
    Protocol::EncodeUInt16(cmd, buff, offset);
    Protocol::EncodeUInt32(uin, buff, offset);
    Protocol::EncodeUInt32(roleId, buff, offset);
    std::copy_n(dataBuff.buffer.begin(), dataBuff.Length, buff.begin() + offset);
    offset += dataBuff.Length;
    return true;
}

bool NetworkMessage::Decode(std::span<const std::uint8_t> buff, int& offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) > buff.size() || buff.size() - offset < HeaderSize) {
        return false;
    }
    const std::uint32_t total = Protocol::PeekUInt32(buff, offset);
    if (total < HeaderSize || total > buff.size() - offset) {
        return false;
    }
    len = Protocol::DecodeUInt32(buff, offset);
    flag = Protocol::DecodeByte(buff, offset);
    cmd = Protocol::DecodeUInt16(buff, offset);
    uin = Protocol::DecodeUInt32(buff, offset);
    roleId = Protocol::DecodeUInt32(buff, offset);
    dataBuff.Copy(buff, offset, static_cast<int>(total - HeaderSize));
    return true;
}

} // namespace Zor
