#include "ExampleServer.h"

#include "DemoCommands.h"
#include "demo.pb.h"
#include "net/ByteBuffer.h"
#include "net/PacketAssembler.h"
#include "net/Protocol.h"
#include "net/Xxtea.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <random>
#include <span>
#include <stdexcept>
#include <thread>

namespace demo {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

struct Header {
    std::uint32_t len;
    std::uint8_t flag;
    std::uint16_t cmd;
    std::uint32_t uin;
    std::uint32_t roleId;
};

Header ReadHeader(std::span<const std::uint8_t> packet) {
    int at = 0;
    Header h{};
    h.len = Zor::Protocol::DecodeUInt32(packet, at);
    h.flag = Zor::Protocol::DecodeByte(packet, at);
    h.cmd = Zor::Protocol::DecodeUInt16(packet, at);
    h.uin = Zor::Protocol::DecodeUInt32(packet, at);
    h.roleId = Zor::Protocol::DecodeUInt32(packet, at);
    return h;
}

} // namespace

ExampleServer::ExampleServer(const ServerOptions& options, std::ostream& log)
    : options_(options), log_(log), acceptor_(io_) {
    if (options_.key.size() < static_cast<std::size_t>(Zor::XXTEA_KeySize))
        throw std::invalid_argument("the key must have at least 16 bytes");
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(options_.port));
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
}

ExampleServer::~ExampleServer() = default;

void ExampleServer::Stop() {
    stop_ = true;
}

void ExampleServer::Run() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.maxSeconds);
    acceptor_.non_blocking(true);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        tcp::socket socket(io_);
        boost::system::error_code ec;
        acceptor_.accept(socket, ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (ec) {
            log_ << "server: accept failed: " << ec.message() << std::endl;
            continue;
        }
        log_ << "server: client connected" << std::endl;
        try {
            Serve(socket);
        } catch (const std::exception& e) {
            log_ << "server: game ended: " << e.what() << std::endl;
        }
        ++games_;
        if (options_.once)
            break;
    }
}

std::vector<std::uint8_t> ExampleServer::Packet(std::uint16_t cmd, const std::string& body) {
    Zor::ByteBuffer enciphered;
    enciphered.WriteBytes({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    const std::span<const std::uint8_t> key{reinterpret_cast<const std::uint8_t*>(options_.key.data()),
                                            options_.key.size()};
    const int bodyLen = Zor::XXTEA_En(enciphered, key, 0);
    std::vector<std::uint8_t> packet(Zor::PacketAssembler::HeaderSize + bodyLen);
    int at = 0;
    Zor::Protocol::EncodeUInt32(static_cast<std::uint32_t>(packet.size()), packet, at);
    Zor::Protocol::EncodeByte(kFlagEnciphered, packet, at);
    Zor::Protocol::EncodeUInt16(cmd, packet, at);
    Zor::Protocol::EncodeUInt32(0, packet, at);
    Zor::Protocol::EncodeUInt32(0, packet, at);
    std::copy_n(enciphered.GetBuffer().begin(), bodyLen, packet.begin() + at);
    return packet;
}

void ExampleServer::Serve(tcp::socket& socket) {
    socket.non_blocking(false);
    std::mt19937 random(options_.seed);
    std::uniform_int_distribution<int> secretOf(1, 10);
    Zor::PacketAssembler assembler;
    const std::span<const std::uint8_t> key{reinterpret_cast<const std::uint8_t*>(options_.key.data()),
                                            options_.key.size()};
    bool done = false;
    while (!done && !stop_) {
        boost::system::error_code ec;
        std::size_t n =
            socket.read_some(asio::buffer(assembler.FreeSpace().data(), assembler.FreeSpace().size()), ec);
        if (ec == asio::error::eof) {
            log_ << "server: client left" << std::endl;
            return;
        }
        if (ec)
            throw boost::system::system_error(ec);
        assembler.Commit(static_cast<int>(n));
        std::vector<std::vector<std::uint8_t>> replies;
        auto result = assembler.Process([&](std::span<const std::uint8_t> packet) {
            Header h = ReadHeader(packet);
            std::vector<std::uint8_t> body(packet.begin() + Zor::PacketAssembler::HeaderSize, packet.end());
            if (h.flag & kFlagEnciphered) {
                int plain = Zor::XXTEA_De(body, key, 0, static_cast<int>(body.size()));
                if (plain < 0)
                    throw std::runtime_error("a body that does not decipher with the common key");
                body.resize(static_cast<std::size_t>(plain));
            }
            const std::string text(body.begin(), body.end());
            switch (h.cmd) {
            case kHello: {
                Hello hello;
                if (!hello.ParseFromString(text))
                    throw std::runtime_error("a Hello that does not parse");
                log_ << "server: hello from " << hello.name() << std::endl;
                Welcome welcome;
                welcome.set_greeting("Welcome, " + hello.name() + "!");
                welcome.set_rounds(options_.rounds);
                replies.push_back(Packet(kWelcome, welcome.SerializeAsString()));
                break;
            }
            case kGuess: {
                Guess guess;
                if (!guess.ParseFromString(text))
                    throw std::runtime_error("a Guess that does not parse");
                Verdict verdict;
                const int secret = secretOf(random);
                verdict.set_round(guess.round());
                verdict.set_secret(secret);
                verdict.set_points(std::max(0, 10 - 3 * std::abs(guess.value() - secret)));
                verdict.set_text(guess.value() == secret ? "exact!" : "close enough");
                log_ << "server: round " << guess.round() << " guess " << guess.value() << " secret "
                     << secret << std::endl;
                replies.push_back(Packet(kVerdict, verdict.SerializeAsString()));
                break;
            }
            case kBye:
                log_ << "server: bye" << std::endl;
                done = true;
                break;
            default:
                log_ << "server: unknown command " << h.cmd << std::endl;
            }
            return true;
        });
        if (result.status == Zor::PacketAssembler::Status::BadLength)
            throw std::runtime_error("a packet length of " + std::to_string(result.length));
        for (const auto& reply : replies)
            asio::write(socket, asio::buffer(reply));
    }
}

} // namespace demo
