-- Zor.UIScrollList as game scripts use it (harness: UiWraps_test.cpp): a script fills a list of
-- 10,000 items and scrolls through it by replayed drags; its callback hears only the items that
-- came into view.
local T = require("testlib")
local L = Zor.UIScrollList

local function frame()
    step(1, 1 / 60)
end

-- A drag from y0 to y1 over `frames` frames at x = 50; `after` runs after every frame.
local function drag(y0, y1, frames, after)
    mouse(50, y0, true)
    frame()
    after()
    for i = 1, frames do
        mouse(50, y0 + (y1 - y0) * i / frames, true)
        frame()
        after()
    end
    mouse(50, y1, false)
    frame()
    after()
end

return {
    { "10,000 items filled by a script and scrolled through by drags", function()
        local list = newList(200, 350)
        frame()
        local owner = { filled = 0 }
        local shown, calls, bad = {}, 0, {}
        local function inWindow(i)
            return i >= list._visibleStartIndex and i <= list._visibleEndIndex
        end
        local function prune()
            for i in pairs(shown) do
                if not inWindow(i) then
                    shown[i] = nil
                end
            end
        end
        list:SetItemNum(10000, function(self, item, index, arg)
            calls = calls + 1
            self.filled = self.filled + 1
            if shown[index] or not inWindow(index) or item == nil or arg ~= "page" then
                bad[#bad + 1] = index
            end
            shown[index] = true
        end, owner, "page")
        frame()
        prune()
        T.eq(calls, 4, "the first window")
        T.eq(list.itemNum, 10000)
        list.movementType = L.MovementType.None
        local before = list.scrollValue
        for _ = 1, 20 do
            drag(100, 300, 10, prune)
        end
        T.ok(list.scrollValue > before, "dragged towards the end")
        T.eq(#bad, 0, "only items that came into view were handed over: " .. table.concat(bad, ","))
        T.eq(owner.filled, calls, "the caller table is passed through")
        local expectedLast = math.floor(list.scrollValue * list.scrollSize / 101)
        T.ok(list._visibleStartIndex >= expectedLast - 1, "the window follows the scroll value")
        T.ok(list:GetItemByIndex(0) == nil, "the first item scrolled out")
        T.ok(list:GetItemByIndex(list._visibleStartIndex) ~= nil, "the window's items are there")
        -- and back: items seen before are handed over again as they return
        local callsBefore = calls
        for _ = 1, 5 do
            drag(300, 100, 10, prune)
        end
        T.ok(calls > callsBefore, "returning items handed over again")
        T.eq(#bad, 0)
    end },

    { "SetItemNum by argument count, settings and the nested types", function()
        local list = newList(200, 350)
        frame()
        list:SetItemNum(5)
        T.eq(list.itemNum, 5, "count only")
        local seen = {}
        list:SetItemNum(3, function(_, _, index) seen[#seen + 1] = index end, nil)
        frame()
        T.eq(table.concat(seen, ","), "0,1,2", "count, callback and caller")
        T.raises("invalid arguments to method: Zor.UIScrollList.SetItemNum", function()
            list:SetItemNum(1, nil)
        end)
        T.eq(L.ScrollType.IntToEnum(1), L.ScrollType.Horizontal, "ScrollType")
        T.eq(L.MovementType.IntToEnum(2), L.MovementType.AutoAline, "MovementType")
        list.scrollType = L.ScrollType.Horizontal
        T.eq(list.scrollType, L.ScrollType.Horizontal, "scrollType")
        list.itemNumPerLine = 0
        T.eq(list.itemNumPerLine, 1, "clamped")
        list.ceil = Vector2.New(50, 60)
        T.eq(list.ceil.y, 60)
        local values = {}
        list.scrollValueChangedCallback = L.ScrollValueChangedCallback(function(v) values[#values + 1] = v end)
        list:SetItemNum(100)
        list.scrollValue = 0.5
        T.eq(values[#values], 0.5, "scroll value callback")
        list.scrollValue = 0 / 0
        T.eq(list.scrollValue, 0.5, "NaN refused")
        T.ok(list:ItemIndexToAlineScrollValue(4) > 0)
        T.ok(string.find(tostring(list), "UIScrollList", 1, true), "__tostring")
    end },

    { "a script error in the item callback is logged and the other items still come", function()
        local list = newList(200, 350)
        frame()
        local seen = {}
        list:SetItemNum(4, function(_, _, index)
            seen[#seen + 1] = index
            if index == 1 then error("item one is broken") end
        end, nil)
        frame()
        T.eq(table.concat(seen, ","), "0,1,2,3")
        T.ok(logged("exception", "item one is broken"), "logged")
    end },
}
