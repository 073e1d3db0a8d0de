#pragma once
// The scene component that turns the engine's lifecycle into the scripts' lifecycle.
#include "engine/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class AppRoot : public engine::Behaviour {
    ZOR_OBJECT(AppRoot, engine::Behaviour, "Zor.AppRoot")
public:
    // The script read hook: the file under the search folders, else the package entry of
    // `_runtimeLuaFolderNameInPak` + "/" + the path (".lua" appended). Returns the shared read
    // buffer holding the bytes in its first `readLen` elements, or null.
    const std::vector<std::uint8_t>* ReadFile(const std::string& relativePath, int& readLen);
    // The same for a given script folder name inside the package.
    static const std::vector<std::uint8_t>* ReadScriptFile(std::string_view luaFolderNameInPak,
                                                           const std::string& relativePath, int& readLen);

    // The shared read buffer of every script read: 2 MiB at first use, replaced by an array of
    // exactly the needed size when a file is larger, never shrunk.
    static std::vector<std::uint8_t>& _luaFileReadBuffer();
    static constexpr std::size_t kInitialReadBufferSize = 2 * 1024 * 1024;

private:
    std::string _runtimeLuaFolderNameInPak;
};

} // namespace Zor
