// lsqlite3: the SQLite module for the scripts, on SQLite's C interface.
//
// Module: open(filename [, flags]), open_memory(), complete(sql), version(), lversion(), the
// result codes (OK, ERROR, ..., ROW, DONE), the open flags (OPEN_READONLY, ...) and the column
// type codes (INTEGER, FLOAT, TEXT, BLOB, NULL).
// Database: exec(sql [, callback [, udata]]), prepare(sql), rows/nrows/urows(sql), close(),
// isopen(), errcode()/error_code(), errmsg()/error_message(), changes(), total_changes(),
// last_insert_rowid(), busy_timeout(ms), interrupt().
// Statement: bind(n [, value]), bind_blob(n, s), bind_values(...), bind_names(t),
// bind_parameter_count(), bind_parameter_name(n), step(), reset(), finalize(), isopen(),
// columns(), get_value(i), get_values(), get_uvalues(), get_named_values(), get_name(i),
// get_names(), get_unames(), get_type(i), get_types(), get_utypes(), get_named_types(),
// rows()/nrows()/urows(), last_insert_rowid().
//
// Values only ever reach SQLite as bound parameters. Column indexes of get_value, get_name and
// get_type count from 0, parameter indexes from 1, as SQLite counts them.
#include "luamods/LuaCFunction.h"
#include "luamods/LuaModules.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace {

using Zor::luamods::Guarded;

constexpr const char* kDbMeta = "zor.lsqlite3.db";
constexpr const char* kStmtMeta = "zor.lsqlite3.stmt";

struct Stmt;

// The database userdata. It keeps its open statements in a list so that closing the database
// (or collecting it) finalizes them first and they never point at a freed connection.
struct Db {
    sqlite3* db = nullptr;
    Stmt* first = nullptr;
};

struct Stmt {
    sqlite3_stmt* vm = nullptr;
    Db* db = nullptr;
    Stmt* prev = nullptr;
    Stmt* next = nullptr;
    bool temporary = false; // made by a database iterator: finalized when the iterator ends
};

void Unlink(Stmt* s) {
    if (!s->db)
        return;
    if (s->prev)
        s->prev->next = s->next;
    else
        s->db->first = s->next;
    if (s->next)
        s->next->prev = s->prev;
    s->prev = s->next = nullptr;
    s->db = nullptr;
}

int Finalize(Stmt* s) {
    int rc = SQLITE_OK;
    if (s->vm) {
        rc = sqlite3_finalize(s->vm);
        s->vm = nullptr;
    }
    Unlink(s);
    return rc;
}

int CloseDb(Db* d) {
    while (d->first)
        Finalize(d->first);
    int rc = SQLITE_OK;
    if (d->db) {
        rc = sqlite3_close(d->db);
        d->db = nullptr;
    }
    return rc;
}

Db* ToDb(lua_State* L, int idx) {
    return static_cast<Db*>(luaL_checkudata(L, idx, kDbMeta));
}

Db* CheckDb(lua_State* L, int idx) {
    Db* d = ToDb(L, idx);
    if (!d->db)
        luaL_argerror(L, idx, "attempt to use closed sqlite database");
    return d;
}

Stmt* ToStmt(lua_State* L, int idx) {
    return static_cast<Stmt*>(luaL_checkudata(L, idx, kStmtMeta));
}

Stmt* CheckStmt(lua_State* L, int idx) {
    Stmt* s = ToStmt(L, idx);
    if (!s->vm)
        luaL_argerror(L, idx, "attempt to use closed sqlite statement");
    return s;
}

sqlite3* Connection(Stmt* s) {
    return sqlite3_db_handle(s->vm);
}

void PushColumn(lua_State* L, sqlite3_stmt* vm, int i) {
    switch (sqlite3_column_type(vm, i)) {
    case SQLITE_INTEGER:
        lua_pushnumber(L, static_cast<lua_Number>(sqlite3_column_int64(vm, i)));
        break;
    case SQLITE_FLOAT:
        lua_pushnumber(L, sqlite3_column_double(vm, i));
        break;
    case SQLITE_TEXT:
        lua_pushlstring(L, reinterpret_cast<const char*>(sqlite3_column_text(vm, i)),
                        static_cast<std::size_t>(sqlite3_column_bytes(vm, i)));
        break;
    case SQLITE_BLOB: {
        const void* blob = sqlite3_column_blob(vm, i);
        lua_pushlstring(L, static_cast<const char*>(blob),
                        static_cast<std::size_t>(sqlite3_column_bytes(vm, i)));
        break;
    }
    default:
        lua_pushnil(L);
        break;
    }
}

void PushDeclType(lua_State* L, sqlite3_stmt* vm, int i) {
    const char* t = sqlite3_column_decltype(vm, i);
    if (t)
        lua_pushstring(L, t);
    else
        lua_pushstring(L, "");
}

// Binds the Lua value at `idx` to parameter n; returns SQLite's code.
int BindValue(lua_State* L, sqlite3_stmt* vm, int n, int idx) {
    switch (lua_type(L, idx)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return sqlite3_bind_null(vm, n);
    case LUA_TBOOLEAN:
        return sqlite3_bind_int(vm, n, lua_toboolean(L, idx) ? 1 : 0);
    case LUA_TNUMBER: {
        lua_Number d = lua_tonumber(L, idx);
        if (std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return sqlite3_bind_int64(vm, n, static_cast<sqlite3_int64>(d));
        return sqlite3_bind_double(vm, n, d);
    }
    case LUA_TSTRING: {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return sqlite3_bind_text64(vm, n, s, len, SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default:
        return luaL_argerror(L, idx, "value of this type cannot be bound");
    }
}

// ---- module functions

int PushNewStmt(lua_State* L, int dbIdx, Db* d, const char* sql, std::size_t len, bool temporary) {
    sqlite3_stmt* vm = nullptr;
    int rc = sqlite3_prepare_v2(d->db, sql, static_cast<int>(len), &vm, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(vm);
        return rc;
    }
    Stmt* s = static_cast<Stmt*>(lua_newuserdata(L, sizeof(Stmt)));
    new (s) Stmt{vm, d, nullptr, d->first, temporary};
    if (d->first)
        d->first->prev = s;
    d->first = s;
    luaL_getmetatable(L, kStmtMeta);
    lua_setmetatable(L, -2);
    // The statement keeps its database userdata alive.
    lua_createtable(L, 1, 0);
    lua_pushvalue(L, dbIdx);
    lua_rawseti(L, -2, 1);
    lua_setfenv(L, -2);
    return SQLITE_OK;
}

int PushDb(lua_State* L, const char* filename, int flags) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(filename, &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        lua_pushnil(L);
        lua_pushinteger(L, rc);
        lua_pushstring(L, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return 3;
    }
    Db* d = static_cast<Db*>(lua_newuserdata(L, sizeof(Db)));
    new (d) Db{db, nullptr};
    luaL_getmetatable(L, kDbMeta);
    lua_setmetatable(L, -2);
    return 1;
}

int l_open(lua_State* L) {
    const char* filename = luaL_checkstring(L, 1);
    int flags = static_cast<int>(luaL_optinteger(L, 2, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    return PushDb(L, filename, flags);
}

int l_open_memory(lua_State* L) {
    return PushDb(L, ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

int l_complete(lua_State* L) {
    lua_pushboolean(L, sqlite3_complete(luaL_checkstring(L, 1)));
    return 1;
}

int l_version(lua_State* L) {
    lua_pushstring(L, sqlite3_libversion());
    return 1;
}

int l_lversion(lua_State* L) {
    lua_pushstring(L, "0.9.5");
    return 1;
}

// ---- database methods

int db_close(lua_State* L) {
    Db* d = ToDb(L, 1);
    lua_pushinteger(L, CloseDb(d));
    return 1;
}

int db_gc(lua_State* L) {
    CloseDb(ToDb(L, 1));
    return 0;
}

int db_isopen(lua_State* L) {
    lua_pushboolean(L, ToDb(L, 1)->db != nullptr);
    return 1;
}

int db_tostring(lua_State* L) {
    Db* d = ToDb(L, 1);
    if (d->db)
        lua_pushfstring(L, "sqlite database (%p)", static_cast<void*>(d));
    else
        lua_pushstring(L, "sqlite database (closed)");
    return 1;
}

int db_errcode(lua_State* L) {
    lua_pushinteger(L, sqlite3_errcode(CheckDb(L, 1)->db));
    return 1;
}

int db_errmsg(lua_State* L) {
    lua_pushstring(L, sqlite3_errmsg(CheckDb(L, 1)->db));
    return 1;
}

int db_changes(lua_State* L) {
    lua_pushinteger(L, sqlite3_changes(CheckDb(L, 1)->db));
    return 1;
}

int db_total_changes(lua_State* L) {
    lua_pushinteger(L, sqlite3_total_changes(CheckDb(L, 1)->db));
    return 1;
}

int db_last_insert_rowid(lua_State* L) {
    lua_pushnumber(L, static_cast<lua_Number>(sqlite3_last_insert_rowid(CheckDb(L, 1)->db)));
    return 1;
}

int db_busy_timeout(lua_State* L) {
    Db* d = CheckDb(L, 1);
    lua_pushinteger(L, sqlite3_busy_timeout(d->db, static_cast<int>(luaL_checkinteger(L, 2))));
    return 1;
}

int db_interrupt(lua_State* L) {
    sqlite3_interrupt(CheckDb(L, 1)->db);
    return 0;
}

struct ExecRowArgs {
    int cols;
    char** values;
    char** names;
};

// Builds the row tables and calls the script callback; run under lua_pcall, so neither a script
// error nor a memory error unwinds through SQLite. Stack: callback, udata, args (light userdata).
int CallRow(lua_State* L) {
    const auto* row = static_cast<const ExecRowArgs*>(lua_touserdata(L, 3));
    lua_settop(L, 2);
    lua_pushinteger(L, row->cols);
    lua_createtable(L, row->cols, 0);
    for (int i = 0; i < row->cols; ++i) {
        if (row->values[i])
            lua_pushstring(L, row->values[i]);
        else
            lua_pushnil(L);
        lua_rawseti(L, -2, i + 1);
    }
    lua_createtable(L, row->cols, 0);
    for (int i = 0; i < row->cols; ++i) {
        lua_pushstring(L, row->names[i]);
        lua_rawseti(L, -2, i + 1);
    }
    lua_call(L, 4, 1);
    return 1;
}

struct ExecContext {
    lua_State* L;
    bool failed = false;
};

int ExecRow(void* p, int cols, char** values, char** names) {
    auto* ctx = static_cast<ExecContext*>(p);
    lua_State* L = ctx->L;
    ExecRowArgs row{cols, values, names};
    lua_pushcfunction(L, CallRow);
    lua_pushvalue(L, 3);
    lua_pushvalue(L, 4);
    lua_pushlightuserdata(L, &row);
    if (lua_pcall(L, 3, 1, 0) != 0) {
        ctx->failed = true; // the error stays on the stack
        return 1;
    }
    int abort = lua_isnumber(L, -1) && lua_tonumber(L, -1) != 0;
    lua_pop(L, 1);
    return abort;
}

int db_exec(lua_State* L) {
    Db* d = CheckDb(L, 1);
    const char* sql = luaL_checkstring(L, 2);
    int rc;
    if (lua_isnoneornil(L, 3)) {
        rc = sqlite3_exec(d->db, sql, nullptr, nullptr, nullptr);
    } else {
        luaL_checktype(L, 3, LUA_TFUNCTION);
        lua_settop(L, 4);
        luaL_checkstack(L, 8, "lsqlite3: exec"); // each row pushes 4 slots and pops them again
        ExecContext ctx{L};
        rc = sqlite3_exec(d->db, sql, ExecRow, &ctx, nullptr);
        if (ctx.failed)
            return lua_error(L);
    }
    lua_pushinteger(L, rc);
    return 1;
}

int db_prepare(lua_State* L) {
    Db* d = CheckDb(L, 1);
    std::size_t len = 0;
    const char* sql = luaL_checklstring(L, 2, &len);
    int rc = PushNewStmt(L, 1, d, sql, len, false);
    if (rc != SQLITE_OK) {
        lua_pushnil(L);
        lua_pushinteger(L, rc);
        lua_pushstring(L, sqlite3_errmsg(d->db));
        return 3;
    }
    return 1;
}

// ---- row iterators (shared by databases and statements)

enum class RowForm { Indexed, Named, Unpacked };

int PushRow(lua_State* L, sqlite3_stmt* vm, RowForm form) {
    int cols = sqlite3_data_count(vm);
    if (form == RowForm::Unpacked) {
        luaL_checkstack(L, cols, "too many columns");
        for (int i = 0; i < cols; ++i)
            PushColumn(L, vm, i);
        return cols;
    }
    lua_createtable(L, form == RowForm::Indexed ? cols : 0, form == RowForm::Named ? cols : 0);
    for (int i = 0; i < cols; ++i) {
        if (form == RowForm::Named)
            lua_pushstring(L, sqlite3_column_name(vm, i));
        PushColumn(L, vm, i);
        if (form == RowForm::Named)
            lua_rawset(L, -3);
        else
            lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

template <RowForm form> int IterateRows(lua_State* L) {
    Stmt* s = static_cast<Stmt*>(luaL_checkudata(L, lua_upvalueindex(1), kStmtMeta));
    if (!s->vm)
        return 0; // finished (or finalized by the script)
    int rc = sqlite3_step(s->vm);
    if (rc == SQLITE_ROW)
        return PushRow(L, s->vm, form);
    std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(Connection(s));
    if (s->temporary)
        Finalize(s);
    else
        sqlite3_reset(s->vm);
    if (rc != SQLITE_DONE)
        return luaL_error(L, "%s", message.c_str());
    return 0;
}

template <RowForm form> int db_rows(lua_State* L) {
    Db* d = CheckDb(L, 1);
    std::size_t len = 0;
    const char* sql = luaL_checklstring(L, 2, &len);
    if (PushNewStmt(L, 1, d, sql, len, true) != SQLITE_OK)
        return luaL_error(L, "%s", sqlite3_errmsg(d->db));
    lua_pushcclosure(L, Guarded<IterateRows<form>>, 1);
    return 1;
}

template <RowForm form> int stmt_rows(lua_State* L) {
    CheckStmt(L, 1);
    lua_pushvalue(L, 1);
    lua_pushcclosure(L, Guarded<IterateRows<form>>, 1);
    return 1;
}

// ---- statement methods

int stmt_gc(lua_State* L) {
    Finalize(ToStmt(L, 1));
    return 0;
}

int stmt_finalize(lua_State* L) {
    Stmt* s = ToStmt(L, 1);
    lua_pushinteger(L, Finalize(s));
    return 1;
}

int stmt_isopen(lua_State* L) {
    lua_pushboolean(L, ToStmt(L, 1)->vm != nullptr);
    return 1;
}

int stmt_tostring(lua_State* L) {
    Stmt* s = ToStmt(L, 1);
    if (s->vm)
        lua_pushfstring(L, "sqlite statement (%p)", static_cast<void*>(s));
    else
        lua_pushstring(L, "sqlite statement (finalized)");
    return 1;
}

int stmt_step(lua_State* L) {
    lua_pushinteger(L, sqlite3_step(CheckStmt(L, 1)->vm));
    return 1;
}

int stmt_reset(lua_State* L) {
    lua_pushinteger(L, sqlite3_reset(CheckStmt(L, 1)->vm));
    return 1;
}

int stmt_columns(lua_State* L) {
    lua_pushinteger(L, sqlite3_column_count(CheckStmt(L, 1)->vm));
    return 1;
}

int CheckColumn(lua_State* L, sqlite3_stmt* vm, int idx) {
    int i = static_cast<int>(luaL_checkinteger(L, idx));
    if (i < 0 || i >= sqlite3_column_count(vm))
        luaL_argerror(L, idx, "index out of range");
    return i;
}

int stmt_get_value(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    PushColumn(L, s->vm, CheckColumn(L, s->vm, 2));
    return 1;
}

int stmt_get_name(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    lua_pushstring(L, sqlite3_column_name(s->vm, CheckColumn(L, s->vm, 2)));
    return 1;
}

int stmt_get_type(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    PushDeclType(L, s->vm, CheckColumn(L, s->vm, 2));
    return 1;
}

int stmt_get_values(lua_State* L) {
    return PushRow(L, CheckStmt(L, 1)->vm, RowForm::Indexed);
}
int stmt_get_uvalues(lua_State* L) {
    return PushRow(L, CheckStmt(L, 1)->vm, RowForm::Unpacked);
}
int stmt_get_named_values(lua_State* L) {
    return PushRow(L, CheckStmt(L, 1)->vm, RowForm::Named);
}

template <bool unpacked, bool types> int ColumnList(lua_State* L) {
    sqlite3_stmt* vm = CheckStmt(L, 1)->vm;
    int cols = sqlite3_column_count(vm);
    if (unpacked)
        luaL_checkstack(L, cols, "too many columns");
    else
        lua_createtable(L, cols, 0);
    for (int i = 0; i < cols; ++i) {
        if (types)
            PushDeclType(L, vm, i);
        else
            lua_pushstring(L, sqlite3_column_name(vm, i));
        if (!unpacked)
            lua_rawseti(L, -2, i + 1);
    }
    return unpacked ? cols : 1;
}

int stmt_get_named_types(lua_State* L) {
    sqlite3_stmt* vm = CheckStmt(L, 1)->vm;
    int cols = sqlite3_column_count(vm);
    lua_createtable(L, 0, cols);
    for (int i = 0; i < cols; ++i) {
        lua_pushstring(L, sqlite3_column_name(vm, i));
        PushDeclType(L, vm, i);
        lua_rawset(L, -3);
    }
    return 1;
}

int CheckParameter(lua_State* L, sqlite3_stmt* vm, int idx) {
    int n = static_cast<int>(luaL_checkinteger(L, idx));
    if (n < 1 || n > sqlite3_bind_parameter_count(vm))
        luaL_argerror(L, idx, "parameter index out of range");
    return n;
}

int stmt_bind(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    int n = CheckParameter(L, s->vm, 2);
    lua_pushinteger(L, BindValue(L, s->vm, n, 3));
    return 1;
}

int stmt_bind_blob(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    int n = CheckParameter(L, s->vm, 2);
    std::size_t len = 0;
    const char* blob = luaL_checklstring(L, 3, &len);
    lua_pushinteger(L, sqlite3_bind_blob64(s->vm, n, blob, len, SQLITE_TRANSIENT));
    return 1;
}

int stmt_bind_values(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    int given = lua_gettop(L) - 1;
    int expected = sqlite3_bind_parameter_count(s->vm);
    if (given != expected)
        return luaL_error(L, "incorrect number of parameters to bind (%d given, %d to bind)", given,
                          expected);
    for (int n = 1; n <= expected; ++n) {
        int rc = BindValue(L, s->vm, n, n + 1);
        if (rc != SQLITE_OK) {
            lua_pushinteger(L, rc);
            return 1;
        }
    }
    lua_pushinteger(L, SQLITE_OK);
    return 1;
}

// Named parameters (":name", "$name", "@name") take t[name]; nameless ones ("?") t[n].
int stmt_bind_names(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    int count = sqlite3_bind_parameter_count(s->vm);
    for (int n = 1; n <= count; ++n) {
        const char* name = sqlite3_bind_parameter_name(s->vm, n);
        if (name && (name[0] == ':' || name[0] == '$' || name[0] == '@'))
            lua_getfield(L, 2, name + 1);
        else
            lua_rawgeti(L, 2, n);
        int rc = BindValue(L, s->vm, n, -1);
        lua_pop(L, 1);
        if (rc != SQLITE_OK) {
            lua_pushinteger(L, rc);
            return 1;
        }
    }
    lua_pushinteger(L, SQLITE_OK);
    return 1;
}

int stmt_bind_parameter_count(lua_State* L) {
    lua_pushinteger(L, sqlite3_bind_parameter_count(CheckStmt(L, 1)->vm));
    return 1;
}

int stmt_bind_parameter_name(lua_State* L) {
    Stmt* s = CheckStmt(L, 1);
    const char* name = sqlite3_bind_parameter_name(s->vm, CheckParameter(L, s->vm, 2));
    if (name)
        lua_pushstring(L, name);
    else
        lua_pushnil(L);
    return 1;
}

int stmt_last_insert_rowid(lua_State* L) {
    lua_pushnumber(L, static_cast<lua_Number>(sqlite3_last_insert_rowid(Connection(CheckStmt(L, 1)))));
    return 1;
}

#define ZOR_FN(name, fn)                                                                                     \
    { name, Guarded<fn> }

const luaL_Reg kModule[] = {ZOR_FN("open", l_open),         ZOR_FN("open_memory", l_open_memory),
                            ZOR_FN("complete", l_complete), ZOR_FN("version", l_version),
                            ZOR_FN("lversion", l_lversion), {nullptr, nullptr}};

const luaL_Reg kDbMethods[] = {ZOR_FN("close", db_close),
                               ZOR_FN("isopen", db_isopen),
                               ZOR_FN("exec", db_exec),
                               ZOR_FN("prepare", db_prepare),
                               ZOR_FN("rows", db_rows<RowForm::Indexed>),
                               ZOR_FN("nrows", db_rows<RowForm::Named>),
                               ZOR_FN("urows", db_rows<RowForm::Unpacked>),
                               ZOR_FN("errcode", db_errcode),
                               ZOR_FN("error_code", db_errcode),
                               ZOR_FN("errmsg", db_errmsg),
                               ZOR_FN("error_message", db_errmsg),
                               ZOR_FN("changes", db_changes),
                               ZOR_FN("total_changes", db_total_changes),
                               ZOR_FN("last_insert_rowid", db_last_insert_rowid),
                               ZOR_FN("busy_timeout", db_busy_timeout),
                               ZOR_FN("interrupt", db_interrupt),
                               ZOR_FN("__gc", db_gc),
                               ZOR_FN("__tostring", db_tostring),
                               {nullptr, nullptr}};

const luaL_Reg kStmtMethods[] = {ZOR_FN("bind", stmt_bind),
                                 ZOR_FN("bind_blob", stmt_bind_blob),
                                 ZOR_FN("bind_values", stmt_bind_values),
                                 ZOR_FN("bind_names", stmt_bind_names),
                                 ZOR_FN("bind_parameter_count", stmt_bind_parameter_count),
                                 ZOR_FN("bind_parameter_name", stmt_bind_parameter_name),
                                 ZOR_FN("step", stmt_step),
                                 ZOR_FN("reset", stmt_reset),
                                 ZOR_FN("finalize", stmt_finalize),
                                 ZOR_FN("isopen", stmt_isopen),
                                 ZOR_FN("columns", stmt_columns),
                                 ZOR_FN("get_value", stmt_get_value),
                                 ZOR_FN("get_values", stmt_get_values),
                                 ZOR_FN("get_uvalues", stmt_get_uvalues),
                                 ZOR_FN("get_named_values", stmt_get_named_values),
                                 ZOR_FN("get_name", stmt_get_name),
                                 ZOR_FN("get_names", (ColumnList<false, false>)),
                                 ZOR_FN("get_unames", (ColumnList<true, false>)),
                                 ZOR_FN("get_type", stmt_get_type),
                                 ZOR_FN("get_types", (ColumnList<false, true>)),
                                 ZOR_FN("get_utypes", (ColumnList<true, true>)),
                                 ZOR_FN("get_named_types", stmt_get_named_types),
                                 ZOR_FN("rows", stmt_rows<RowForm::Indexed>),
                                 ZOR_FN("nrows", stmt_rows<RowForm::Named>),
                                 ZOR_FN("urows", stmt_rows<RowForm::Unpacked>),
                                 ZOR_FN("last_insert_rowid", stmt_last_insert_rowid),
                                 ZOR_FN("__gc", stmt_gc),
                                 ZOR_FN("__tostring", stmt_tostring),
                                 {nullptr, nullptr}};

#undef ZOR_FN

struct Constant {
    const char* name;
    int value;
};

const Constant kConstants[] = {
    {"OK", SQLITE_OK},
    {"ERROR", SQLITE_ERROR},
    {"INTERNAL", SQLITE_INTERNAL},
    {"PERM", SQLITE_PERM},
    {"ABORT", SQLITE_ABORT},
    {"BUSY", SQLITE_BUSY},
    {"LOCKED", SQLITE_LOCKED},
    {"NOMEM", SQLITE_NOMEM},
    {"READONLY", SQLITE_READONLY},
    {"INTERRUPT", SQLITE_INTERRUPT},
    {"IOERR", SQLITE_IOERR},
    {"CORRUPT", SQLITE_CORRUPT},
    {"NOTFOUND", SQLITE_NOTFOUND},
    {"FULL", SQLITE_FULL},
    {"CANTOPEN", SQLITE_CANTOPEN},
    {"PROTOCOL", SQLITE_PROTOCOL},
    {"EMPTY", SQLITE_EMPTY},
    {"SCHEMA", SQLITE_SCHEMA},
    {"TOOBIG", SQLITE_TOOBIG},
    {"CONSTRAINT", SQLITE_CONSTRAINT},
    {"MISMATCH", SQLITE_MISMATCH},
    {"MISUSE", SQLITE_MISUSE},
    {"NOLFS", SQLITE_NOLFS},
    {"AUTH", SQLITE_AUTH},
    {"FORMAT", SQLITE_FORMAT},
    {"RANGE", SQLITE_RANGE},
    {"NOTADB", SQLITE_NOTADB},
    {"ROW", SQLITE_ROW},
    {"DONE", SQLITE_DONE},
    {"OPEN_READONLY", SQLITE_OPEN_READONLY},
    {"OPEN_READWRITE", SQLITE_OPEN_READWRITE},
    {"OPEN_CREATE", SQLITE_OPEN_CREATE},
    {"OPEN_URI", SQLITE_OPEN_URI},
    {"OPEN_MEMORY", SQLITE_OPEN_MEMORY},
    {"OPEN_NOMUTEX", SQLITE_OPEN_NOMUTEX},
    {"OPEN_FULLMUTEX", SQLITE_OPEN_FULLMUTEX},
    {"OPEN_SHAREDCACHE", SQLITE_OPEN_SHAREDCACHE},
    {"OPEN_PRIVATECACHE", SQLITE_OPEN_PRIVATECACHE},
    {"INTEGER", SQLITE_INTEGER},
    {"FLOAT", SQLITE_FLOAT},
    {"TEXT", SQLITE_TEXT},
    {"BLOB", SQLITE_BLOB},
    {"NULL", SQLITE_NULL},
};

void MakeMeta(lua_State* L, const char* name, const luaL_Reg* methods) {
    luaL_newmetatable(L, name);
    luaL_register(L, nullptr, methods);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
}

} // namespace

extern "C" int luaopen_lsqlite3(lua_State* L) {
    MakeMeta(L, kDbMeta, kDbMethods);
    MakeMeta(L, kStmtMeta, kStmtMethods);
    luaL_register(L, "lsqlite3", kModule);
    for (const Constant& c : kConstants) {
        lua_pushinteger(L, c.value);
        lua_setfield(L, -2, c.name);
    }
    return 1;
}
