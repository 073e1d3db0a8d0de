#pragma once
// The remote debugging console: a developer's tool and this client meet on a relay server
// (VemoRemoteDebugPeer) and the tool's JSON commands, carried in broadcasts, run here on the
// main thread: run script text, list and switch scene objects, list, fetch and replace files in
// the data folder (the engine's persistent data path), and the client's log, forwarded live.
//
// Safety, since anyone who reaches the meeting can send commands:
// - every path a command names is confined to the data folder as a whole (DataFolder);
// - when config.ini sets "RemoteDebugToken", every command must carry it as "token";
// - a host given as "https://..." or "wss://..." makes the relay and the file transfers use
//   TLS with certificate checks;
// - "PutFile" downloads to a temporary file renamed over the target only when complete, never
//   writing through a link planted at the temporary path, and every download it starts is
//   answered, saying whether it succeeded (a refused link is a failure, logged).
// Log lines are forwarded from the main thread's log event into the relay's send queue, which
// one socket thread sends; a line logged while forwarding is not forwarded again.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "platform/remotedebug/RingBuffer.h"
#include "platform/remotedebug/VemoRemoteDebugPeer.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class VemoRemoteDebuger : public engine::Behaviour {
    ZOR_OBJECT(VemoRemoteDebuger, engine::Behaviour, "VemoRemoteDebuger")
public:
    // (script: string) -> string.
    using OnRunScript = Zor::Callbacks::VemoRemoteDebuger_OnRunScript;

    static constexpr int MessageRingCapacity = 8192;
    static constexpr const char* AccessTokenKey = "RemoteDebugToken";

    static inline std::vector<std::string> AllExceptions;
    static inline engine::Ref<VemoRemoteDebuger> instance;
    static inline int msgSerial = 1;
    static inline std::string host;
    static inline std::string websocketPath;
    static inline std::string uploadPath;
    static inline OnRunScript runScriptDelegate;

    // Stores the settings; the first call creates the console on "remoteDebug"; every call
    // (re)connects to the relay and creates the meeting `id`.
    static void Start(const std::string& host, const std::string& websocketPath,
                      const std::string& uploadPath, const std::string& id, OnRunScript runScriptDelegate);

    engine::Routine DoSaveFile(std::string url, std::string savePath, std::string theirShowPath);
    engine::Routine DoPostFile(std::string fullPath);

    VemoRemoteDebugPeer& relay() { return peer; }
    int waitingMessages() const { return msgToProcess.Count(); }
    // Runs one relay message (main thread).
    void ProcessMessage(const std::string& msg);

    // "<serial> <type> <text>", plus "\r\n" and the stack when the text holds "xception".
    static std::string LogLine(int serial, engine::LogType type, const std::string& message,
                               const std::string& stackTrace);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Answer(const nlohmann::ordered_json& body);
    void ForwardLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
    bool Authorised(const nlohmann::json& command) const;

    void DoString(const nlohmann::json& command);
    void Echo();
    void OpenFile(const nlohmann::json& command);
    void PutFile(const nlohmann::json& command);
    void CreateDir(const nlohmann::json& command);
    void QueryScene();
    void OperSceneObject(const nlohmann::json& command);
    void QueryDirctory(const nlohmann::json& command);
    engine::Routine CoQuerySceneLater();

    static std::filesystem::path DataRoot();
    // "http(s)://" + the host without its scheme + path.
    static std::string HttpUrl(const std::string& path);
    static std::string RelayUrl();

    VemoRemoteDebug::RingBuffer<std::string> msgToProcess{MessageRingCapacity};
    std::map<std::uint32_t, engine::Ref<engine::GameObject>> lastQuerySceneResult;
    std::string accessToken_;
    int logListener_ = 0;
    bool forwarding_ = false;
    // Last, so that its socket thread (the ring's producer) ends first.
    VemoRemoteDebugPeer peer;
};
