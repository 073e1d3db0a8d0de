#pragma once
// The callback types of the table as C++ types: Zor::Callbacks::<CppName> (a script::Callback) with
// its tag Zor::Callbacks::<CppName>_Tag (signature, type key, script name, registry position).
#include "base/LuaByteBuffer.h"
#include "bindings/CallbackTable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "script/Callback.h"
#include "script/LuaValue.h"

#include <cstdint>
#include <string>

namespace Zor {
// Defined by the world layer with these members; declared here for the scene-load callback.
enum class SceneLoadEvent : int;
} // namespace Zor

namespace Zor::Callbacks {

#define ZOR_CALLBACK_TAG(Pos, Key, Name, Path, R, ...)                                                       \
    struct Name##_Tag {                                                                                      \
        using Signature = R(__VA_ARGS__);                                                                    \
        static constexpr int kPosition = Pos;                                                                \
        static constexpr const char* kKey = #Key;                                                            \
        static constexpr const char* kName = Path;                                                           \
    };                                                                                                       \
    using Name = script::Callback<Name##_Tag>;
ZOR_CALLBACK_TABLE(ZOR_CALLBACK_TAG)
#undef ZOR_CALLBACK_TAG

} // namespace Zor::Callbacks
