// The resource file list parser and its round trip through the saved text.
#include "engine/core/Log.h"
#include "resources/ResourceFileList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    Zor::ResourceFileList list("/nonexistent/zor-fuzz-filelist.txt");
    list.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = list.ToText();
    Zor::ResourceFileList again("/nonexistent/zor-fuzz-filelist.txt");
    again.LoadText(text);
    if (again.ToText() != text) {
        std::abort(); // a saved list must read back as itself
    }
    return 0;
}
