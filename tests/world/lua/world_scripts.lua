-- The world's classes from scripts. Globals from the harness: culling (the Zor.CullingManager on a
-- camera at the origin looking along +z), loader (Zor.SceneLoadManager), player
-- (Zor.BattleReportPlayer), unit (a Zor.CullingBehaviour 30 units ahead), REPORT (a battle report
-- of a summary "sum" and a battle end "end"), map, mover and scaler (a Zor.MainCameraController,
-- Zor.MainCameraMove and Zor.MainCameraScale on the object "MapCamera" with its camera), picker (a
-- Zor.ScreenPickManager on a camera at the origin looking along +z), crate (a Zor.ScreenPickListener
-- on a box 10 ahead of it), step(n) (runs n frames), tap(x, y) (a touch at that screen point, pressed
-- and released), ui(x, y, w, h) (an event system and a UI panel over that screen rectangle; ui()
-- removes both), holds(f) (the host's holds on a script function), scroll(dy) (the mouse wheel, one
-- frame); the screen is 1280 x 720.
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

    { "the map camera from scripts", function()
        local positions, offsets = {}, {}
        map.onCameraPositionChangeCallback = Zor.MainCameraController.OnCameraPositionChangeCallback(function(p)
            positions[#positions + 1] = p
        end)
        map.onCameraScaleChangeCallback = Zor.MainCameraController.OnCameraScaleChangeCallback(function(d)
            offsets[#offsets + 1] = d
        end)
        map:SetFocusDistance(Vector3.New(0, 10, -10), true)
        T.eq(offsets[1].y, 10, "the scale callback")
        map.moveRangeParam1 = Vector2.New(-20, 20)
        map.moveRangeParam2 = Vector2.New(-20, 20)
        map:SetFocusPoint(Vector3.New(50, 0, 5), true)
        T.eq(positions[1].x, 20, "the callback hears the bounded point")
        T.eq(map:GetFocusPoint().x, 20)
        map.focusPoint = Vector3.New(1, 0, 2)
        T.eq(map.focusPoint.z, 2)
        step(1)
        local at = map.mainCamera.transform.position
        T.eq(at.x, 1)
        T.eq(at.y, 10)
        T.eq(at.z, -8)
        T.raises("mainCamera' of Zor.MainCameraController is read-only", function() map.mainCamera = nil end)
        T.eq(map:GetvalidRangeFocusPos(Vector3.New(-99, 3, 99)).x, -20, "a rectangle clamps")
        map.ellipseMoveMode = true
        map.moveRangeParam1 = Vector2.New(0, 0)
        map.moveRangeParam2 = Vector2.New(10, 5)
        local onEdge = map:GetvalidRangeFocusPos(Vector3.New(0, 3, 20))
        T.eq(onEdge.z, 5, "straight north lands on the ellipse")
        T.eq(onEdge.y, 3, "the height stays")
        map.ellipseMoveMode = false
        T.raises("Vector3 expected", function() map:SetFocusPoint("here") end)
        T.raises("invalid arguments to method: Zor.MainCameraController.SetFocusPoint",
            function() map:SetFocusPoint(onEdge, true, 1) end)

        T.eq(map.cameraEnabled, false)
        map:AddRenderLayer("UI")
        T.ok(map:HasRenderLayer("UI"), "HasRenderLayer")
        T.eq(map.cameraCullingMask, 32)
        map.cameraEnabled = true
        T.ok(map:IsCameraEnabled(), "IsCameraEnabled")
        map:RemoveRenderLayer("UI")
        T.eq(map:HasRenderLayer("No Such Layer"), false)
        map:EnableCamera(false)
        map:SetFieldOfView(40)
        T.eq(map:GetFieldOfView(), 40)
        map.freeControl = true
        T.eq(map.freeControl, true)
        map.freeControl = false
        map.moveSpeed = 50
        T.eq(map.moveSpeed, 50)
        map.moveSpeed = 100

        mover.moveScale = Vector2.New(2, 3)
        T.eq(mover.moveScale.y, 3)
        scaler.miniFocusDistance = Vector3.New(0, 5, -5)
        scaler.maxFocusDistance = Vector3.New(0, 100, -100)
        T.eq(scaler.maxFocusDistance.y, 100)
        scroll(-2) -- back: 10 further away
        local d = map:GetFocusDistance()
        T.ok(math.abs(d.y - (10 + 10 / math.sqrt(2))) < 1e-3, "the wheel zoomed out to " .. tostring(d.y))
        map.focusDistance = Vector3.New(0, 10, -10)
        T.eq(map.focusDistance.z, -10)
        T.eq(Zor.MainCameraRotate, nil, "the orbit is not visible to scripts")
        T.eq(Zor.MainCameraDesignController, nil, "nor the design controller")
    end },

    { "a tap on the crate reaches the script", function()
        local said, picked = {}, nil
        picker.onClickScreenBeginCallback = Zor.ScreenPickManager.OnClickScreenBeginCallback(function(p)
            said[#said + 1] = "begin " .. p.x
        end)
        picker.onClickScreenCallback = Zor.ScreenPickManager.OnClickScreenCallback(function(p)
            said[#said + 1] = "click " .. p.x
        end)
        picker.onClickScreenEndCallback = Zor.ScreenPickManager.OnClickScreenEndCallback(function(p)
            said[#said + 1] = "end " .. p.x
        end)
        crate.onPickCallback = Zor.OnPickCallback(function(p) picked = p end)
        tap(640, 360)
        T.eq(table.concat(said, ","), "begin 640,click 640,end 640")
        T.ok(picked ~= nil, "picked")
        T.eq(picked.z, 9, "at the crate's face")
        picked = nil
        tap(10, 10)
        T.eq(picked, nil, "beside the crate")
        crate:OnPick(Vector3.New(1, 2, 3))
        T.eq(picked.y, 2, "scripts may call OnPick")
        T.eq(picker:Compare({ distance = 1 }, { distance = 2 }), -1)
        T.eq(picker:Compare(3, { distance = 2 }), 1)
        T.eq(picker:Compare(2, 2), 0)
        T.raises("no overload for method takes '2' arguments", function() picker:Compare(1) end)
        T.raises("ray-cast hit", function() picker:Compare("near", 1) end)
        T.ok(picker == Engine.GameObject.Find("PickCamera"):GetComponent("Zor.ScreenPickManager"), "__eq")
        T.ok(crate == Engine.GameObject.Find("Crate"):GetComponent("Zor.ScreenPickListener"), "__eq")
        T.eq(tostring(picker), "PickCamera (ScreenPickManager)")
        T.eq(tostring(crate), "Crate (ScreenPickListener)")
    end },

    { "a tap over the UI raises the press callbacks but picks nothing", function()
        local said, picked = 0, nil
        picker.onClickScreenCallback = Zor.ScreenPickManager.OnClickScreenCallback(function()
            said = said + 1
        end)
        crate.onPickCallback = Zor.OnPickCallback(function(p) picked = p end)
        ui(540, 260, 200, 200) -- over the screen's centre, where the crate is seen
        tap(640, 360)
        T.eq(said, 1, "the click callback heard it")
        T.eq(picked, nil, "no pick under the panel")
        ui()
        tap(640, 360)
        T.eq(said, 2)
        T.ok(picked ~= nil, "the same tap picks once the UI is gone")
    end },

    { "destroyed, the map camera and the picking pair release their script functions", function()
        local go = Engine.GameObject.Create("Transient")
        local fs = {}
        for i = 1, 6 do fs[i] = function() end end
        local m = go:AddComponent("Zor.MainCameraController")
        m.onCameraPositionChangeCallback = Zor.MainCameraController.OnCameraPositionChangeCallback(fs[1])
        m.onCameraScaleChangeCallback = Zor.MainCameraController.OnCameraScaleChangeCallback(fs[2])
        local p = go:AddComponent("Zor.ScreenPickManager")
        p.onClickScreenCallback = Zor.ScreenPickManager.OnClickScreenCallback(fs[3])
        p.onClickScreenBeginCallback = Zor.ScreenPickManager.OnClickScreenBeginCallback(fs[4])
        p.onClickScreenEndCallback = Zor.ScreenPickManager.OnClickScreenEndCallback(fs[5])
        go:AddComponent("Zor.ScreenPickListener").onPickCallback = Zor.OnPickCallback(fs[6])
        for i = 1, 6 do T.eq(holds(fs[i]), 1, "held " .. i) end
        Engine.Object.DestroyImmediate(go)
        for i = 1, 6 do T.eq(holds(fs[i]), 0, "released " .. i) end
    end },
}
