#include "bindings/DelegateFactory.h"

#include "engine/core/Format.h"
#include "script/LuaException.h"

#include <unordered_map>

namespace Zor {

namespace {

struct Registry {
    std::unordered_map<script::TypeId, DelegateFactory::DelegateCreate> dict;
    std::vector<const script::CallbackType*> order;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void DelegateFactory::Init() {
    Register();
}

void DelegateFactory::Register() {
    Registry& r = TheRegistry();
    r.dict.clear();
    r.order.clear();
#define ZOR_ADD(Pos, Key, Name, ...)                                                                         \
    r.dict[script::TypeIdOf<Callbacks::Name##_Tag>()] = &DelegateFactory::Key;                               \
    r.order.push_back(&script::CallbackTypeOf<Callbacks::Name##_Tag>());
#define ZOR_SET_CREATE(Pos, Key, Name, ...)                                                                  \
    script::MutableCallbackTypeOf<Callbacks::Name##_Tag>().create = &Key;
#define ZOR_SET_CHECK(Pos, Key, Name, ...)                                                                   \
    script::MutableCallbackTypeOf<Callbacks::Name##_Tag>().check = &Check_##Key;
#define ZOR_SET_PUSH(Pos, Key, Name, ...)                                                                    \
    script::MutableCallbackTypeOf<Callbacks::Name##_Tag>().push = &Push_##Key;
    ZOR_CALLBACK_TABLE(ZOR_ADD)
    ZOR_CALLBACK_TABLE(ZOR_SET_CREATE)
    ZOR_CALLBACK_TABLE(ZOR_SET_CHECK)
    ZOR_CALLBACK_TABLE(ZOR_SET_PUSH)
#undef ZOR_ADD
#undef ZOR_SET_CREATE
#undef ZOR_SET_CHECK
#undef ZOR_SET_PUSH
}

const std::vector<const script::CallbackType*>& DelegateFactory::Types() {
    return TheRegistry().order;
}

bool DelegateFactory::IsRegistered(const script::CallbackType& type) {
    return TheRegistry().dict.contains(type.id);
}

script::CallbackPtr DelegateFactory::CreateDelegate(const script::CallbackType& type,
                                                    script::LuaFunctionPtr func) {
    if (!IsRegistered(type)) {
        throw script::LuaScriptException(engine::Format("Delegate {0} not register", type.displayName), "");
    }
    return script::ConvertFunction(type, std::move(func), nullptr, false);
}

script::CallbackPtr DelegateFactory::RemoveDelegate(const script::CallbackPtr& chain,
                                                    const script::CallbackBase& callback) {
    return script::RemoveCallback(chain, callback);
}

} // namespace Zor
