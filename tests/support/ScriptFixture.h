#pragma once
// A started script state whose read hook serves files from a map (path -> text), and a helper to
// run a chunk and get its first result.
#include "engine/core/Log.h"
#include "script/LuaState.h"
#include "script/LuaValue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace scripttest {

class ScriptFixture : public ::testing::Test {
protected:
    ScriptFixture()
        : state([this](const std::string& path) -> std::optional<std::span<const std::uint8_t>> {
              ++reads;
              auto it = files.find(path);
              if (it == files.end()) {
                  return std::nullopt;
              }
              return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(it->second.data()),
                                                   it->second.size());
          }) {
        engine::Log::SetEcho(false);
    }
    void SetUp() override { state.Start(); }

    lua_State* L() const { return state.L(); }
    script::LuaValue Eval(const std::string& chunk) { return state.DoStringResult(chunk, "=test"); }
    double Number(const std::string& chunk) { return Eval(chunk).AsNumber(); }
    bool Bool(const std::string& chunk) { return Eval(chunk).AsBool(); }
    std::string String(const std::string& chunk) { return Eval(chunk).AsString(); }

    std::map<std::string, std::string> files;
    int reads = 0;
    script::LuaState state;
};

} // namespace scripttest
