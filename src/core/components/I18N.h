#pragma once
// A text component whose text is the scripts' localisation of its key: the UI text on the same
// object gets _I18N(key) on the first frame and whenever the key is set.
//
// The script function "_I18N" is looked up on first need and kept for every I18N; it is looked up
// again once its state is gone (a new script state has its own function). Without the function
// the text stays as it is (the miss is logged).
#include "engine/core/Object.h"
#include "engine/ui/text/Text.h"
#include "script/LuaHandle.h"

#include <string>

namespace Zor {

class I18N : public engine::Behaviour {
    ZOR_OBJECT(I18N, engine::Behaviour, "Zor.I18N")
public:
    const std::string& key() const { return _key; }
    void SetKey(const std::string& key);
    // The UI text on this object (found on first use), or null.
    engine::Text* text();
    void UpdateText();

    void Start() override;

    // The cached script function (tests).
    static const script::LuaFunctionPtr& CachedFunction() { return _luaI18nFunc(); }

private:
    static script::LuaFunctionPtr& _luaI18nFunc();

    std::string _key;
    engine::Ref<engine::Text> _text;
};

} // namespace Zor
