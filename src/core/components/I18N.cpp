#include "core/components/I18N.h"

#include "core/script/LuaScriptManager.h"
#include "engine/core/GameObject.h"
#include "script/LuaCall.h"

namespace Zor {

script::LuaFunctionPtr& I18N::_luaI18nFunc() {
    static script::LuaFunctionPtr func;
    return func;
}

void I18N::SetKey(const std::string& key) {
    _key = key;
    UpdateText();
}

engine::Text* I18N::text() {
    if (!_text)
        _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    return _text.get();
}

void I18N::Start() {
    UpdateText();
}

void I18N::UpdateText() {
    engine::Text* widget = text();
    if (!widget)
        return;
    script::LuaFunctionPtr& func = _luaI18nFunc();
    if (script::IsNone(func))
        func = LuaScriptManager::Instance().GetLuaFunc("_I18N");
    if (script::IsNone(func))
        return;
    widget->SetText(script::Invoke<std::string>(*func, _key));
}

} // namespace Zor
