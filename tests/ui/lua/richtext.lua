-- Rich text from scripts: the properties, the link callback built from a script function and
-- reached by a replayed click, the registry's config tables, and the path accessors SetRichText and
-- GetRichText for a missing child, a child without a rich text and a present one.
-- Globals from the harness: step(n), registry(), makeRichText(markup), clickAt(rich, x, y),
-- makeBox(), logged(level, text), logCount(level).
local T = require("testlib")

return {
    { "a replayed click on a link reaches the script callback", function()
        registry()
        local rich = makeRichText("看 <href=open mail>邮 件</href>")
        local got = {}
        rich.hlinkClickCallback = Zor.RichText.HlinkClickCallback(function(cmd, str)
            got[#got + 1] = cmd .. "|" .. str
        end)
        clickAt(rich, 24, -6) -- on the link's first character (after 看 and a space)
        T.eq(#got, 1, "one call")
        T.eq(got[1], "openmail|邮件", "command and text without whitespace")
        clickAt(rich, 2, -6) -- on 看
        T.eq(#got, 1, "no link there")
    end },

    { "properties", function()
        local rich = makeRichText("a")
        T.eq(rich.text, "a", "text")
        T.eq(rich.emojiSizeMode, 1, "SpriteSize by default")
        rich.emojiSizeMode = 2
        rich.customEmojiHeight = 20
        rich.text = "&12"
        T.eq(rich.uiText.text, "<quad size=20 width=1/>", "custom height")
        T.eq(rich.customEmojiHeight, 20, "customEmojiHeight")
        rich.underlineOffset = -3
        rich.underlineWeight = 1
        T.eq(rich.underlineOffset, -3, "underlineOffset")
        T.eq(rich.underlineWeight, 1, "underlineWeight")
        rich.emojiOffset = Vector3.New(1, 2, 3)
        T.eq(rich.emojiOffset.z, 3, "emojiOffset")
        T.eq(rich.hrefPattern, "<href=(.+?)>(.+?)</href>", "hrefPattern")
        rich.emojiPattern = "#(\\d+)"
        T.eq(rich.emojiPattern, "#(\\d+)", "emojiPattern")
        rich.text = "#3"
        T.eq(rich.uiText.text, "<quad size=20 width=1/>", "the new emoji pattern")
        T.raises("invalid pattern", function() rich.hrefPattern = "(" end)
        rich.text = nil
        T.eq(rich.text, "", "nil is the empty text")
        T.ok(logged("warning", "RichText:text is null"), "with a warning")
    end },

    { "the default link handler logs", function()
        local rich = makeRichText("<href=x>link</href>")
        clickAt(rich, 4, -6)
        T.ok(logged("log", "RichText:DefaultHlinkClickCallback:cmd = x, str = link"), "logged")
        rich.hlinkClickCallback = nil
        clickAt(rich, 4, -6)
        T.ok(true, "no callback: nothing")
    end },

    { "the registry", function()
        local m = registry()
        T.ok(Zor.EmojiManager.Instance() == m, "the instance")
        local smile = m:FindEmojiConfig("smile")
        T.eq(smile.frames, 4, "frames")
        T.eq(smile.widthInPixel, 64, "widthInPixel")
        T.eq(smile.heightInPixel, 64, "heightInPixel")
        T.eq(smile.width, 0.0625, "width")
        T.eq(m:FindEmojiConfig("nothing").widthInPixel, 1, "the default config")
        T.ok(m:GetEmojiMaterial() ~= nil, "the material")
    end },

    { "SetRichText and GetRichText by path", function()
        registry()
        local box = makeBox()
        local errors, warnings, logs = logCount("error"), logCount("warning"), logCount("log")
        local cases = {
            { "Missing", "" },
            { "Plain", "" },
            { "Empty", "" },
            { "Label", "你好 &12" },
        }
        for _, c in ipairs(cases) do
            box:SetRichText(c[1], "你好 &12")
            T.eq(box:GetRichText(c[1]), c[2], "base form, " .. c[1])
            Zor.UIUtil.SetRichText(box.transform, c[1], "你好 &12")
            T.eq(Zor.UIUtil.GetRichText(box.transform, c[1]), c[2], "UIUtil form, " .. c[1])
        end
        T.eq(Zor.UIUtil.GetRichText(nil, "Label"), "", "no start")
        T.eq(box:GetText("Plain"), "", "a plain text is not changed")
        T.eq(logCount("error"), errors, "no error")
        T.eq(logCount("log"), logs, "no log line")
        T.eq(logCount("warning"), warnings, "no warning")
    end },
}
