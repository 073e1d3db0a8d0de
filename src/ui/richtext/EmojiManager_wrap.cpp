// Zor.EmojiManager for the scripts: the registry instance, its material, loading the atlas and the
// config of a key. FindEmojiConfig answers a plain table with the config's fields (x, y, width,
// height, widthInPixel, heightInPixel, frames): the config is a value, not a host object.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/richtext/EmojiManager.h"

namespace script {

template <> struct Stack<Zor::EmojiConfig> {
    static void Push(lua_State* L, const Zor::EmojiConfig& config) {
        lua_createtable(L, 0, 7);
        const auto field = [L](const char* name, lua_Number value) {
            lua_pushnumber(L, value);
            lua_setfield(L, -2, name);
        };
        field("x", config.x);
        field("y", config.y);
        field("width", config.width);
        field("height", config.height);
        field("widthInPixel", config.widthInPixel);
        field("heightInPixel", config.heightInPixel);
        field("frames", config.frames);
    }
};

} // namespace script

namespace Zor {

namespace {

EmojiManager* TheInstance() {
    return EmojiManager::Instance();
}
EmojiConfig FindEmojiConfig(EmojiManager& self, const std::string& name) {
    return self.FindEmojiConfig(name);
}
engine::Material* Material(EmojiManager& self) {
    return self.GetEmojiMaterial();
}

} // namespace

void Zor_EmojiManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<EmojiManager, engine::Behaviour>(r, "EmojiManager")
        .Method<&TheInstance>("Instance")
        .Method<&Material>("GetEmojiMaterial")
        .Method<&EmojiManager::LoadEmojiConfigs>("LoadEmojiConfigs")
        .Method<&FindEmojiConfig>("FindEmojiConfig")
        .Eq()
        .ToString();
}

} // namespace Zor
