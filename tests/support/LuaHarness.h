#pragma once
// The glue the Lua-level tests share: a read hook that serves scripts from a list of folders, and
// the globals step(n) (n frames of 0.1 s), logged(level, text) (whether a captured line of that
// level holds the text) and holds(value) (the host's holds on a script function or table).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "script/Guard.h"
#include "script/LuaState.h"
#include "script/Stack.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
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

// Sets the global logged(level, text): whether `log` (which must outlive the state) holds a line of
// that level ("error", "exception", "warning"; anything else is an ordinary line) with the text.
inline void RegisterLogged(lua_State* L, engine::LogCapture* log) {
    lua_pushlightuserdata(L, log);
    lua_pushcclosure(
        L,
        [](lua_State* L) {
            return script::Guard(L, [L] {
                auto* log = static_cast<engine::LogCapture*>(lua_touserdata(L, lua_upvalueindex(1)));
                const std::string level = script::Stack<std::string>::Read(L, 1);
                const std::string text = script::Stack<std::string>::Read(L, 2);
                const engine::LogType type = level == "error"       ? engine::LogType::Error
                                             : level == "exception" ? engine::LogType::Exception
                                             : level == "warning"   ? engine::LogType::Warning
                                                                    : engine::LogType::Log;
                lua_pushboolean(L, log->Contains(type, text));
                return 1;
            });
        },
        1);
    lua_setglobal(L, "logged");
}

// Sets the global holds(value): how many holds the host has on the script function or table
// (0 when none).
inline void RegisterHolds(lua_State* L) {
    lua_register(L, "holds", [](lua_State* L) {
        return script::Guard(L, [L] {
            script::LuaState* state = script::LuaState::From(L);
            std::shared_ptr<script::LuaHandle> handle;
            if (lua_isfunction(L, 1)) {
                handle = state->ReadFunction(1);
            } else if (lua_istable(L, 1)) {
                handle = state->ReadTable(1);
            } else {
                throw std::runtime_error("holds: a function or a table expected");
            }
            lua_pushinteger(L, handle->Holds() - 1); // this read added a hold of its own
            handle->Release();
            return 1;
        });
    });
}

} // namespace luacases
