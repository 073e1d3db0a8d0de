// The engine's static services: time, application, screen, input, log and preferences.
#include "bindings/Wrap.h"
#include "bindings/engine/EngineWraps.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void Quit() {
    Application::Quit();
}
int Platform() {
    return static_cast<int>(Application::platform());
}
float GetAxis(const std::string& axis) {
    return Input::GetAxis(axis);
}
void Info(const std::string& text) {
    Log::Info("{0}", text);
}
void Warning(const std::string& text) {
    Log::Warning("{0}", text);
}
void Error(const std::string& text) {
    Log::Error("{0}", text);
}
int GetInt(const std::string& key) {
    return PlayerPrefs::GetInt(key);
}
float GetFloat(const std::string& key) {
    return PlayerPrefs::GetFloat(key);
}
std::string GetString(const std::string& key) {
    return PlayerPrefs::GetString(key);
}
} // namespace

void Engine_TimeWrap::Register(script::Registrar& r) {
    Class<Time>(r, "Time")
        .Static<&Time::deltaTime>("deltaTime")
        .Static<&Time::unscaledDeltaTime>("unscaledDeltaTime")
        .Static<&Time::time>("time")
        .Static<&Time::unscaledTime>("unscaledTime")
        .Static<&Time::realtimeSinceStartup>("realtimeSinceStartup")
        .Static<&Time::timeScale, &Time::SetTimeScale>("timeScale")
        .Static<&Time::fixedDeltaTime, &Time::SetFixedDeltaTime>("fixedDeltaTime")
        .Static<&Time::fixedTime>("fixedTime");
}

void Engine_ApplicationWrap::Register(script::Registrar& r) {
    Class<Application>(r, "Application")
        .Method<&Application::OpenURL>("OpenURL")
        .Overloads<&Quit, &Application::Quit>("Quit")
        .Static<&Platform>("platform")
        .Static<&Application::isMobilePlatform>("isMobilePlatform")
        .Static<&Application::isEditor>("isEditor")
        .Static<&Application::version>("version")
        .Static<&Application::productName>("productName")
        .Static<&Application::dataPath>("dataPath")
        .Static<&Application::persistentDataPath>("persistentDataPath")
        .Static<&Application::streamingAssetsPath>("streamingAssetsPath")
        .Static<&Application::temporaryCachePath>("temporaryCachePath")
        .Static<&Application::targetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate");
}

void Engine_ScreenWrap::Register(script::Registrar& r) {
    Class<Screen>(r, "Screen")
        .Static<&Screen::width>("width")
        .Static<&Screen::height>("height")
        .Static<&Screen::dpi>("dpi")
        .Static<&Screen::sleepTimeout, &Screen::SetSleepTimeout>("sleepTimeout");
}

void Engine_KeyCodeWrap::Register(script::Registrar& r) {
    Wrap::Enum<KeyCode> e(r, "KeyCode");
#define ZOR_KEY_MEMBER(name, value) e.Member(#name, KeyCode::name);
    ZOR_KEY_CODES(ZOR_KEY_MEMBER)
#undef ZOR_KEY_MEMBER
}

void Engine_InputWrap::Register(script::Registrar& r) {
    Class<Input>(r, "Input")
        .Method<&Input::GetKey>("GetKey")
        .Method<&Input::GetKeyDown>("GetKeyDown")
        .Method<&Input::GetKeyUp>("GetKeyUp")
        .Method<&Input::GetMouseButton>("GetMouseButton")
        .Method<&Input::GetMouseButtonDown>("GetMouseButtonDown")
        .Method<&Input::GetMouseButtonUp>("GetMouseButtonUp")
        .Method<&GetAxis>("GetAxis")
        .Static<&Input::anyKey>("anyKey")
        .Static<&Input::anyKeyDown>("anyKeyDown")
        .Static<&Input::mousePosition>("mousePosition")
        .Static<&Input::mouseScrollDelta>("mouseScrollDelta")
        .Static<&Input::touchCount>("touchCount");
}

void Engine_LogWrap::Register(script::Registrar& r) {
    Class<Log>(r, "Log").Method<&Info>("Info").Method<&Warning>("Warning").Method<&Error>("Error");
}

void Engine_PlayerPrefsWrap::Register(script::Registrar& r) {
    Class<PlayerPrefs>(r, "PlayerPrefs")
        .Method<&PlayerPrefs::SetInt>("SetInt")
        .Overloads<&GetInt, &PlayerPrefs::GetInt>("GetInt")
        .Method<&PlayerPrefs::SetFloat>("SetFloat")
        .Overloads<&GetFloat, &PlayerPrefs::GetFloat>("GetFloat")
        .Method<&PlayerPrefs::SetString>("SetString")
        .Overloads<&GetString, &PlayerPrefs::GetString>("GetString")
        .Method<&PlayerPrefs::HasKey>("HasKey")
        .Method<&PlayerPrefs::DeleteKey>("DeleteKey")
        .Method<&PlayerPrefs::DeleteAll>("DeleteAll")
        .Method<&PlayerPrefs::Save>("Save");
}

} // namespace Zor
