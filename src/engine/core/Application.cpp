#include "engine/core/Application.h"

#include <atomic>
#include <chrono>
#include <filesystem>

namespace engine {

std::string_view EnumName(RuntimePlatform p) {
    switch (p) {
    case RuntimePlatform::OSXEditor:
        return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer:
        return "WebGLPlayer";
    }
    return "Unknown";
}

std::string_view EnumName(ScreenOrientation o) {
    switch (o) {
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
        return "AutoRotation";
    }
    return "Unknown";
}

namespace {

PlatformSettings DefaultSettings(const std::string& root) {
    PlatformSettings s;
    std::string base = root.empty() ? std::filesystem::current_path().string() : root;
    s.currentDirectory = base;
    s.dataPath = base + "/Data";
    s.streamingAssetsPath = base + "/Data/StreamingAssets";
    s.persistentDataPath = base + "/Persistent";
    s.temporaryCachePath = base + "/Temp";
    return s;
}

struct PlatformState {
    PlatformSettings settings = DefaultSettings({});
    PlatformRequests requests;
    std::atomic<bool> playing{false};
    std::atomic<std::int32_t (*)()> tickSource{nullptr};
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

} // namespace

PlatformSettings& Platform::Settings() {
    return State().settings;
}
PlatformRequests& Platform::Requests() {
    return State().requests;
}

void Platform::Reset(const std::string& root) {
    State().settings = DefaultSettings(root);
    State().requests = {};
    State().tickSource = nullptr;
}

RuntimePlatform Application::platform() {
    return State().settings.platform;
}
bool Application::isMobilePlatform() {
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isWebGL() {
    return platform() == RuntimePlatform::WebGLPlayer;
}
bool Application::isEditor() {
    return State().settings.isEditor;
}
bool Application::isDevelopmentBuild() {
    return State().settings.isDevelopmentBuild;
}
bool Application::is64Bit() {
    return State().settings.is64Bit;
}
bool Application::isPlaying() {
    return State().playing.load();
}
const std::string& Application::version() {
    return State().settings.version;
}
const std::string& Application::productName() {
    return State().settings.productName;
}
const std::string& Application::dataPath() {
    return State().settings.dataPath;
}
const std::string& Application::persistentDataPath() {
    return State().settings.persistentDataPath;
}
const std::string& Application::streamingAssetsPath() {
    return State().settings.streamingAssetsPath;
}
const std::string& Application::temporaryCachePath() {
    return State().settings.temporaryCachePath;
}
const std::string& Application::currentDirectory() {
    return State().settings.currentDirectory;
}
int Application::targetFrameRate() {
    return State().settings.targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().settings.targetFrameRate = fps;
}
void Application::OpenURL(const std::string& url) {
    State().requests.openedUrls.push_back(url);
}
void Application::Quit(int code) {
    State().requests.quitRequested = true;
    State().requests.quitCode = code;
}
bool Application::quitRequested() {
    return State().requests.quitRequested;
}
void Application::SetPlaying(bool playing) {
    State().playing = playing;
}

int Screen::width() {
    return State().settings.screenWidth;
}
int Screen::height() {
    return State().settings.screenHeight;
}
SafeArea Screen::safeArea() {
    const auto& s = State().settings;
    if (s.safeArea.width <= 0 || s.safeArea.height <= 0) {
        return {0, 0, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
    }
    return s.safeArea;
}
float Screen::dpi() {
    return State().settings.dpi;
}
ScreenOrientation Screen::orientation() {
    return State().settings.orientation;
}
int Screen::sleepTimeout() {
    return State().settings.sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    State().settings.sleepTimeout = value;
}
void Screen::SetResolution(int width, int height) {
    State().settings.screenWidth = width;
    State().settings.screenHeight = height;
}

void Handheld::Vibrate() {
    ++State().requests.vibrations;
}

std::int32_t Environment::TickCount() {
    if (auto source = State().tickSource.load()) {
        return source();
    }
    // CLOCK_MONOTONIC counts from boot on Linux, which is what the tick count means.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void Environment::SetTickCountSource(std::int32_t (*source)()) {
    State().tickSource = source;
}

} // namespace engine
