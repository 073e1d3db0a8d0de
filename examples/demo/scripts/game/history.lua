-- The round history: a Zor.UIScrollList (the template "History" of prefabs/history.ab, with its row
-- template) at the left of the screen, one row per verdict. The list makes rows only for what is
-- visible and hands each row that comes into view to Fill, which writes its text.
local log = require("game.log")
local widgets = require("game.widgets")

local history = {}

local HISTORY = "History@prefabs/history.ab"

local rows = {}
local view = {}

-- Writes row `index` (0 for the first round) into a row object the list shows.
local function Fill(self, item, index)
    local row = rows[index + 1]
    local label = item:Find("Label"):GetComponent("Text")
    label.font = Engine.Font.GetDefault()
    label.text = string.format("Round %d: guessed %d (%s)\nthe number was %d: %d point%s", row.round, row.guess,
        row.how, row.secret, row.points, row.points == 1 and "" or "s")
    self.filled = (self.filled or 0) + 1
    log.Info(string.format("history: row %d shows round %d", index, row.round))
end

local function Refresh()
    if view.list then
        view.list:SetItemNum(#rows, Fill, view)
    end
end

function history.OnLoaded(self, go, assetId)
    if IsNull(go) then
        log.Error("the template " .. assetId .. " did not load")
        return
    end
    view.object = go
    local rect = go:GetComponent("RectTransform")
    rect:SetParent(self.parent, false)
    -- Screen 20..340 x 225..655, under its heading.
    rect.anchoredPosition = Vector2.New(-460, 80)
    go:SetActive(true)
    view.list = go:GetComponent("Zor.UIScrollList")
    log.Info("history: the scroll list " .. go.name .. " is in place")
    Refresh()
end

-- Loads the list and puts it with its heading under `parent` (a screen-sized canvas).
function history.Open(parent)
    view.parent = parent
    local heading = widgets.New("HistoryHeading", parent, -460, 320, 320, 40, "Image")
    heading:GetComponent("Image").color = Color.New(0.1, 0.12, 0.2, 0.85)
    widgets.NewText("Label", heading, 0, 0, 320, 40, "Rounds", 24)
    Zor.ObjectLoadManager.Instance():Load(HISTORY, view, Zor.ObjectLoadCallback(history.OnLoaded), "history")
end

-- A verdict: { round, guess, how, secret, points }.
function history.Add(row)
    rows[#rows + 1] = row
    Refresh()
end

function history.Count()
    return { rows = #rows, filled = view.filled or 0 }
end

function history.Release()
    local objects = Zor.ObjectLoadManager.Instance()
    if view.object and objects then
        objects:Unload(HISTORY, view.object)
    end
    view.object = nil
    view.list = nil
end

return history
