#pragma once
// A real HTTP server on 127.0.0.1 for tests (cpp-httplib), on a port of its own.
//
// It serves the files of a folder ("/a/b.txt" -> <root>/a/b.txt, the query ignored), always with
// the body's length announced, and records every request path (and whole target, query
// included) in arrival order, and the body of every post. Per path, a test can make it answer
// with a status (404, 500) for the next n requests, drip the body slowly, stall without
// answering (until the client gives up or the peer stops), hold the answer until the test
// releases it, cut the connection in the middle of the body (after n bytes or after half of it),
// or wait before it sends the headers; a test may also watch each request as it arrives. The
// server stops, and every stalled, held or waiting handler returns, when the peer goes out of
// scope.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zortest {

class HttpPeer {
public:
    enum class Mode { Normal, Status, Drip, Stall, Hold, CutBody, CutHalf };

    explicit HttpPeer(std::filesystem::path root = {}) : root_(std::move(root)) {
        server_.set_keep_alive_max_count(1000);
        server_.Get(R"(/.*)",
                    [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::lock_guard lock(mutex_);
            posts_.emplace_back(req.path, req.body);
            lastBody_ = req.body;
            lastContentType_ = req.get_header_value("Content-Type");
            res.set_content("posted:" + req.body, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("HttpPeer: cannot bind");
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~HttpPeer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        server_.stop();
        thread_.join();
    }
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    const std::filesystem::path& root() const { return root_; }

    // Serves `content` at `path` (in memory, ahead of the folder).
    void Put(const std::string& path, std::string content) {
        std::lock_guard lock(mutex_);
        content_[path] = std::move(content);
    }
    // The next `times` requests of `path` get `status` (times < 0: every request).
    void FailWith(const std::string& path, int status, int times = -1) {
        std::lock_guard lock(mutex_);
        rules_[path] = Rule{Mode::Status, status, times, 0};
    }
    // Sends the body in pieces of `chunk` bytes with `pauseMs` between them.
    void Drip(const std::string& path, int chunk, int pauseMs) {
        std::lock_guard lock(mutex_);
        rules_[path] = Rule{Mode::Drip, chunk, -1, pauseMs};
    }
    // Never answers (until the peer stops).
    void Stall(const std::string& path) {
        std::lock_guard lock(mutex_);
        rules_[path] = Rule{Mode::Stall, 0, -1, 0};
    }
    // Requests of `path` wait until Release(path) (or the peer stops), then are served.
    void Hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        rules_[path] = Rule{Mode::Hold, 0, -1, 0};
    }
    void Release(const std::string& path) {
        ClearRule(path);
        cv_.notify_all();
    }
    // Called on the server's thread with each request's path as it arrives, before it is served.
    void OnRequest(std::function<void(const std::string&)> watcher) {
        std::lock_guard lock(mutex_);
        watcher_ = std::move(watcher);
    }
    // Announces the full length, sends `bytes` of the body and closes the connection.
    void CutBody(const std::string& path, int bytes, int times = -1) {
        std::lock_guard lock(mutex_);
        rules_[path] = Rule{Mode::CutBody, bytes, times, 0};
    }
    // Announces the full length, sends the first half of the body and closes the connection.
    void CutHalf(const std::string& path, int times = -1) {
        std::lock_guard lock(mutex_);
        rules_[path] = Rule{Mode::CutHalf, 0, times, 0};
    }
    // Waits `ms` before answering `path` (whatever else its rule says).
    void DelayHeaders(const std::string& path, int ms) {
        std::lock_guard lock(mutex_);
        delays_[path] = ms;
    }
    void ClearRule(const std::string& path) {
        std::lock_guard lock(mutex_);
        rules_.erase(path);
        delays_.erase(path);
    }

    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int CountOf(const std::string& path) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (auto& r : requests_) {
            n += r == path;
        }
        return n;
    }
    // The request targets as sent: path and query ("/a.txt?random=-12").
    std::vector<std::string> Targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    // The bodies posted to `path`, in arrival order.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (auto& [p, body] : posts_) {
            if (p == path) {
                out.push_back(body);
            }
        }
        return out;
    }
    std::string LastBody() const {
        std::lock_guard lock(mutex_);
        return lastBody_;
    }
    std::string LastContentType() const {
        std::lock_guard lock(mutex_);
        return lastContentType_;
    }
    // Waits (bounded) until `path` has been requested `n` times.
    bool WaitForRequests(const std::string& path, int n, int timeoutMs = 5000) const {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            int c = 0;
            for (auto& r : requests_) {
                c += r == path;
            }
            return c >= n;
        });
    }

private:
    struct Rule {
        Mode mode;
        int value;
        int times;
        int pauseMs;
    };

    void Record(const httplib::Request& req) {
        std::function<void(const std::string&)> watcher;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(req.path);
            watcher = watcher_;
            targets_.push_back(req.target);
        }
        cv_.notify_all();
        if (watcher) {
            watcher(req.path);
        }
    }

    bool Load(const std::string& path, std::string& body) {
        std::lock_guard lock(mutex_);
        if (auto it = content_.find(path); it != content_.end()) {
            body = it->second;
            return true;
        }
        if (root_.empty() || path.find("..") != std::string::npos) {
            return false;
        }
        std::ifstream in(root_ / path.substr(1), std::ios::binary);
        if (!in) {
            return false;
        }
        std::ostringstream s;
        s << in.rdbuf();
        body = s.str();
        return true;
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Record(req);
        Rule rule{Mode::Normal, 0, 0, 0};
        int delayMs = 0;
        {
            std::lock_guard lock(mutex_);
            if (auto it = delays_.find(req.path); it != delays_.end()) {
                delayMs = it->second;
            }
            if (auto it = rules_.find(req.path); it != rules_.end()) {
                rule = it->second;
                if (it->second.times > 0 && --it->second.times == 0) {
                    rules_.erase(it);
                }
            }
        }
        if (delayMs > 0 && !Pause(delayMs)) {
            res.status = 503;
            return;
        }
        if (rule.mode == Mode::Status) {
            res.status = rule.value;
            res.set_content("error " + std::to_string(rule.value), "text/plain");
            return;
        }
        if (rule.mode == Mode::Hold) {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] {
                auto it = rules_.find(req.path);
                return stopping_ || it == rules_.end() || it->second.mode != Mode::Hold;
            });
        }
        if (rule.mode == Mode::Stall) {
            std::unique_lock lock(mutex_);
            cv_.wait_for(lock, std::chrono::seconds(20), [&] { return stopping_; });
            res.status = 503;
            return;
        }
        auto body = std::make_shared<std::string>();
        if (!Load(req.path, *body)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        if (rule.mode == Mode::Drip) {
            res.set_content_provider(
                body->size(), "application/octet-stream",
                [this, body, rule](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    std::size_t n = std::min<std::size_t>(rule.value, body->size() - offset);
                    if (!Pause(rule.pauseMs)) {
                        return false;
                    }
                    sink.write(body->data() + offset, n);
                    return true;
                });
            return;
        }
        if (rule.mode == Mode::CutHalf) {
            rule.value = static_cast<int>(body->size() / 2);
        }
        if (rule.mode == Mode::CutBody || rule.mode == Mode::CutHalf) {
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [body, rule](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset >= static_cast<std::size_t>(rule.value)) {
                                             return false; // closes the connection mid-body
                                         }
                                         sink.write(body->data(), static_cast<std::size_t>(rule.value));
                                         return true;
                                     });
            return;
        }
        res.set_content(*body, "application/octet-stream");
    }

    // Sleeps unless the peer stops meanwhile.
    bool Pause(int ms) {
        std::unique_lock lock(mutex_);
        return !cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping_; });
    }

    std::filesystem::path root_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    bool stopping_ = false;
    std::map<std::string, std::string> content_;
    std::map<std::string, Rule> rules_;
    std::function<void(const std::string&)> watcher_;
    std::map<std::string, int> delays_;
    std::vector<std::string> requests_;
    std::vector<std::string> targets_;
    std::vector<std::pair<std::string, std::string>> posts_;
    std::string lastBody_;
    std::string lastContentType_;
};

} // namespace zortest
