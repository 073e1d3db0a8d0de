-- The world HUD's classes from scripts. Globals from the harness: hud (the Zor.HudSpriteManager
-- with the atlas "hud@ui/hud.ab" loaded: tile_0 .. tile_14 as 4 x 4 squares on a 64 x 64 page,
-- "bar" 30 x 20 at (0, 40)), tiles (a Zor.WorldTileMesh made after it), step(n) (runs n frames).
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
}
