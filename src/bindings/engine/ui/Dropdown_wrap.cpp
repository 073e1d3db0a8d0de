#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/text/Text.h"

#include <vector>

namespace Zor {

using namespace engine;
using Option = Dropdown::OptionData;
using Wrap::Class;

namespace {

std::shared_ptr<EventRef<Dropdown::DropdownEvent>> OnValueChanged(Dropdown& d) {
    return MakeEventRef<&Dropdown::onValueChanged>(d, "onValueChanged");
}

// An element of an options array: an OptionData value, a string (its text) or a sprite (its
// image); anything else is an argument error.
Option ReadOption(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TSTRING) {
        return {lua_tostring(L, idx), nullptr};
    }
    if (lua_type(L, idx) == LUA_TUSERDATA && script::Stack<Option*>::Test(L, idx)) {
        if (auto* o = script::Stack<Option*>::Read(L, idx)) {
            return *o;
        }
    }
    if (lua_type(L, idx) == LUA_TUSERDATA && script::Stack<Sprite*>::Test(L, idx)) {
        return {std::string(), script::Stack<Sprite*>::Read(L, idx)};
    }
    script::ThrowArgError(L, idx, "OptionData, string or Sprite");
}

std::vector<Option> ReadOptions(lua_State* L, int idx) {
    luaL_checktype(L, idx, LUA_TTABLE);
    std::vector<Option> out;
    const int n = static_cast<int>(lua_objlen(L, idx));
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, idx, i);
        out.push_back(ReadOption(L, lua_gettop(L)));
        lua_pop(L, 1);
    }
    return out;
}

// AddOptions(t): an array of strings, sprites or OptionData values.
int AddOptions(lua_State* L) {
    return script::Guard(L, [L] {
        Dropdown& d = Wrap::detail::Self<Dropdown>(L);
        d.AddOptions(ReadOptions(L, 2));
        return 0;
    });
}

Sprite* OptionImage(Option& o) {
    return o.image.get();
}
void SetOptionImage(Option& o, Sprite* s) {
    o.image = s;
}

} // namespace

} // namespace Zor

namespace script {

// Dropdown options as scripts see them: an array of OptionData copies; written as an array of
// OptionData values, strings or sprites.
template <> struct Stack<std::vector<Zor::Option>> {
    static std::vector<Zor::Option> Read(lua_State* L, int idx) { return Zor::ReadOptions(L, idx); }
    static bool Test(lua_State* L, int idx) { return lua_istable(L, idx); }
    static void Push(lua_State* L, const std::vector<Zor::Option>& options) {
        lua_createtable(L, static_cast<int>(options.size()), 0);
        for (std::size_t i = 0; i < options.size(); ++i) {
            Stack<std::shared_ptr<Zor::Option>>::Push(L, std::make_shared<Zor::Option>(options[i]));
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
    }
};

} // namespace script

namespace Zor {

namespace {
std::vector<Option> GetOptions(Dropdown& d) {
    return d.options();
}
} // namespace

void Engine_DropdownWrap::Register(script::Registrar& r) {
    Class<Dropdown, Selectable>(r, "Dropdown")
        .Method<&Dropdown::ClearOptions>("ClearOptions")
        .Function("AddOptions", &AddOptions)
        .Method<&Dropdown::RefreshShownValue>("RefreshShownValue")
        .Method<&Dropdown::Show>("Show")
        .Method<&Dropdown::Hide>("Hide")
        .Method<&Dropdown::IsExpanded>("IsExpanded")
        .Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Eq()
        .ToString()
        .Property<&Dropdown::value, &Dropdown::SetValue>("value")
        .Property<&GetOptions, &Dropdown::SetOptions>("options")
        .Property<&Dropdown::captionText, &Dropdown::SetCaptionText>("captionText")
        .Property<&Dropdown::captionImage, &Dropdown::SetCaptionImage>("captionImage")
        .Property<&Dropdown::itemText, &Dropdown::SetItemText>("itemText")
        .Property<&Dropdown::itemImage, &Dropdown::SetItemImage>("itemImage")
        .Property<&Dropdown::templateRect, &Dropdown::SetTemplate>("template")
        .ReadOnly<&OnValueChanged>("onValueChanged");
}

void Engine_DropdownOptionDataWrap::Register(script::Registrar& r) {
    Class<Option>(r, "OptionData")
        .New<Wrap::Ctor<>, Wrap::Ctor<std::string>, Wrap::Ctor<std::string, Sprite*>>()
        .ToString()
        .Var<&Option::text>("text")
        .Property<&OptionImage, &SetOptionImage>("image");
}

} // namespace Zor
