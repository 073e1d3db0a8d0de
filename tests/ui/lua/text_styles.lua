-- Zor.TextStyleInfo, Zor.TextStyleManager, Zor.TextStyle, Zor.TyperText and the path-addressed text
-- style as game scripts use them (harness: UiWraps_test.cpp).
local T = require("testlib")

local function newText(name, parent)
    local go = Engine.GameObject.Create(name)
    go:AddComponent("RectTransform")
    if parent then
        go.transform:SetParent(parent, false)
    end
    return go, go:AddComponent("Text")
end

return {
    { "a style record made by a script has the defaults and takes every field", function()
        local info = Zor.TextStyleInfo.New()
        T.eq(info.id, 1, "id")
        T.eq(info.desc, "文本描述", "desc")
        T.eq(info.fontSize, 20, "fontSize")
        T.eq(info.color.r + info.color.g + info.color.b + info.color.a, 4, "white")
        T.eq(info.shadowDistance.x, 1, "shadowDistance.x")
        T.eq(info.outlineDistance.y, -1, "outlineDistance.y")
        T.eq(info.hasShadow or info.hasOutline or info.hasGradient, false, "no effects")
        T.eq(info.topColor.a, 1, "black")
        T.ok(string.find(tostring(info), "TextStyleInfo", 1, true), "__tostring")
        info.fontSize = 33
        info.hasGradient = true
        info.desc = "title"
        T.eq(info.fontSize, 33, "written")
        T.eq(info.hasGradient, true, "written")
        T.eq(info.desc, "title", "written")
        T.raises("invalid arguments to ctor method: Zor.TextStyleInfo.New",
            function() Zor.TextStyleInfo.New(1) end)
    end },

    { "styles without a manager fall back to the default record", function()
        T.eq(Zor.TextStyleManager.Instance(), nil, "no manager")
        T.eq(Zor.TextStyleManager.GetTextStyleInfo(8).fontSize, 20, "the default record")
        local go, text = newText("Label")
        text.fontSize = 44
        local style = go:AddComponent("Zor.TextStyle")
        style.id = 8
        T.eq(style.id, 8, "stored")
        T.eq(text.fontSize, 20, "applied at once")
        T.ok(logged("warning", "No TextStyleManager"), "warned")
        local manager = Engine.GameObject.Create("Styles"):AddComponent("Zor.TextStyleManager")
        T.ok(Zor.TextStyleManager.Instance() == manager, "the first manager")
        manager:LoadTextStyleInfos("Nothing@styles.ab")
        step(2)
        style:UpdateText()
        T.eq(style.outLineEx, nil, "no outline")
        T.eq(style.textGradient, nil, "no gradient")
    end },

    { "the path-addressed text style", function()
        local root = Engine.GameObject.Create("Panel")
        root:AddComponent("RectTransform")
        local go, text = newText("Title", root.transform)
        newText("Plain", root.transform)
        go:AddComponent("Zor.TextStyle")
        local U = Zor.UIUtil
        T.eq(U.GetTextStyle(root.transform, "Title"), 0, "not set yet")
        U.SetTextStyle(root.transform, "Title", 14)
        T.eq(U.GetTextStyle(root.transform, "Title"), 14, "set through the path")
        T.eq(text.fontSize, 20, "and applied")
        for _, path in ipairs({ "Nothing", "Plain", "Title/Deeper" }) do
            U.SetTextStyle(root.transform, path, 3)
            T.eq(U.GetTextStyle(root.transform, path), 0, path)
        end
        T.eq(Zor.UIModuleBase.GetTextStyle, nil, "no base form")
    end },

    { "a typer text reveals its visible characters", function()
        local go, text = newText("Typer")
        local typer = go:AddComponent("Zor.TyperText")
        typer.text = "<color=#ff0000>Hi</color> you"
        T.eq(text.text, "<color=#ff0000>Hi</color> you", "the text shows the tags")
        T.eq(typer.text, "Hiyou", "the visible characters")
        T.eq(typer.renderLen, 0, "restarted")
        T.eq(typer:IsTyperTextFinish(), false, "not finished")
        step(3, 0.1)
        T.eq(typer.renderLen, 3, "one a frame")
        typer.renderLen = 40
        T.eq(typer.renderLen, 5, "clamped")
        T.eq(typer:IsTyperTextFinish(), true, "finished")
        local vh = Engine.UI.VertexHelper.New()
        typer:ModifyMesh(vh)
        T.eq(vh.currentVertCount, 0, "an empty mesh stays empty")
    end },
}
