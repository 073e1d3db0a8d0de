-- Zor.DynamicShadowPartner as a game script adds and sets it on a unit. Globals from the harness:
-- unit, ground, step(n), materialCount(object), shadowBaseY(partner), logged(level, text).
local T = require("testlib")

return {
    { "added by name, set, and its shadow slot", function()
        local partner = unit:AddComponent("Zor.DynamicShadowPartner")
        T.ok(partner ~= nil and string.find(tostring(partner), "DynamicShadowPartner", 1, true), "__tostring")
        T.ok(partner == unit:GetComponent("Zor.DynamicShadowPartner"), "__eq")
        T.eq(partner.baseTransform, nil, "no base yet")
        partner.baseTransform = ground.transform
        T.ok(partner.baseTransform == ground.transform, "baseTransform")
        partner.lightDirection = Vector3.New(1, -2, 0.5)
        T.eq(partner.lightDirection.y, -2, "lightDirection")
        partner.shadowColor = Color.New(0, 0, 0, 0.25)
        T.eq(partner.shadowColor.a, 0.25, "shadowColor")
        T.eq(materialCount(unit), 2, "before its first frame")
        step(1)
        T.eq(materialCount(unit), 3, "the shadow slot")
        T.eq(shadowBaseY(partner), 2, "_BaseY")
        ground.transform.position = Vector3.New(0, 5, 0)
        step(1)
        T.eq(shadowBaseY(partner), 5, "_BaseY follows the base")
        partner.baseTransform = nil
        step(2)
        T.ok(logged("warning", "DynamicShadowPartner on Unit has no base transform"), "one warning")
        T.eq(shadowBaseY(partner), 5, "the height stays")
        Engine.Object.DestroyImmediate(partner)
        T.eq(materialCount(unit), 2, "the slot is gone with the partner")
        T.ok(IsNull(partner), "destroyed")
    end },

    { "wrong values are refused", function()
        local partner = unit:AddComponent("Zor.DynamicShadowPartner")
        T.raises("Vector3 expected, got string", function() partner.lightDirection = "up" end)
        T.raises("Transform expected", function() partner.baseTransform = unit end)
        Engine.Object.DestroyImmediate(partner)
        T.raises("attempt to index", function() return partner.shadowColor end)
    end },
}
