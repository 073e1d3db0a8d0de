// zor-example-server: the example game's server, on 127.0.0.1 only.
#include "ExampleServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>

namespace {
demo::ExampleServer* g_server = nullptr;
extern "C" void OnSignal(int) {
    if (g_server)
        g_server->Stop();
}
} // namespace

int main(int argc, char** argv) {
    demo::ServerOptions options;
    std::string portFile;
    CLI::App app{"zor-example-server: the example game's server (127.0.0.1 only)"};
    app.add_option("-p,--port", options.port, "TCP port (0: any free port)")->capture_default_str();
    app.add_option("--port-file", portFile, "write the port into this file once listening");
    app.add_option("-k,--key", options.key, "common cipher key, at least 16 bytes")->capture_default_str();
    app.add_option("--rounds", options.rounds, "rounds per game")->capture_default_str();
    app.add_option("--seed", options.seed, "seed of the rounds' numbers")->capture_default_str();
    app.add_option("-t,--seconds", options.maxSeconds, "stop after this many seconds")->capture_default_str();
    app.add_flag("--once", options.once, "stop after the first game");
    CLI11_PARSE(app, argc, argv);
    try {
        demo::ExampleServer server(options, std::cout);
        g_server = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        std::cout << "server: listening on 127.0.0.1:" << server.port() << std::endl;
        if (!portFile.empty())
            std::ofstream(portFile) << server.port() << "\n";
        server.Run();
        g_server = nullptr;
        std::cout << "server: stopped after " << server.gamesPlayed() << " game(s)" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "zor-example-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
