-- lsqlite3 used as its documentation shows: create, insert with bound values, query through each
-- row iterator, and the error paths. TEST_DIR is a fresh folder.
local sqlite3 = require "lsqlite3"

local function check(cond, ...) if not cond then error(string.format(...), 2) end end

-- Module level
check(sqlite3.complete("select 1;") and not sqlite3.complete("select 1"), "complete")
check(sqlite3.version():match("^3%.%d+"), "version %s", sqlite3.version())
check(sqlite3.ROW == 100 and sqlite3.DONE == 101 and sqlite3.ERROR == 1 and sqlite3.CONSTRAINT == 19, "codes")

local path = TEST_DIR .. "/game.db"
local db = assert(sqlite3.open(path))
check(db:isopen() and tostring(db):find("^sqlite database"), "open")
check(db:exec[[
  CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, level INTEGER, score REAL, avatar BLOB);
]] == sqlite3.OK, "create: %s", db:errmsg())

-- Insert with bound values: every kind of value, including text that looks like SQL.
local insert = assert(db:prepare("INSERT INTO player (name, level, score, avatar) VALUES (?, ?, ?, ?)"))
check(insert:bind_parameter_count() == 4, "parameter count")
local players = {
  {"alice", 10, 1.5, "\0\1\2"},
  {"bob'); DROP TABLE player; --", 20, 2.25, nil},
  {"carol", 30, nil, "img"},
}
for _, p in ipairs(players) do
  check(insert:bind_values(p[1], p[2], p[3], p[4]) == sqlite3.OK, "bind_values")
  check(insert:step() == sqlite3.DONE, "step: %s", db:errmsg())
  check(insert:reset() == sqlite3.OK, "reset")
end
check(db:last_insert_rowid() == 3 and insert:last_insert_rowid() == 3, "rowid")
check(db:changes() == 1 and db:total_changes() == 3, "changes %d %d", db:changes(), db:total_changes())
check(insert:finalize() == sqlite3.OK and not insert:isopen(), "finalize")
check(not pcall(insert.step, insert), "a finalized statement refuses use")

-- bind by position and bind_names (named and positional parameters)
local named = assert(db:prepare("INSERT INTO player (name, level) VALUES (:name, $level)"))
check(named:bind_parameter_name(1) == ":name", "parameter name")
check(named:bind_names{name = "dave", level = 40} == sqlite3.OK and named:step() == sqlite3.DONE, "bind_names")
named:finalize()
local positional = assert(db:prepare("INSERT INTO player (name, level) VALUES (?, ?)"))
check(positional:bind_names{"erin", 50} == sqlite3.OK and positional:step() == sqlite3.DONE, "bind_names by index")
positional:reset()
check(positional:bind(1, "frank") == sqlite3.OK and positional:bind(2, true) == sqlite3.OK, "bind")
check(positional:step() == sqlite3.DONE, "bind step")
check(not pcall(positional.bind, positional, 3, 1), "bind index out of range")
check(not pcall(positional.bind_values, positional, 1), "bind_values count")
positional:finalize()

-- The text that looked like SQL was stored as a value.
local count = 0
for n in db:urows("SELECT count(*) FROM player") do count = n end
check(count == 6, "rows %d", count)

-- db:nrows: tables by column name
local names = {}
for row in db:nrows("SELECT id, name, level, score, avatar FROM player ORDER BY id") do
  names[#names + 1] = row.name
  if row.id == 1 then
    check(row.level == 10 and row.score == 1.5 and row.avatar == "\0\1\2", "alice row")
  end
  if row.id == 3 then check(row.score == nil, "NULL is nil") end
end
check(names[2] == "bob'); DROP TABLE player; --" and names[6] == "frank", "names %s", table.concat(names, ","))

-- db:rows: tables by column number
local levels = {}
for row in db:rows("SELECT name, level FROM player WHERE level >= 30 ORDER BY level") do
  levels[#levels + 1] = row[1] .. "=" .. row[2]
end
check(table.concat(levels, ",") == "carol=30,dave=40,erin=50", "rows %s", table.concat(levels, ","))

-- db:urows: the values themselves
local total = 0
for name, level in db:urows("SELECT name, level FROM player WHERE level < 30") do total = total + level end
check(total == 30 + 1, "urows %d", total) -- alice 10, bob 20, frank true -> 1

-- Statement iterators over a bound query, run twice (the statement resets at the end).
local q = assert(db:prepare("SELECT name FROM player WHERE level > ? ORDER BY name"))
q:bind(1, 25)
local seen = {}
for row in q:nrows() do seen[#seen + 1] = row.name end
for name in q:urows() do seen[#seen + 1] = name end
for row in q:rows() do seen[#seen + 1] = row[1] end
check(#seen == 9 and seen[1] == "carol" and seen[4] == "carol", "statement iterators %d", #seen)

-- step and the getters
q:reset()
check(q:step() == sqlite3.ROW, "step row")
check(q:columns() == 1 and q:get_name(0) == "name" and q:get_names()[1] == "name", "names")
check(q:get_value(0) == "carol" and q:get_values()[1] == "carol" and q:get_named_values().name == "carol", "values")
check(select("#", q:get_uvalues()) == 1 and q:get_unames() == "name" and q:get_type(0) == "TEXT", "u-getters")
check(q:get_types()[1] == "TEXT" and q:get_named_types().name == "TEXT", "types")
check(not pcall(q.get_value, q, 1), "column out of range")
q:finalize()

-- exec with a row callback and udata; a non-zero return aborts.
local rows = {}
local rc = db:exec("SELECT id, name FROM player ORDER BY id", function(udata, cols, values, colnames)
  check(udata == "test_udata" and cols == 2 and colnames[1] == "id", "callback args")
  rows[#rows + 1] = values[2]
  return 0
end, "test_udata")
check(rc == sqlite3.OK and #rows == 6 and rows[1] == "alice", "exec callback")
local calls = 0
rc = db:exec("SELECT id FROM player", function() calls = calls + 1; return 1 end)
check(rc == sqlite3.ABORT and calls == 1, "abort %d %d", rc, calls)
-- An error inside the callback reaches the caller as a script error.
local ok, err = pcall(db.exec, db, "SELECT id FROM player", function() error("boom") end)
check(not ok and tostring(err):find("boom"), "callback error %s", tostring(err))
check(db:exec("SELECT 1") == sqlite3.OK, "database usable after a callback error")

-- Errors: codes and messages
check(db:exec("INSERT INTO player (name) VALUES ('alice')") == sqlite3.CONSTRAINT, "unique")
check(db:errcode() == sqlite3.CONSTRAINT and db:errmsg():find("UNIQUE"), "errmsg %s", db:errmsg())
local stmt, code, message = db:prepare("SELEC nothing")
check(stmt == nil and code == sqlite3.ERROR and message:find("syntax error"), "prepare error")
check(db:error_code() == sqlite3.ERROR and db:error_message():find("syntax"), "aliases")
ok, err = pcall(function() for _ in db:nrows("SELECT * FROM missing") do end end)
check(not ok and err:find("no such table"), "iterator error %s", tostring(err))
check(db:busy_timeout(100) == sqlite3.OK, "busy_timeout")

-- Data persists in the file; closing finalizes statements still open.
local open_stmt = db:prepare("SELECT 1")
check(db:close() == sqlite3.OK and not db:isopen() and not open_stmt:isopen(), "close")
check(not pcall(db.exec, db, "SELECT 1"), "closed database refuses use")
local again = assert(sqlite3.open(path))
for n in again:urows("SELECT count(*) FROM player") do check(n == 6, "persisted") end
-- An iterator left early: its statement goes with the garbage collector, the database stays fine.
for _ in again:nrows("SELECT * FROM player") do break end
collectgarbage()
check(again:close() == sqlite3.OK, "close after an abandoned iterator")

local bad, badcode, badmsg = sqlite3.open(TEST_DIR .. "/no/such/folder/x.db")
check(bad == nil and badcode == sqlite3.CANTOPEN and type(badmsg) == "string", "open error")
local ro = sqlite3.open(TEST_DIR .. "/absent.db", sqlite3.OPEN_READONLY)
check(ro == nil, "read-only open of a missing file")

local mem = sqlite3.open_memory()
check(mem:exec("CREATE TABLE t (x); INSERT INTO t VALUES (1);") == sqlite3.OK, "memory")
mem:close()
