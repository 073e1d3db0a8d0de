#pragma once
// Read-only views of the platform settings, named as the scripts and host code know them,
// plus the requests the host makes of the platform (open a URL, quit, vibrate).
#include "engine/core/Platform.h"

#include <cstdint>
#include <string>

namespace engine {

class Application {
public:
    static RuntimePlatform platform();
    static bool isMobilePlatform(); // Android or iOS
    static bool isWebGL();
    static bool isEditor();
    static bool isDevelopmentBuild();
    static bool is64Bit();
    static bool isPlaying();
    static const std::string& version();
    static const std::string& productName();

    static const std::string& dataPath();
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& temporaryCachePath();
    static const std::string& currentDirectory();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static void OpenURL(const std::string& url);
    static void Quit(int code = 0);
    static bool quitRequested();

    // Set by the engine while its frame loop runs.
    static void SetPlaying(bool playing);
};

class Screen {
public:
    static int width();
    static int height();
    static SafeArea safeArea(); // the whole screen when no safe area is set
    static float dpi();
    static ScreenOrientation orientation();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    // Test and player hook: a new screen size (the resize watchers see it on their next poll).
    static void SetResolution(int width, int height);
};

class Handheld {
public:
    // Recorded, not felt: counts PlatformRequests::vibrations up.
    static void Vibrate();
};

class Environment {
public:
    // Milliseconds since the machine started, as a signed 32-bit value that wraps.
    static std::int32_t TickCount();
    // Tests fix the clock; pass nullptr to return to the real one.
    static void SetTickCountSource(std::int32_t (*source)());
};

} // namespace engine
