#include "PatchServer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace demo {

namespace {

// The file `path` names under `root`, or an empty path when it would leave the root or is no file.
fs::path FileUnder(const fs::path& root, const std::string& path) {
    const fs::path relative = fs::path(path).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..")
        return {};
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec || !fs::is_regular_file(file, ec))
        return {};
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return end == base.end() ? file : fs::path();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

PatchServer::PatchServer(PatchServerOptions options, std::ostream& log)
    : options_(std::move(options)), log_(log) {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    port_ = options_.port > 0 ? (server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                              : server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options_.port));
}

void PatchServer::Run() {
    server_.listen_after_bind();
}

void PatchServer::Stop() {
    server_.stop();
}

void PatchServer::Log(const std::string& line) {
    std::lock_guard lock(logMutex_);
    log_ << "patch-server: " << line << std::endl;
}

void PatchServer::Serve(const httplib::Request& req, httplib::Response& res) {
    const fs::path file = FileUnder(options_.root, req.path);
    if (file.empty()) {
        res.status = 404;
        Log("GET " + req.path + " 404");
        return;
    }
    auto body = std::make_shared<std::string>(ReadAll(file));
    if (file.extension() == ".ini")
        ReplaceAll(*body, "@PORT@", std::to_string(port_));
    Log("GET " + req.path + " 200 " + std::to_string(body->size()) + " bytes");
    if (options_.dripMs <= 0) {
        res.set_content(*body, "application/octet-stream");
        return;
    }
    const auto pause = std::chrono::milliseconds(options_.dripMs);
    const std::size_t piece = static_cast<std::size_t>(std::max(1, options_.dripBytes));
    res.set_content_provider(
        body->size(), "application/octet-stream",
        [body, pause, piece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            const std::size_t n = std::min(length, piece);
            if (!sink.write(body->data() + offset, n))
                return false;
            std::this_thread::sleep_for(pause);
            return true;
        });
}

} // namespace demo
