#include "core/components/FPS.h"

#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Zor {

namespace {

struct ProcessMemory {
    double reserved = 0;  // address space
    double allocated = 0; // resident
};

ProcessMemory ReadProcessMemory() {
    ProcessMemory m;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        unsigned long size = 0, resident = 0;
        if (std::fscanf(f, "%lu %lu", &size, &resident) == 2) {
            const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
            m.reserved = static_cast<double>(size) * page;
            m.allocated = static_cast<double>(resident) * page;
        }
        std::fclose(f);
    }
    return m;
}

std::string MegaBytes(double bytes) {
    return fmt::format("{} M Bytes", static_cast<float>(bytes / 1048576.0));
}

} // namespace

std::vector<std::string> FPS::Lines() {
    const ProcessMemory process = ReadProcessMemory();
    const struct mallinfo2 heap = mallinfo2();
    const float luaMegaBytes = static_cast<float>(LuaScriptManager::Instance().GetMemoryCount()) / 1024.0f;
    return {
        fmt::format("Fps: {}", 1.0f / engine::Time::unscaledDeltaTime()),
        "- Total reserved memory: " + MegaBytes(process.reserved),
        "- Total allocated memory: " + MegaBytes(process.allocated),
        "- Reserved but not allocated: " + MegaBytes(process.reserved - process.allocated),
        "- Heap size: " + MegaBytes(static_cast<double>(heap.arena + heap.hblkhd)),
        "- Heap in use: " + MegaBytes(static_cast<double>(heap.uordblks + heap.hblkhd)),
        "- GetAllocatedMemoryForGraphicsDriver:" + MegaBytes(0),
        fmt::format("- Lua :{} M Bytes", luaMegaBytes),
    };
}

void FPS::OnEnable() {
    _guiHandler = engine::Gui::AddHandler([this] { OnGUI(); });
}

void FPS::OnDisable() {
    engine::Gui::RemoveHandler(_guiHandler);
    _guiHandler = 0;
}

void FPS::OnGUI() {
    const engine::SafeArea safe = Utility::GetSafeArea();
    const float left = safe.x;
    const float right = static_cast<float>(engine::Screen::width()) - safe.x - safe.width;
    float x = std::max(left, right);
    if (x > 15)
        x -= 15;
    boxRect.x = x;
    rect.x = x + 10;
    rect.y = 0;
    engine::Gui::Box(boxRect);
    for (const std::string& line : Lines()) {
        engine::Gui::Label(rect, line);
        rect.y += 20;
    }
}

} // namespace Zor
