#pragma once
// The runtime's own base script (src/script/lua/ZorRuntime.lua), compiled in.
namespace script::detail {
extern const char* const kBaseScript;
extern const char* const kBaseScriptName;
} // namespace script::detail
