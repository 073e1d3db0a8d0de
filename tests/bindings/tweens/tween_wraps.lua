-- Tweens and render textures as game scripts use them. Globals from the harness: step(n) (frames
-- of 0.1 s) and temporariesOut().
local T = require("testlib")

local function object(name)
    return Engine.GameObject.Create(name).transform
end

return {
    { "a scale tween with an ease and a completion callback", function()
        local t = object("scaled")
        local done = 0
        local tween = Tween.Tweens.ScaleTo(t, 4, 0.3):SetEase(Tween.Ease.Linear)
            :OnComplete(Tween.TweenCallback(function() done = done + 1 end))
        T.ok(tween:IsActive(), "active")
        step(1)
        T.eq(math.floor(t.localScale.x * 1000 + 0.5), 2000, "a third of the way")
        T.eq(done, 0, "not yet")
        step(2)
        T.eq(done, 1, "completed once, in the third frame")
        T.eq(t.localScale.x, 4, "the end value")
        T.ok(tween:IsComplete() and not tween:IsActive(), "complete")
    end },

    { "a plain function as callback, Vector3 ends and moves", function()
        local t = object("moved")
        local seen
        Tween.Tweens.ScaleTo(t, Vector3.New(1, 2, 3), 0.1):OnComplete(function() seen = t.localScale.z end)
        Tween.Tweens.LocalMoveTo(t, Vector3.New(5, 0, 0), 0.1)
        Tween.Tweens.MoveTo(object("world"), Vector3.New(0, 7, 0), 0.1)
        step(1)
        T.eq(seen, 3, "the callback sees the end value")
        T.eq(t.localPosition.x, 5, "local move")
    end },

    { "kill without and with completion", function()
        local t = object("killed")
        local done = 0
        local tween = Tween.Tweens.ScaleTo(t, 2, 1):OnComplete(function() done = done + 1 end)
        Tween.Tweens.LocalMoveTo(t, Vector3.New(1, 0, 0), 1):OnComplete(function() done = done + 10 end)
        step(1)
        T.eq(Tween.Tweens.Kill(t), 2, "two tweens on it")
        step(20)
        T.eq(done, 0, "no completion")
        T.ok(not tween:IsActive() and not tween:IsComplete(), "killed")
        Tween.Tweens.ScaleTo(t, 3, 1):OnComplete(function() done = done + 1 end)
        T.eq(Tween.Tweens.Kill(t, true), 1, "completing")
        T.eq(t.localScale.x, 3, "the end written")
        T.eq(done, 1, "the callback ran")
        Tween.Tweens.ScaleTo(t, 1, 1):SetDelay(5):SetUpdate(true)
        T.eq(Tween.Tweens.KillAll(), 1, "kill all")
        local single = Tween.Tweens.ScaleTo(t, 5, 1)
        single:Complete()
        T.eq(t.localScale.x, 5, "Complete")
        single:Kill(true)
        T.eq(Tween.Tweens.KillAll(true), 0, "nothing left")
    end },

    { "the script function is held until the tween is done", function()
        local weak = setmetatable({}, { __mode = "v" })
        local t = object("held")
        do
            local f = function() end
            weak[1] = f
            Tween.Tweens.ScaleTo(t, 2, 0.2):OnComplete(f)
        end
        collectgarbage()
        T.ok(weak[1] ~= nil, "held while the tween runs")
        step(2)
        collectgarbage()
        T.eq(weak[1], nil, "released once it completed")
        do
            local g = function() end
            weak[2] = g
            Tween.Tweens.ScaleTo(t, 3, 5):OnComplete(g)
        end
        Tween.Tweens.Kill(t)
        collectgarbage()
        T.eq(weak[2], nil, "released once it was killed")
    end },

    { "ease values and wrong arguments", function()
        T.eq(Tween.Ease.OutBack, Tween.Ease.IntToEnum(18), "OutBack")
        T.eq(Tween.Ease.InBack, Tween.Ease.IntToEnum(17), "InBack")
        T.raises("invalid arguments to method: Zor.Tweens.ScaleTo", function()
            Tween.Tweens.ScaleTo(object("x"), "big", 1)
        end)
        T.raises("no overload for method takes '1' arguments", function() Tween.Tweens.MoveTo(object("y")) end)
    end },

    { "render textures and the render enums", function()
        local rt = Engine.RenderTexture.New(64, 32, 24, Engine.RenderTextureFormat.RGB111110Float)
        T.eq(rt.format, Engine.RenderTextureFormat.RGB111110Float, "format")
        T.eq(rt.depth, 24, "depth")
        T.ok(string.find(tostring(rt), "RenderTexture", 1, true), "__tostring")
        local plain = Engine.RenderTexture.New(8, 8, 0)
        T.eq(plain.format, Engine.RenderTextureFormat.Default, "default format")
        local a = Engine.RenderTexture.GetTemporary(16, 16)
        local b = Engine.RenderTexture.GetTemporary(16, 16, 0, Engine.RenderTextureFormat.DefaultHDR)
        T.eq(temporariesOut(), 2, "two out")
        Engine.RenderTexture.ReleaseTemporary(a)
        Engine.RenderTexture.ReleaseTemporary(b)
        T.eq(temporariesOut(), 0, "all back")
        T.ok(Engine.RenderTexture.GetTemporary(16, 16) == a, "the pool gives the released one back")
        T.eq(Engine.CameraClearFlags.SolidColor, Engine.CameraClearFlags.IntToEnum(2), "clear flags")
        T.eq(Engine.CameraClearFlags.Nothing, Engine.CameraClearFlags.IntToEnum(4), "nothing")
    end },
}
