// Zor.VemoReportOper for the scripts. The field map reads as a new table of name -> text or
// number; assigning a table replaces the whole map (text and number values only; a map that would
// make a report send more fields than the form holds, the host's later fields counted, is refused
// with an error line, as SetFunnelPostData refuses them). Every
// operation is static; without a component only ReportFunnelData does anything (its SDK submit).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/core/Log.h"
#include "platform/VemoReportOper.h"

#include <lua.hpp>

#include <map>
#include <string>

namespace Zor {

namespace {

using Oper = VemoReportOper;

void SetFunnelText(const std::string& key, const std::string& value) {
    Oper::SetFunnelPostData(key, value);
}
void SetFunnelNumber(const std::string& key, int value) {
    Oper::SetFunnelPostData(key, value);
}

// Runs the report routine on the component, when there is one.
void DoReportFunnelData(int eventID, const std::string& other1, const std::string& other2) {
    if (Oper* self = Oper::Instance.get()) {
        self->StartCoroutine(self->DoReportFunnelData(eventID, other1, other2));
    }
}

int GetFunnelPostDatas(lua_State* L) {
    return script::Guard(L, [L] {
        lua_createtable(L, 0, static_cast<int>(Oper::funnelPostDatas.size()));
        for (const auto& [key, value] : Oper::funnelPostDatas) {
            lua_pushlstring(L, key.data(), key.size());
            if (const auto* text = std::get_if<std::string>(&value)) {
                lua_pushlstring(L, text->data(), text->size());
            } else {
                lua_pushnumber(L, std::get<int>(value));
            }
            lua_rawset(L, -3);
        }
        return 1;
    });
}

int SetFunnelPostDatas(lua_State* L) {
    return script::Guard(L, [L] {
        if (!lua_istable(L, 2)) {
            script::ThrowArgError(L, 2, "table");
        }
        std::map<std::string, FunnelValue> fields;
        lua_pushnil(L);
        while (lua_next(L, 2) != 0) {
            // Key at -2, value at -1; both read in place, so lua_next's key is never converted.
            if (lua_type(L, -2) != LUA_TSTRING) {
                script::ThrowArgError(L, 2, "table of field names");
            }
            std::string key = script::Stack<std::string>::Read(L, -2);
            if (lua_type(L, -1) == LUA_TNUMBER) {
                fields[key] = script::Stack<int>::Read(L, -1);
            } else if (lua_type(L, -1) == LUA_TSTRING) {
                fields[key] = script::Stack<std::string>::Read(L, -1);
            } else {
                script::ThrowArgError(L, 2, "table of text or number fields");
            }
            lua_pop(L, 1);
        }
        if (Oper::SentFieldCount(fields) > static_cast<std::size_t>(Oper::MaxFormFields)) {
            engine::Log::Error(
                "funnelPostDatas: refused {0} fields, the report form holds at most {1} fields",
                Oper::SentFieldCount(fields), Oper::MaxFormFields);
            return 0;
        }
        Oper::funnelPostDatas = std::move(fields);
        return 0;
    });
}

} // namespace

void Zor_VemoReportOperWrap::Register(script::Registrar& r) {
    Wrap::Class<Oper, engine::Behaviour> c(r, "VemoReportOper");
    c.Method<&Oper::LauncherReportOper>("LauncherReportOper")
        .Method<&Oper::ReportFunnelData>("ReportFunnelData")
        .Overloads<&SetFunnelNumber, &SetFunnelText>("SetFunnelPostData")
        .Method<&Oper::ReportWxCustomData>("ReportWxCustomData")
        .Method<&DoReportFunnelData>("DoReportFunnelData")
        .Eq()
        .ToString()
        .Var<&Oper::Instance>("Instance");
    r.RegVar("funnelPostDatas", &GetFunnelPostDatas, &SetFunnelPostDatas);
}

} // namespace Zor
