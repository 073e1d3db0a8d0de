// Feeds arbitrary bytes to the TCP reassembler in chunks and decodes every packet it hands out
// into a reused record, then through the decipher.
// The first input byte chooses the chunk size, so one input also exercises split headers.
#include "net/NetworkMessage.h"
#include "net/PacketAssembler.h"
#include "net/Xxtea.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static Zor::PacketAssembler* assembler = new Zor::PacketAssembler();
    const std::size_t chunk = std::size_t{data[0]} * 37 + 1;
    ++data;
    --size;
    static const std::uint8_t key[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    static Zor::NetworkMessage record; // reused, as a connection reuses its records
    std::vector<std::uint8_t> body;
    bool resuming = false;
    auto sink = [&](std::span<const std::uint8_t> packet) {
        // Packets with an odd flag are refused once, like a full ring, to drive the paused path.
        if ((packet[4] & 1) != 0 && !resuming) {
            return false;
        }
        resuming = false;
        int at = 0;
        if (!record.Decode(packet, at) || record.len != packet.size() ||
            at != static_cast<int>(packet.size()) ||
            record.dataBuff.Length != static_cast<int>(packet.size()) - Zor::NetworkMessage::HeaderSize) {
            __builtin_trap();
        }
        body.assign(record.dataBuff.buffer.begin(), record.dataBuff.buffer.begin() + record.dataBuff.Length);
        Zor::XXTEA_De(body, key, 0, static_cast<int>(body.size()));
        return true;
    };
    bool refused = false;
    while (size > 0 && !refused) {
        auto space = assembler->FreeSpace();
        const std::size_t n = std::min({chunk, size, space.size()});
        std::memcpy(space.data(), data, n);
        assembler->Commit(static_cast<int>(n));
        data += n;
        size -= n;
        for (;;) {
            const auto result = assembler->Process(sink);
            refused = result.status == Zor::PacketAssembler::Status::BadLength;
            if (result.status != Zor::PacketAssembler::Status::Paused) {
                break;
            }
            resuming = true;
        }
    }
    // A connection gives up after a refused length; start the next input on a fresh stream.
    delete assembler;
    assembler = new Zor::PacketAssembler();
    return 0;
}
