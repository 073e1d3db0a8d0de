#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

namespace engine {

std::string_view EnumName(DeviceType type) {
    switch (type) {
    case DeviceType::Unknown:
        return "Unknown";
    case DeviceType::Handheld:
        return "Handheld";
    case DeviceType::Console:
        return "Console";
    case DeviceType::Desktop:
        return "Desktop";
    }
    return "Unknown";
}

namespace {

std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"" -> Debian GNU/Linux 12 (bookworm)
std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

int MemTotalMegabytes() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long long kb = 0;
    std::string unit;
    while (in >> key >> kb >> unit) {
        if (key == "MemTotal:") {
            return static_cast<int>(kb / 1024);
        }
    }
    return 0;
}

std::mutex g_mutex;
std::optional<DeviceInfo> g_info;

DeviceInfo Info() {
    std::lock_guard lock(g_mutex);
    if (!g_info) {
        g_info = SystemInfo::ReadMachine();
    }
    return *g_info;
}

} // namespace

DeviceInfo SystemInfo::ReadMachine() {
    DeviceInfo info;
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    if (!product.empty()) {
        info.deviceModel = vendor.empty() ? product : product + " (" + vendor + ")";
    } else {
        info.deviceModel = "PC";
    }
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        info.deviceName = host;
    }
    struct utsname u {};
    if (uname(&u) == 0) {
        std::ostringstream os;
        os << u.sysname << ' ' << u.release;
        if (std::string pretty = OsReleaseName(); !pretty.empty()) {
            os << ' ' << pretty;
        }
        os << (sizeof(void*) == 8 ? " 64bit" : " 32bit");
        info.operatingSystem = os.str();
    }
    info.systemMemorySize = MemTotalMegabytes();
    return info;
}

void SystemInfo::Override(DeviceInfo info) {
    std::lock_guard lock(g_mutex);
    g_info = std::move(info);
}

void SystemInfo::Reset() {
    std::lock_guard lock(g_mutex);
    g_info.reset();
}

DeviceInfo SystemInfo::Current() {
    return Info();
}

std::string SystemInfo::deviceModel() {
    return Info().deviceModel;
}
std::string SystemInfo::deviceName() {
    return Info().deviceName;
}
DeviceType SystemInfo::deviceType() {
    return Info().deviceType;
}
std::string SystemInfo::operatingSystem() {
    return Info().operatingSystem;
}
int SystemInfo::systemMemorySize() {
    return Info().systemMemorySize;
}
std::string SystemInfo::graphicsDeviceName() {
    return Info().graphicsDeviceName;
}
int SystemInfo::graphicsDeviceID() {
    return Info().graphicsDeviceID;
}
std::string SystemInfo::graphicsDeviceVendor() {
    return Info().graphicsDeviceVendor;
}
int SystemInfo::graphicsDeviceVendorID() {
    return Info().graphicsDeviceVendorID;
}
std::string SystemInfo::graphicsDeviceVersion() {
    return Info().graphicsDeviceVersion;
}
int SystemInfo::graphicsMemorySize() {
    return Info().graphicsMemorySize;
}

} // namespace engine
