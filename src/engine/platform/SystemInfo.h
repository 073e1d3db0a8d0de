#pragma once
// What the engine knows of the device: model, name, type, operating system, memory and the
// graphics device.
//
// The values are read from the machine once (on Linux: the DMI product and vendor names, the
// host name, uname and /etc/os-release, /proc/meminfo) and can be overridden as a whole, so
// tests and the player can present any device. The headless engine draws on no GPU: its
// graphics device is the null device unless overridden.
#include <string>
#include <string_view>

namespace engine {

enum class DeviceType : int { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
std::string_view EnumName(DeviceType type);

struct DeviceInfo {
    std::string deviceModel;
    std::string deviceName;
    DeviceType deviceType = DeviceType::Desktop;
    std::string operatingSystem;
    int systemMemorySize = 0; // megabytes
    std::string graphicsDeviceName = "Null Device";
    int graphicsDeviceID = 0;
    std::string graphicsDeviceVendor;
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
    int graphicsMemorySize = 0; // megabytes
};

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string deviceName();
    static DeviceType deviceType();
    static std::string operatingSystem();
    static int systemMemorySize();
    static std::string graphicsDeviceName();
    static int graphicsDeviceID();
    static std::string graphicsDeviceVendor();
    static int graphicsDeviceVendorID();
    static std::string graphicsDeviceVersion();
    static int graphicsMemorySize();
    // The engine's own version text.
    static std::string_view engineVersion() { return "1.0.0"; }

    // The values as read from this machine.
    static DeviceInfo ReadMachine();
    // Replaces every value (tests, the player presenting another device).
    static void Override(DeviceInfo info);
    // Back to the machine's values.
    static void Reset();
    static DeviceInfo Current();
};

} // namespace engine
