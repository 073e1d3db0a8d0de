-- The world's classes from scripts. Globals from the harness: culling (the Zor.CullingManager on a
-- camera at the origin looking along +z), loader (Zor.SceneLoadManager), player
-- (Zor.BattleReportPlayer), unit (a Zor.CullingBehaviour 30 units ahead), REPORT (a battle report
-- of a summary "sum" and a battle end "end"), step(n) (runs n frames).
local T = require("testlib")

return {
    { "culling objects call the shared functions with their keys", function()
        local seen = {}
        Zor.CullingObject.onVisibleCallback = function(key) seen[#seen + 1] = "visible " .. key end
        Zor.CullingObject.onInvisibleCallback = function(key) seen[#seen + 1] = "invisible " .. key end
        local ahead = Zor.CullingObject.New(Vector3.New(0, 0, 30), 1, 42)
        local behind = Zor.CullingObject.New(Vector3.New(0, 0, -30), 1, 7)
        ahead:StartCulling()
        behind:StartCulling()
        T.eq(culling._curSphereCount, 2)
        T.eq(ahead:GetCullingIndex(), 0)
        T.eq(ahead:GetRadius(), 1)
        T.eq(behind:GetPosition().z, -30)
        step(1)
        T.eq(table.concat(seen, ","), "visible 42")
        T.ok(culling:IsVisible(0), "IsVisible")
        T.eq(culling:GetDistance(0), 0)
        ahead:OnInvisible(nil)
        T.eq(seen[2], "invisible 42", "scripts may call the reactions")
        ahead:StopCulling()
        T.eq(ahead:GetCullingIndex(), -1)
        behind:StopCulling()
        T.eq(culling._curSphereCount, 0)
        T.raises("invalid arguments to ctor method: Zor.CullingObject.New", function() Zor.CullingObject.New() end)
    end },

    { "the manager's members and its edges", function()
        T.ok(Zor.CullingManager.Instance() == culling, "Instance")
        T.raises("_curSphereCount' of Zor.CullingManager is read-only", function() culling._curSphereCount = 5 end)
        T.eq(culling._curSphereCount, 0, "the count is the manager's own")
        T.eq(culling:GetBoundingDistanceLevel(), 2)
        T.raises("no such level", function() culling:SetBoundingDistanceLevel(7) end)
        T.eq(culling:GetBoundingDistanceLevel(), 2, "an invalid level is not stored")
        culling:SetBoundingDistanceLevel(0)
        T.eq(culling:GetBoundingDistanceLevel(), 0)
        culling:SetBoundingDistanceLevel(2)
        T.eq(culling:IsVisible(99), false)
        T.eq(culling:GetDistance(-1), -1)
        culling:UpdateBoundSphere(99, Vector3.New(0, 0, 0), 1)
        culling:SetDistanceReferencePoint(unit.transform)
        culling:ResetDistanceReferencePoint()
        culling:AddCullingProxy(nil)
    end },

    { "culling behaviours from scripts", function()
        local heard = 0
        unit.onVisibleCallback = Zor.CullingBehaviour.OnVisibleCallback(function() heard = heard + 1 end)
        unit.radius = 2
        T.eq(unit:GetRadius(), 2)
        unit.dynamic = true
        T.eq(unit.dynamic, true)
        culling:AddCullingProxy(unit)
        T.eq(unit.cullingIndex, 0)
        T.raises("cullingIndex", function() unit.cullingIndex = 3 end)
        unit:StartCulling()
        T.eq(culling._curSphereCount, 1, "starting a registered behaviour again does nothing")
        step(1)
        T.eq(heard, 1)
        T.eq(unit:GetPosition().z, 30)
        culling:RemoveCullingProxy(unit)
        T.eq(culling._curSphereCount, 0)
        unit:SetCullingIndex(-1)
    end },

    { "scene switches report enum stages", function()
        T.ok(Zor.SceneLoadEvent.IntToEnum(3) == Zor.SceneLoadEvent.SceneLoaded, "IntToEnum")
        T.ok(Zor.SceneLoadEvent.SceneLoadFailed ~= nil, "the failure stage")
        T.ok(Zor.SceneLoadManager.Instance() == loader, "Instance")
        local stages, last = {}, -1
        loader.onSceneLoadedEventCallback = Zor.SceneLoadManager.OnSceneLoadedEventCallback(function(e)
            stages[#stages + 1] = e
        end)
        loader.onSceneLoadProgressCallback = Zor.SceneLoadManager.OnSceneLoadProgressCallback(function(p) last = p end)
        T.eq(loader.curLoadLevel, 4)
        loader.curLoadLevel = 2
        T.eq(loader.curLoadLevel, 2)
        loader:StartLoadScene("empty")
        step(3)
        T.eq(#stages, 4)
        T.ok(stages[1] == Zor.SceneLoadEvent.LastSceneUnloaded, "stage 0")
        T.ok(stages[3] == Zor.SceneLoadEvent.SceneLoaded, "stage 3")
        T.ok(stages[4] == Zor.SceneLoadEvent.SceneDynamicLevelsLoaded, "stage 4")
        T.eq(last, 1)
        T.eq(Zor.SceneLoadManager.SceneNameToAssetBundleName, nil, "not visible to scripts")
    end },

    { "a battle report replays with connection id -1", function()
        local got = {}
        player.onMessageCallback = Zor.OnMessageCallback(function(id, cmd, body)
            got[#got + 1] = id .. " " .. cmd .. " " .. body
        end)
        T.eq(player:Play(REPORT), true)
        T.eq(got[1], "-1 8570 sum")
        T.ok(player:IsPlaying(), "playing")
        step(1)
        T.eq(got[2], "-1 8368 end")
        step(1)
        T.ok(not player:IsPlaying(), "done")
        T.eq(player:SendSimpleInfoMessage(REPORT), true)
        T.eq(got[3], "-1 8570 sum")
        player:Play(REPORT)
        player:SendBattleEndMessage()
        T.eq(got[5], "-1 8368 end")
        player:Stop()
        T.eq(player:Play("no such file"), false)
    end },
}
