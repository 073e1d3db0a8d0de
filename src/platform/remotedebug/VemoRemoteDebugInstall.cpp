#include "platform/remotedebug/VemoRemoteDebugInstall.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace {
constexpr std::size_t kKeptExceptions = 100;
}

void VemoRemoteDebugInstall::CollectException(const std::string& message, const std::string& stackTrace) {
    std::string stored;
    if (message.find("Exception") != std::string::npos) {
        stored = "\r\n" + message + "\r\n" + stackTrace;
    } else if (message.find("traceback") != std::string::npos) {
        stored = "\r\n" + message;
    } else {
        return;
    }
    auto& list = VemoRemoteDebuger::AllExceptions;
    if (list.size() > kKeptExceptions) {
        list.erase(list.begin());
    }
    list.push_back(std::move(stored));
}

engine::Routine VemoRemoteDebugInstall::Install(std::string host_in, std::string host_out, float bootWaitTime,
                                                VemoRemoteDebuger::OnRunScript runScriptDelegate) {
    if (instance) {
        co_return;
    }
    engine::GameObject* go = engine::GameObject::Create("remoteDebugInstaller");
    engine::Object::DontDestroyOnLoad(go);
    instance = go->AddComponent<VemoRemoteDebugInstall>();
    co_await instance->CoWait(std::move(host_in), std::move(host_out), bootWaitTime,
                              std::move(runScriptDelegate));
    engine::Ref<VemoRemoteDebugInstall> installer = instance;
    instance.reset();
    if (installer) {
        engine::Object::Destroy(installer->gameObject());
    }
}

engine::Routine VemoRemoteDebugInstall::CoWait(std::string host_in, std::string host_out, float bootWaitTime,
                                               VemoRemoteDebuger::OnRunScript runScriptDelegate) {
    if (collector_ == 0) {
        collector_ = engine::Log::AddListener([](const std::string& message, const std::string& stackTrace,
                                                 engine::LogType) { CollectException(message, stackTrace); });
    }
    hostin = std::move(host_in);
    hostout = std::move(host_out);
    scriptDelegate = std::move(runScriptDelegate);
    if (engine::Texture2D* background = engine::Resources::LoadTexture(BackgroundTexture)) {
        buttonStyle.background = background;
        buttonStyle.alignment = engine::TextAnchor::MiddleCenter;
    }
    co_await engine::WaitForSeconds{bootWaitTime};
    if (state != 2) {
        co_return;
    }
    while (!done) {
        co_await engine::WaitForSeconds{1.0f};
    }
}

void VemoRemoteDebugInstall::Awake() {
    guiHandler_ = engine::Gui::AddHandler([this] {
        if (isActiveAndEnabled()) {
            OnGUI();
        }
    });
}

void VemoRemoteDebugInstall::OnDestroy() {
    engine::Gui::RemoveHandler(guiHandler_);
}

void VemoRemoteDebugInstall::OnGUI() {
    using engine::Gui;
    using engine::Rect;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float w = width / 8;
    const float h = height / 8;
    if (state == 0) {
        if (engine::Application::isMobilePlatform()) {
            state0_click0 |= Gui::Button(Rect(0, 0, w, h), "", &buttonStyle);
            state0_click1 |= Gui::Button(Rect(width - w, height - h, w, h), "", &buttonStyle);
            if (state0_click0 && state0_click1) {
                state = 1;
            }
        } else if (engine::Input::GetKeyDown(engine::KeyCode::PageUp)) {
            state = 1;
        }
    } else if (state == 1) {
        if (Gui::Button(Rect(width - w, 0, w, h), "**", &buttonStyle)) {
            state1_click = true;
            state = 2;
        }
    } else if (state == 2) {
        const float left = width / 4;
        debugid = Gui::TextField(Rect(left, h, width / 2, h), debugid);
        if (Gui::Button(Rect(left, h * 2.5f, w, h), "内网", &buttonStyle)) {
            VemoRemoteDebuger::Start(hostin, "/websocket", "/upload", debugid, scriptDelegate);
        }
        if (Gui::Button(Rect(left + w * 1.5f, h * 2.5f, w, h), "外网", &buttonStyle)) {
            VemoRemoteDebuger::Start(hostout, "/websocket", "/upload", debugid, scriptDelegate);
        }
        if (Gui::Button(Rect(left + w * 3, h * 2.5f, w, h), "continue", &buttonStyle)) {
            done = true;
        }
    }
}
