#pragma once
// The example's version and patch server: plain files over HTTP on 127.0.0.1, the way a
// deployment's version server and patch folders are laid out:
//   /ver/version.ini, /ver/patchlist.txt, /ver/svrlistv2.lua, /ver/notice.lua
//   /cdn/<platform>/patch/<end>/<start>-<end>.zip
// Every GET names a file under the root (the query is ignored; a path that leaves the root is
// 404). In ".ini" files "@PORT@" reads as the server's port, so the version file can name the
// patch base on this server. Each request is logged as one line.
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <string>

namespace demo {

struct PatchServerOptions {
    std::filesystem::path root;
    int port = 0;   // 0: any free port
    int dripMs = 0; // a pause after every piece of a body (slow transfers for tests)
    int dripBytes = 16384;
};

class PatchServer {
public:
    PatchServer(PatchServerOptions options, std::ostream& log);
    int port() const { return port_; }
    // Serves until Stop() (from another thread or a signal handler through a flag).
    void Run();
    void Stop();

private:
    void Serve(const httplib::Request& req, httplib::Response& res);
    void Log(const std::string& line);

    PatchServerOptions options_;
    std::ostream& log_;
    std::mutex logMutex_;
    httplib::Server server_;
    int port_ = 0;
};

} // namespace demo
