-- The score board in SQLite (lsqlite3): one row per finished game.
local sqlite3 = require("lsqlite3")

local score = {}
local db

function score.Open(path)
    db = assert(sqlite3.open(path or "demo_scores.db"))
    assert(db:exec("CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, player TEXT, points INTEGER)")
        == sqlite3.OK, db:errmsg())
    return score.Best()
end

function score.Add(player, points)
    local stmt = assert(db:prepare("INSERT INTO games (player, points) VALUES (?, ?)"))
    stmt:bind_values(player, points)
    assert(stmt:step() == sqlite3.DONE, db:errmsg())
    stmt:finalize()
end

function score.Best()
    for best in db:urows("SELECT COALESCE(MAX(points), 0) FROM games") do
        return best
    end
    return 0
end

function score.Close()
    if db then
        db:close()
        db = nil
    end
end

return score
