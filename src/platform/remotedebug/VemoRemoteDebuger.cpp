#include "platform/remotedebug/VemoRemoteDebuger.h"

#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectStore.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/DownloadHandlerFile.h"
#include "engine/web/WebRequest.h"
#include "platform/remotedebug/DataFolder.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
using VemoRemoteDebug::DataFolder;

namespace {

// The host setting without its scheme, and whether the scheme asks for TLS.
struct HostSetting {
    bool secure = false;
    std::string name;
};

HostSetting ParseHost(const std::string& value) {
    for (const auto& [prefix, secure] : {std::pair{"https://", true}, std::pair{"wss://", true},
                                         std::pair{"http://", false}, std::pair{"ws://", false}}) {
        const std::string p = prefix;
        if (value.rfind(p, 0) == 0) {
            return {secure, value.substr(p.size())};
        }
    }
    return {false, value};
}

std::string Dump(const ordered_json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A file name safe inside a quoted multipart header.
std::string HeaderSafe(std::string name) {
    for (char& c : name) {
        if (c == '"' || c == '\r' || c == '\n') {
            c = '_';
        }
    }
    return name;
}

std::string Boundary() {
    std::random_device rd;
    std::ostringstream s;
    s << "----VemoRemoteDebug" << std::hex << rd() << rd();
    return s.str();
}

} // namespace

std::filesystem::path VemoRemoteDebuger::DataRoot() {
    return fs::path(engine::Application::persistentDataPath());
}

std::string VemoRemoteDebuger::HttpUrl(const std::string& path) {
    const HostSetting h = ParseHost(host);
    return (h.secure ? "https://" : "http://") + h.name + path;
}

std::string VemoRemoteDebuger::RelayUrl() {
    const HostSetting h = ParseHost(host);
    return (h.secure ? "wss://" : "ws://") + h.name + websocketPath;
}

void VemoRemoteDebuger::Start(const std::string& host_, const std::string& websocketPath_,
                              const std::string& uploadPath_, const std::string& id,
                              OnRunScript runScriptDelegate_) {
    host = host_;
    websocketPath = websocketPath_;
    uploadPath = uploadPath_;
    runScriptDelegate = std::move(runScriptDelegate_);
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("remoteDebug");
        engine::Object::DontDestroyOnLoad(go);
        instance = go->AddComponent<VemoRemoteDebuger>();
    }
    instance->accessToken_ = Zor::Utility::ReadAppConfig(AccessTokenKey, "");
    instance->peer.Connect(RelayUrl());
    instance->peer.CreateMeeting(id);
}

void VemoRemoteDebuger::Awake() {
    logListener_ =
        engine::Log::AddListener([this](const std::string& message, const std::string& stackTrace,
                                        engine::LogType type) { ForwardLog(message, stackTrace, type); });
    // Runs on the relay's socket thread, the ring's one producer.
    peer.AddMessageHandler([this](const std::string& msg) { msgToProcess.Enqueue(msg); });
}

void VemoRemoteDebuger::OnDestroy() {
    engine::Log::RemoveListener(logListener_);
    logListener_ = 0;
    peer.Close();
    Zor::Utility::DestoryDelegate(runScriptDelegate.Erased());
    runScriptDelegate = nullptr;
}

void VemoRemoteDebuger::Update() {
    while (auto msg = msgToProcess.Dequeue()) {
        ProcessMessage(*msg);
    }
}

std::string VemoRemoteDebuger::LogLine(int serial, engine::LogType type, const std::string& message,
                                       const std::string& stackTrace) {
    std::string line = std::to_string(serial) + " " + std::string(engine::EnumName(type)) + " " + message;
    if (message.find("xception") != std::string::npos) {
        line += "\r\n" + stackTrace;
    }
    return line;
}

void VemoRemoteDebuger::ForwardLog(const std::string& message, const std::string& stackTrace,
                                   engine::LogType type) {
    if (forwarding_) {
        return;
    }
    forwarding_ = true;
    ++msgSerial;
    Answer(ordered_json{{"Command", "log"}, {"log", LogLine(msgSerial, type, message, stackTrace)}});
    forwarding_ = false;
}

void VemoRemoteDebuger::Answer(const ordered_json& body) {
    peer.BroadcastMessage(Dump(body));
}

bool VemoRemoteDebuger::Authorised(const json& command) const {
    if (accessToken_.empty()) {
        return true;
    }
    const auto it = command.find("token");
    if (it == command.end() || !it->is_string()) {
        return false;
    }
    const auto& given = it->get_ref<const std::string&>();
    return given.size() == accessToken_.size() &&
           CRYPTO_memcmp(given.data(), accessToken_.data(), given.size()) == 0;
}

void VemoRemoteDebuger::ProcessMessage(const std::string& msg) {
    try {
        const json command = json::parse(msg);
        const std::string name = command.at("Command").get<std::string>();
        if (!Authorised(command)) {
            engine::Log::Warning("VemoRemoteDebuger: refused {0}: no valid access token", name);
            return;
        }
        if (name == "dostring") {
            DoString(command);
        } else if (name == "echo") {
            Echo();
        } else if (name == "openfile") {
            OpenFile(command);
        } else if (name == "PutFile") {
            PutFile(command);
        } else if (name == "CreateDir") {
            CreateDir(command);
        } else if (name == "QueryScene") {
            QueryScene();
        } else if (name == "OperSceneObject") {
            OperSceneObject(command);
        } else if (name == "QueryDirctory") {
            QueryDirctory(command);
        }
    } catch (const std::exception&) {
        // A malformed message or a missing field abandons this message only.
    }
}

void VemoRemoteDebuger::DoString(const json& command) {
    const std::string script = command.at("script").get<std::string>();
    const std::string result = runScriptDelegate(script); // none answers ""
    Answer(ordered_json{{"Command", "scriptreturn"}, {"result", result}});
}

void VemoRemoteDebuger::Echo() {
    peer.BroadcastMessage(R"({"Command":"echo"})");
    for (const auto& e : AllExceptions) {
        Answer(ordered_json{{"Command", "log"}, {"log", e}});
    }
}

void VemoRemoteDebuger::OpenFile(const json& command) {
    const auto full = DataFolder::Resolve(DataRoot(), command.at("path").get<std::string>(),
                                          DataFolder::Lead::Absolute, DataFolder::Target::File);
    if (full) {
        StartCoroutine(DoPostFile(full->string()));
    }
}

void VemoRemoteDebuger::PutFile(const json& command) {
    const std::string url = command.at("url").get<std::string>();
    const std::string lower = command.at("lower").get<std::string>();
    std::string myPath = command.at("myPath").get<std::string>();
    const std::string path = command.at("path").get<std::string>();
    std::replace(myPath.begin(), myPath.end(), '\\', '/');
    const auto slash = myPath.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        return;
    }
    std::string fileName = myPath.substr(slash + 1);
    if (lower == "1") {
        std::transform(fileName.begin(), fileName.end(), fileName.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    if (fileName.empty() || fileName == "." || fileName == ".." || url.empty() || url.front() != '/' ||
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        return;
    }
    // "path" names a folder in the console's notation ("/" the data folder itself, "/sub" or
    // "/sub/" one under it), joined to the name by one "/".
    const std::string folder = path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
    const std::string shown = folder + "/" + fileName;
    const auto savePath =
        DataFolder::Resolve(DataRoot(), shown, DataFolder::Lead::FolderRoot, DataFolder::Target::File);
    if (savePath) {
        StartCoroutine(DoSaveFile(url, savePath->string(), shown));
    }
}

void VemoRemoteDebuger::CreateDir(const json& command) {
    const auto folder = DataFolder::Resolve(DataRoot(), command.at("fullpath").get<std::string>(),
                                            DataFolder::Lead::FolderRoot, DataFolder::Target::Folder);
    if (!folder) {
        return;
    }
    fs::create_directories(*folder);
    Answer(ordered_json{{"Command", "PutFileDone"}});
}

void VemoRemoteDebuger::QueryScene() {
    lastQuerySceneResult.clear();
    ordered_json array = ordered_json::array();
    for (engine::GameObject* root : engine::ObjectStore::RootObjects()) {
        root->VisitPreOrder(true, [&](const engine::GameObject& go) {
            const engine::HideFlags flags = go.hideFlags();
            if (flags == engine::HideFlags::NotEditable || flags == engine::HideFlags::HideAndDontSave) {
                return true;
            }
            const auto id = static_cast<std::uint32_t>(go.GetInstanceID());
            const engine::GameObject* parent = go.Parent();
            lastQuerySceneResult[id] = const_cast<engine::GameObject*>(&go);
            array.push_back(
                ordered_json{{"i", id},
                             {"n", go.name()},
                             {"a", go.activeSelf()},
                             {"ah", go.activeInHierarchy()},
                             {"p", parent ? static_cast<std::uint32_t>(parent->GetInstanceID()) : 0u}});
            return true;
        });
    }
    Answer(ordered_json{{"Command", "OnQueryScene"}, {"array", std::move(array)}});
}

void VemoRemoteDebuger::OperSceneObject(const json& command) {
    std::uint32_t id = 0;
    try {
        const json& value = command.at("id");
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw std::invalid_argument("OperSceneObject: id \"" + text +
                                        "\" is not an unsigned 32-bit number");
        }
    } catch (const std::invalid_argument& e) {
        engine::Log::Error("{0}", e.what());
        return;
    }
    const std::string sub = command.at("subcommand").get<std::string>();
    const auto it = lastQuerySceneResult.find(id);
    if (it == lastQuerySceneResult.end() || !it->second) {
        return;
    }
    engine::GameObject* go = it->second.get();
    if (sub == "del") {
        engine::Object::Destroy(go);
    } else if (sub == "active") {
        go->SetActive(true);
    } else if (sub == "inactive") {
        go->SetActive(false);
    }
    StartCoroutine(CoQuerySceneLater());
}

engine::Routine VemoRemoteDebuger::CoQuerySceneLater() {
    co_await engine::WaitForSeconds{0.1f};
    QueryScene();
}

void VemoRemoteDebuger::QueryDirctory(const json& command) {
    std::string path = command.at("path").get<std::string>();
    if (path.empty() || path.front() != '/') {
        path = "/" + path;
    }
    const auto folder =
        DataFolder::Resolve(DataRoot(), path, DataFolder::Lead::FolderRoot, DataFolder::Target::Folder);
    if (!folder || !fs::is_directory(*folder)) {
        return;
    }
    std::vector<fs::path> folders, files;
    for (const auto& entry : fs::directory_iterator(*folder)) {
        (entry.is_directory() ? folders : files).push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    ordered_json info = ordered_json::array();
    for (const auto& f : folders) {
        info.push_back(ordered_json{{"name", DataFolder::Relative(DataRoot(), f)}, {"dir", "1"}});
    }
    for (const auto& f : files) {
        info.push_back(ordered_json{{"name", DataFolder::Relative(DataRoot(), f)}, {"dir", "0"}});
    }
    Answer(ordered_json{{"Command", "RspFileList"}, {"currReq", path}, {"info", std::move(info)}});
}

engine::Routine VemoRemoteDebuger::DoPostFile(std::string fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        co_return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        co_return;
    }
    const std::string boundary = Boundary();
    std::string body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" +
            HeaderSafe(fs::path(fullPath).filename().string()) + "\"\r\n";
    body += "Content-Type: bin\r\n\r\n";
    body += bytes.str();
    body += "\r\n--" + boundary + "--\r\n";
    auto request = engine::WebRequest::Post(HttpUrl(uploadPath), std::move(body),
                                            "multipart/form-data; boundary=" + boundary);
    co_await request->SendWebRequest();
    if (request->isNetworkError() || request->isHttpError()) {
        engine::Log::Warning("VemoRemoteDebuger: upload failed: {0}", request->error());
    } else if (auto* answer = request->handler<engine::DownloadHandlerBuffer>()) {
        Answer(ordered_json{{"Command", "openfilereturn"}, {"url", answer->text()}});
    }
    request->Dispose();
}

engine::Routine VemoRemoteDebuger::DoSaveFile(std::string url, std::string savePath,
                                              std::string /*theirShowPath*/) {
    std::error_code ec;
    fs::create_directories(fs::path(savePath).parent_path(), ec);
    auto request = engine::WebRequest::Get(HttpUrl(url));
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerFile>(savePath));
    co_await request->SendWebRequest();
    ordered_json answer{{"Command", "PutFileDone"}};
    if (request->isNetworkError() || request->isHttpError()) {
        engine::Log::Warning("VemoRemoteDebuger: PutFile failed: {0}", request->error());
        answer["succ"] = false;
        answer["error"] = request->error();
    } else {
        answer["succ"] = true;
    }
    request->Dispose();
    Answer(answer);
}
