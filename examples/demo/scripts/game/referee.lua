-- The rounds' referee, playing the example server's part inside the game: it answers the same
-- messages with the same rule (points = 10 - 3 * distance, at least 0).
local messages = require("game.messages")

local referee = {}
local rounds = 3
math.randomseed(7)

function referee.Hello(bytes)
    local hello = messages.Decode("Hello", bytes)
    return messages.Encode("Welcome", { greeting = "Welcome, " .. hello.name .. "!", rounds = rounds })
end

function referee.Guess(bytes)
    local guess = messages.Decode("Guess", bytes)
    local secret = math.random(1, 10)
    local points = math.max(0, 10 - 3 * math.abs(guess.value - secret))
    return messages.Encode("Verdict", {
        round = guess.round,
        secret = secret,
        points = points,
        text = guess.value == secret and "exact!" or "close enough",
    })
end

return referee
