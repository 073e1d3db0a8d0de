-- The world HUD's classes from scripts. Globals from the harness: hud (the Zor.HudSpriteManager
-- with the atlas "hud@ui/hud.ab" loaded: tile_0 .. tile_14 as 4 x 4 squares on a 64 x 64 page,
-- "bar" 30 x 20 at (0, 40)), tiles (a Zor.WorldTileMesh made after it), image (a Zor.HudImageMesh),
-- label (a Zor.HudTextMesh without a font), effect (a Zor.HudEffectMesh), step(n) (runs n frames).
local T = require("testlib")

return {
    { "the sprite manager's members", function()
        T.ok(Zor.HudSpriteManager.Instance() == hud, "Instance")
        local info = hud:FindSpriteInfo("bar")
        T.eq(info.x, 0)
        T.eq(info.y, 40 / 64)
        T.eq(info.width, 30 / 64)
        T.eq(info.height, 20 / 64)
        T.eq(info.widthInPixel, 30)
        T.eq(info.heightInPixel, 20)
        T.eq(hud:FindSpriteInfo("nothing").widthInPixel, 1)
        T.eq(hud.spriteMaterial.name, "HudImage")
        T.raises("spriteMaterial", function() hud.spriteMaterial = nil end)
        T.eq(Zor.HudSpriteManager.HUD_RENDER_QUEUE, 3100)
        Zor.HudSpriteManager.HUD_RENDER_QUEUE = 3200
        T.eq(Zor.HudSpriteManager.HUD_RENDER_QUEUE, 3200, "read-write, for the scripts' own use")
        Zor.HudSpriteManager.HUD_RENDER_QUEUE = 3100
        T.raises("bad argument #2 to 'FindSpriteInfo'", function() hud:FindSpriteInfo({}) end)
    end },

    { "the tile overlay's members", function()
        T.eq(tiles.tileSize, 10)
        T.eq(tiles.color.a, 0.5)
        T.ok(tiles.meshFilter ~= nil, "meshFilter")
        T.raises("tileSize", function() tiles.tileSize = 4 end)
        T.raises("color", function() tiles.color = Color.New(1, 0, 0, 1) end)
        tiles:SetTileValue(101, 2)
        tiles:SetTileValue(10000, 2) -- refused with an error line, not a script error
        tiles:Reset()
        step(1)
        T.ok(tiles == tiles, "__eq")
        T.ok(tostring(tiles):find("WorldTileMesh") ~= nil, tostring(tiles))
    end },

    { "elements and mesh elements", function()
        image.spriteName = "bar"
        image.height = 15
        image.pivot = Vector2.New(0, 0)
        T.eq(image.graphicsDirty, true)
        step(1)
        T.eq(image.graphicsDirty, false)
        T.eq(image.layoutDirty, false)
        T.eq(image.bounds.size.x, 22)
        T.eq(image.bounds.size.y, 15)
        T.eq(image.pivot.x, 0)
        image.percent = 1.7
        T.eq(image.percent, 1, "read back clamped")
        T.eq(image.renderOrder, 1)
        T.eq(image.renderLv, 1)
        image.renderLv = 2
        image.renderOrder = 2
        T.eq(image.meshFilter.gameObject.name, "image")
        image.color = Color.New(1, 0, 0, 1)
        T.eq(image.color.g, 0)
        image.enableZ = true
        T.eq(image.enableZ, true)
        image.graphicsDirty = false
        image.layoutDirty = true
        image:UpdateLayoutDirty()
        T.eq(image.layoutDirty, false)
        image:DoGenerateMesh()
        image:UpdateGraphics()
        image:UpdateSelfLayout()
        image:UpdateParentLayout()
        image:UpdateRendererSortOrder()
        T.raises("bounds", function() image.bounds = nil end)
        T.raises("meshFilter", function() image.meshFilter = nil end)
        T.ok(tostring(image):find("HudImageMesh") ~= nil, tostring(image))
    end },

    { "text lines and effects", function()
        T.eq(label.text, " ", "an empty text reads as one space")
        label.text = "Hp"
        T.eq(label.text, "Hp")
        T.eq(label.font, nil)
        T.eq(label.fontSize, 32)
        label.fontSize = 20
        T.eq(label.fontSize, 20)
        label.characterSpace = 2
        T.eq(label.characterSpace, 2)
        T.eq(label.showOutline, true)
        label.showOutline = false
        T.eq(label.showOutline, false)
        T.ok(math.abs(label.outlineColor.r - 0.3) < 1e-6, "outline colour")
        label.outlineColor = Color.New(0, 0, 0, 1)
        T.eq(label.outlineColor.r, 0)
        label.outlineDistance = 1.5
        T.eq(label.outlineDistance, 1.5)
        label:DoGenerateMesh()
        step(1)
        T.eq(label.bounds.size.x, 0, "no font: nothing drawn")

        effect.width = 40
        effect.height = 20
        effect.effectScale = 2
        T.eq(effect.effectScale, 2)
        T.eq(effect.assetId, "")
        effect.assetId = "Spark@fx.ab"
        T.eq(effect.assetId, "Spark@fx.ab")
        step(5)
        T.eq(effect.bounds.size.x, 40)
        T.eq(effect.transform.childCount, 1, "the effect is under the element")
        T.ok(effect == effect, "__eq")
    end },
}
