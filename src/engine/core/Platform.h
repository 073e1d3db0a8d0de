#pragma once
// The platform the host believes it runs on, and the settings the engine takes from it.
//
// Everything here is process-wide and injectable: tests set the platform, folders, screen and
// clocks they need with Platform::Settings() (and Platform::Reset() between tests), the desktop
// player fills them from its command line. Nothing reads the real environment behind the
// settings' back, so a test never depends on the machine it runs on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Platform codes as the engine numbers them; stored files and scripts see the numbers.
enum class RuntimePlatform : int {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};
std::string_view EnumName(RuntimePlatform p);

enum class ScreenOrientation : int {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};
std::string_view EnumName(ScreenOrientation o);

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SafeArea&) const = default;
};

struct PlatformSettings {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    bool is64Bit = sizeof(void*) == 8;
    std::string version = "1.0";
    std::string productName = "Zor";

    // Folders. The desktop player derives them from the game folder.
    std::string dataPath;
    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::string temporaryCachePath;
    std::string currentDirectory;

    // Screen. A zero-sized safe area means "the whole screen".
    int screenWidth = 1280;
    int screenHeight = 720;
    SafeArea safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    float dpi = 96.0f;
    int sleepTimeout = -2; // the engine's "system setting" value

    int targetFrameRate = -1;
};

// Requests the host makes of the platform. On a desktop they are recorded, and the player acts
// on them; tests read them back.
struct PlatformRequests {
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int quitCode = 0;
    int vibrations = 0; // Handheld::Vibrate calls
};

class Platform {
public:
    static PlatformSettings& Settings();
    static PlatformRequests& Requests();
    // Back to defaults, with the folders under `root` when given (tests use a temp folder).
    static void Reset(const std::string& root = {});
};

} // namespace engine
