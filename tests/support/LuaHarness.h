#pragma once
// The glue the Lua-level tests share: a read hook that serves scripts from a list of folders, and
// the step(n) global that advances an engine by n frames of 0.1 s.
#include "engine/core/Engine.h"
#include "script/Guard.h"
#include "script/LuaState.h"
#include "script/Stack.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace luacases {

// Serves "<path>.lua" (or "<path>" when it already ends in ".lua") from the first folder that holds
// it. The reader owns the text of the last file read: a returned span stays valid until the next read.
class LuaFolderReader {
public:
    explicit LuaFolderReader(std::vector<std::string> folders) : folders_(std::move(folders)) {}
    LuaFolderReader(const LuaFolderReader&) = delete;
    LuaFolderReader& operator=(const LuaFolderReader&) = delete;

    std::optional<std::span<const std::uint8_t>> Read(const std::string& path) {
        const std::string name = path + (path.ends_with(".lua") ? "" : ".lua");
        for (const std::string& folder : folders_) {
            std::ifstream in(folder + "/" + name, std::ios::binary);
            if (in) {
                std::stringstream s;
                s << in.rdbuf();
                text_ = s.str();
                return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text_.data()),
                                                     text_.size());
            }
        }
        return std::nullopt;
    }

    // A hook for a script state; the reader must outlive the state.
    script::LuaState::ReadHook Hook() {
        return [this](const std::string& path) {
            return Read(path);
        };
    }

private:
    std::vector<std::string> folders_;
    std::string text_;
};

// Sets the global step(n): n frames of 0.1 s on the engine, which must outlive the state.
inline void RegisterStep(lua_State* L, engine::Engine* engine) {
    lua_pushlightuserdata(L, engine);
    lua_pushcclosure(
        L,
        [](lua_State* L) {
            return script::Guard(L, [L] {
                auto* engine = static_cast<engine::Engine*>(lua_touserdata(L, lua_upvalueindex(1)));
                engine->Steps(static_cast<int>(script::Stack<double>::Read(L, 1)), 0.1f);
                return 0;
            });
        },
        1);
    lua_setglobal(L, "step");
}

} // namespace luacases
