// zor-example-patch-server: the example's version and patch server, on 127.0.0.1 only.
#include "PatchServer.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

namespace {
std::atomic<bool> g_stop{false};
extern "C" void OnSignal(int) {
    g_stop = true;
}
} // namespace

int main(int argc, char** argv) {
    demo::PatchServerOptions options;
    std::string portFile;
    double seconds = 0;
    CLI::App app{
        "zor-example-patch-server: the example's version file, patch list and patches (127.0.0.1 only)"};
    app.add_option("root", options.root, "the folder served (ver/ and cdn/)")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("-p,--port", options.port, "TCP port (0: any free port)")->capture_default_str();
    app.add_option("--port-file", portFile, "write the port into this file once listening");
    app.add_option("--drip-ms", options.dripMs, "pause after every 16 KiB of a body (slow transfers)")
        ->capture_default_str();
    app.add_option("--drip-bytes", options.dripBytes, "the piece a slow body is sent in")
        ->capture_default_str();
    app.add_option("-t,--seconds", seconds, "stop after this many seconds (0: on SIGINT or SIGTERM only)")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    try {
        demo::PatchServer server(options, std::cout);
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        std::thread serving([&server] { server.Run(); });
        std::cout << "patch-server: serving " << options.root.string() << " on 127.0.0.1:" << server.port()
                  << std::endl;
        if (!portFile.empty())
            std::ofstream(portFile) << server.port() << "\n";
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!g_stop && (seconds <= 0 || std::chrono::steady_clock::now() < end))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        server.Stop();
        serving.join();
        std::cout << "patch-server: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "zor-example-patch-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
