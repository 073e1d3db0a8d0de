-- Zor.UIItemList, Zor.UIDragButton and Zor.UIDragItem as game scripts use them (harness:
-- UiWraps_test.cpp).
local T = require("testlib")
local ES = Engine.EventSystems

local function frame()
    step(1, 0.1)
end

local function pointerAt(x, y)
    local e = ES.PointerEventData.New(es)
    e.position = Vector2.New(x, y)
    return e
end

return {
    { "an item list filled by a script, one command per frame", function()
        local list = newItemList()
        frame()
        local owner = { names = {} }
        list:SetItemNum(3, function(self, item, index, arg)
            self.names[#self.names + 1] = index .. ":" .. arg
        end, owner, "x")
        list:Increase(function(self, item, index) self.names[#self.names + 1] = "more " .. index end, owner)
        T.eq(list.itemNum, 0, "queued")
        frame()
        T.eq(table.concat(owner.names, " "), "0:x 1:x 2:x", "the count in the next step")
        frame()
        T.eq(owner.names[4], "more 3", "the increase a frame later")
        T.eq(list.itemNum, 4)
        T.ok(list:GetItemByIndex(3) ~= nil)
        T.eq(list:GetItemByIndex(4), nil)
        T.raises("invalid arguments to method: Zor.UIItemList.Increase", function() list:Increase() end)
        T.raises("invalid arguments to method: Zor.UIItemList.SetItemNum", function() list:SetItemNum(1, nil) end)
        list:SetItemNum(2, function(_, _, index)
            if index == 0 then error("bad item") end
        end, nil)
        list:DeleteOne(0)
        frame()
        frame()
        T.ok(logged("exception", "bad item"), "logged")
        T.eq(list.itemNum, 1, "the next command still ran")
        T.eq(Zor.UIItemList.ItemListCmdType.IntToEnum(5), Zor.UIItemList.ItemListCmdType.DeleteOne)
        list:DoSetActiveItemNum(3, nil, nil, nil)
        T.eq(list.itemNum, 3, "at once")
    end },

    { "3D sliders and whirligigs reach scripts as item lists", function()
        for _, kind in ipairs({ "UISlider3D", "UIWhirligig3D" }) do
            T.eq(Zor[kind], nil, kind .. ": no table of its own")
            local list = newItemList("Zor." .. kind)
            T.eq(list.SetItemNum, Zor.UIItemList.SetItemNum, kind .. ": UIItemList's members")
            T.ok(list.gameObject:GetComponent("UIItemList") == list)
            T.ok(list.gameObject:GetComponent(kind) == list)
            frame()
            local seen = {}
            list:SetItemNum(2, function(self, item, index) seen[#seen + 1] = index end, nil)
            list:Increase(function(self, item, index) seen[#seen + 1] = "more " .. index end, nil)
            frame()
            T.eq(table.concat(seen, " "), "0 1", kind .. ": the count in the next step")
            frame()
            T.eq(table.concat(seen, " "), "0 1 more 2", kind .. ": the increase a frame later")
            T.eq(list.itemNum, 3)
            list:DeleteOne(0)
            list:PopFront()
            frame()
            frame()
            T.eq(list.itemNum, 1)
            T.raises("invalid arguments to method: Zor.UIItemList.SetItemNum", function() list:SetItemNum() end)
            T.raises("invalid arguments to method: Zor.UIItemList.Increase", function() list:Increase(nil) end)
            list.proxy = { kind = kind }
            T.eq(list.proxy.kind, kind)
        end
    end },

    { "a drag button reports its drag to script callbacks", function()
        local go = Engine.GameObject.Create("DragButton")
        local button = go:AddComponent("Zor.UIDragButton")
        local seen = {}
        button.dragingCallback = Zor.UIDragButton.DragingCallback(function(b, p)
            seen[#seen + 1] = "drag " .. tostring(b == button)
        end)
        button.dragEndCallback = Zor.UIDragButton.DragEndCallback(function(b, target)
            seen[#seen + 1] = "end " .. tostring(target)
        end)
        button.pointerUpCallback = function(b, p) seen[#seen + 1] = "up" end
        button:OnBeginDrag(pointerAt(10, 10))
        button:OnDrag(pointerAt(20, 10))
        button:OnPointerUp(pointerAt(20, 10))
        button:OnEndDrag(pointerAt(20, 10))
        button:OnPointerUp(pointerAt(20, 10))
        T.eq(table.concat(seen, " "), "drag true drag true end nil up")
        local f = function() end
        button.pointerClickCallback = f
        Engine.Object.DestroyImmediate(go)
        T.eq(holds(f), 0, "callbacks released with the button")
    end },

    { "a drag item's tags and its begin callback", function()
        local go = Engine.GameObject.Create("DragItem")
        local item = go:AddComponent("Zor.UIDragItem")
        T.eq(item.dragType, -1)
        T.eq(item.dragIndex, -1)
        item.dragType = 2
        item.dragIndex = 7
        T.eq(item.dragType, 2)
        T.eq(item.dragIndex, 7)
        local asked = 0
        item.dragBeginCallback = Zor.UIDragItem.DragBeginCallback(function(i)
            asked = asked + 1
            return nil
        end)
        local ended = 0
        item.dragEndCallback = function() ended = ended + 1 end
        item:OnBeginDrag(pointerAt(0, 0))
        item:OnEndDrag(pointerAt(0, 0))
        T.eq(asked, 1)
        T.eq(ended, 0, "a declined drag has no end")
    end },

    { "a hole mask releases its callback and caller when destroyed", function()
        local go = Engine.GameObject.Create("Mask")
        local hole = go:AddComponent("Zor.ClipHole")
        local f = function() end
        local step = {}
        hole:OnClipTarget(nil, Zor.ClipHole.OnClickClipHoleCallback(f), step)
        T.eq(holds(f), 1, "held")
        T.eq(holds(step), 1, "the caller held")
        T.eq(Zor.ClipHole.PassEventEnum.IntToEnum(3), Zor.ClipHole.PassEventEnum.Click)
        Engine.Object.DestroyImmediate(go)
        T.eq(holds(f), 0, "callback released")
        T.eq(holds(step), 0, "caller released")
    end },
}
