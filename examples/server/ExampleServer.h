#pragma once
// The example game server: TCP on 127.0.0.1 only, the 15-byte packet header, bodies enciphered
// with the common key when the flag bit 4 is set (both ways), protobuf messages of demo.proto.
//
// One game per connection: Hello -> Welcome (rounds), then each Guess -> Verdict, Bye ends it.
// The server stops by itself after its time limit, or after the first game with `once`.
#include <utility> // before Asio: its headers use std::exchange without it

#include <boost/asio.hpp>

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace demo {

struct ServerOptions {
    int port = 0; // 0: any free port
    std::string key = "ZorExampleKey!16";
    int rounds = 3;
    unsigned seed = 7;
    bool once = false;
    double maxSeconds = 60;
};

class ExampleServer {
public:
    ExampleServer(const ServerOptions& options, std::ostream& log);
    ~ExampleServer();

    int port() const { return port_; }
    // Serves until Stop(), the time limit, or (with `once`) the end of the first game.
    void Run();
    void Stop();
    int gamesPlayed() const { return games_; }

private:
    void Serve(boost::asio::ip::tcp::socket& socket);
    std::vector<std::uint8_t> Packet(std::uint16_t cmd, const std::string& body);

    ServerOptions options_;
    std::ostream& log_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    int games_ = 0;
};

} // namespace demo
