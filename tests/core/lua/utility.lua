-- Zor.Utility as game scripts call it. Globals from the harness: PERSISTENT (the persistent data
-- root), logged(level, text), holds(f or t) (the host's holds on a script function or table); the
-- package lua.pak holds lua64/packed.lua = "ret\0x".
local T = require("testlib")
local U = Zor.Utility

return {
    { "paths", function()
        local cases = {
            { U.GetRuntimePersistentDataPath(), PERSISTENT },
            { U.GetRuntimeLuaFolderName(), "lua64" },
            { U.GetRuntimeLuaPath(), PERSISTENT .. "/lua64" },
            { U.GetRuntimeDownloadPath(), PERSISTENT .. "/download" },
            { U.GetAppConfigPath(), PERSISTENT .. "/config.ini" },
            { U.MakeSqliteConfigFullPath("score.db"), PERSISTENT .. "/sqlites/score.db" },
            { U.CombinePath("ui", "login.lua"), "ui/login.lua" },
            { U.CombinePath("ui", "/abs"), "/abs" },
            { U.GetDirectoryName("ui/panels/login.lua"), "ui/panels" },
            { U.GetAssetBundleMainifestName(), "Resource" },
            { U.GetCurrentPlatformName(), "unkown" },
            { U.PlatformToName(11), "android" },
            { U.PlatformToName(2), "windows" },
            { U.PlatformToName(8), "ios" },
            { U.PlatformToName(3), "unkown" },
            { U.IsX64(), true },
        }
        for i, c in ipairs(cases) do
            T.eq(c[1], c[2], "path case " .. i)
        end
    end },

    { "checksums: a script string takes the byte-array overload", function()
        T.eq(U.GetCRC32("123456789"), 0x0376E6E7, "check value")
        T.eq(U.GetCRC32(""), 0xFFFFFFFF, "empty")
        T.eq(U.GetCRC32(nil), 0xFFFFFFFF, "nil reads as no bytes")
        -- "é" in UTF-8 is two bytes; the byte overload sums both, while the path hash (the string
        -- overload on the host) takes the one code unit 0xE9
        T.ok(U.GetCRC32("\195\169") ~= U.GetCRC32("\233"), "bytes, not code units")
        T.eq(U.RelativePathToHash("\195\169"), U.GetCRC32("\233"), "the path hash over code units")
        T.eq(U.RelativePathToHash("\195\137"), U.GetCRC32("\233"), "\"É\" lower-cased to the unit of \"é\"")
        -- a number is no byte array, so it takes the string overload (its text)
        T.eq(U.GetCRC32(123), U.GetCRC32("123"), "number as text")
        T.eq(U.RelativePathToHash("\\Lua64\\Main.lua "), U.RelativePathToHash("lua64/main.lua"), "normalised")
        T.eq(U.FullPathToHash(PERSISTENT .. "/lua64/main.lua", PERSISTENT .. "/"), U.RelativePathToHash("lua64/main.lua"))
        for _, args in ipairs({ {}, { {} }, { "a", "b" } }) do
            T.raises("invalid arguments to method: Zor.Utility.GetCRC32", function() return U.GetCRC32(unpack(args)) end)
        end
    end },

    { "shared config.ini", function()
        T.eq(U.ReadAppConfig("Language", "chs"), "chs", "absent key gives the default")
        T.eq(U.GetLangs(), "chs")
        T.eq(U.IsMicroClient(), false)
        T.eq(U.WriteAppConfig("Language", "en"), true, "saved")
        T.eq(U.WriteAppConfig("UseMicroClient", "True"), true)
        T.eq(U.WriteAppConfig("  ", "x"), false, "an empty key saves nothing")
        T.eq(U.ReadAppConfig("Language", "chs"), "en")
        T.eq(U.GetLangs(), "en")
        T.eq(U.IsMicroClient(), true)
        T.eq(U.ReadAllText(U.GetAppConfigPath()), "Language = en\nUseMicroClient = True\n", "the whole file rewritten")
        -- the shared object itself is opaque to scripts, the same value on every read, and read-only
        T.ok(U.s_appConfig ~= nil and rawequal(U.s_appConfig, U.s_appConfig), "s_appConfig")
        T.raises("is read-only", function() U.s_appConfig = 1 end)
    end },

    { "files, bytes and the package fallback", function()
        local dir = PERSISTENT .. "/notes"
        U.WriteAllText(dir .. "/a.txt", "first")
        U.WriteAllText(dir .. "/a.txt", "second")
        T.eq(U.ReadAllText(dir .. "/a.txt"), "second")
        T.eq(U.ReadAllText(dir .. "/missing.txt"), "", "a missing file reads as empty text")
        U.FileWriteAllText(dir .. "/lines.txt", "a\nb\r\nc")
        local lines = U.FileReadAllLines(dir .. "/lines.txt")
        T.eq(#lines, 3)
        T.eq(table.concat(lines, ","), "a,b,c")
        local bytes = "\0\1\2\255"
        U.ForceWriteAllBytes(PERSISTENT .. "/bin/b.dat", bytes)
        T.eq(U.FileReadAllBytes(PERSISTENT .. "/bin/b.dat"), bytes, "bytes with a zero")
        T.eq(U.ReadAllBytesVF("bin/b.dat"), bytes, "a loose file first")
        T.eq(U.ReadAllBytesVF("lua64/packed.lua"), "ret\0x", "then the package")
        T.eq(U.ReadAllBytesVF("LUA64\\Packed.lua"), "ret\0x", "by the path hash")
        T.eq(U.ReadAllBytesVF("lua64/none.lua"), nil, "neither")
        T.eq(U.ReadAllBytesToLuaVF("lua64/packed.lua"), "ret\0x")
        T.eq(U.ReadAllBytesToLuaVF("lua64/none.lua"), "", "an empty buffer when there is nothing")
        T.eq(U.FileExists(dir .. "/a.txt"), true)
        U.FileDelete(dir .. "/a.txt")
        T.eq(U.FileExists(dir .. "/a.txt"), false)
        U.CreateDirectory(dir .. "/sub")
        T.eq(U.DirectoryExists(dir .. "/sub"), true)
        U.DirectoryDelete(dir, true)
        T.eq(U.DirectoryExists(dir), false)
    end },

    { "lzma and zip through files", function()
        local text = string.rep("the same words again ", 50)
        U.LzmaDataToFile(text, PERSISTENT .. "/z/text.lzma")
        U.DeLzmaFileToFile(PERSISTENT .. "/z/text.lzma", PERSISTENT .. "/z/text.txt", nil)
        T.eq(U.ReadAllText(PERSISTENT .. "/z/text.txt"), text)
        T.ok(#U.FileReadAllBytes(PERSISTENT .. "/z/text.lzma") < #text, "compressed")
        T.raises("invalid arguments to method: Zor.Utility.LzmaDataToFile",
            function() U.LzmaDataToFile(text, PERSISTENT .. "/z/x.lzma", function() end) end)
        U.ZipFolderTo(PERSISTENT .. "/z", PERSISTENT .. "/z.zip")
        U.UnzipToFolder(PERSISTENT .. "/z.zip", PERSISTENT .. "/unzipped")
        T.eq(U.ReadAllText(PERSISTENT .. "/unzipped/text.txt"), text)
    end },

    { "scripts, logging and small helpers", function()
        U.DoString("fromDoString = 5")
        T.eq(fromDoString, 5, "DoString runs in this state")
        T.eq(U.DoStringEx("return 6"), 6)
        U.LogFormat("score {0} for {1}", 12, "newcomer")
        T.ok(logged("info", "score 12 for newcomer"), "LogFormat")
        U.LogWarningFormat("ratio {0} {1}", 0.5, true)
        T.ok(logged("warning", "ratio 0.5 True"), "LogWarningFormat")
        U.LogErrorFormat("plain")
        T.ok(logged("error", "plain"), "LogErrorFormat without arguments")
        U.LogError("boom")
        T.ok(logged("error", "boom"), "LogError")
        T.eq(U.IpToString(0x7F000001), "127.0.0.1")
        T.eq(U.StringToIp("10.1.2.3"), 0x0A010203)
        T.eq(#U.CreateGUID(), 32)
        T.eq(type(U.GetSystemTimeStamp()), "number")
        T.eq(U.GetWxPlatform(), "")
        T.eq(next(U.GetWxLauncherFullParam()), nil, "an empty table")
        U.SetTargetFrameRate(45)
        T.eq(U.GetTargetFrameRate(), 45)
        local kept = Engine.GameObject.Create("kept")
        U.UnloadUnusedAssets()
        T.ok(not IsNull(kept), "scene objects are never unloaded")
    end },

    { "script handles: DestoryDelegate and DisposeObjectAsLuaTable", function()
        local f, t = function() end, {}
        local cb = Zor.OnConnectCallback(f, t)
        T.eq(holds(f), 1, "the callback holds its function")
        T.eq(holds(t), 1, "and its self table")
        -- the table read for the call is a hold of its own, and that is the one disposed
        U.DisposeObjectAsLuaTable(t)
        T.eq(holds(t), 1, "the callback's hold stays")
        for _, other in ipairs({ 5, "t", true, cb }) do
            U.DisposeObjectAsLuaTable(other)
        end
        T.eq(holds(t), 1, "anything but a table is ignored")
        T.eq(holds(f), 1)
        U.DestoryDelegate(cb)
        T.eq(holds(f), 0, "the callback's function released")
        T.eq(holds(t), 1, "its table left alone")
        U.DestoryDelegate(cb)
        T.eq(holds(f), 0, "a second release changes nothing")
        -- a callback whose target is no script bridge, and values that are no callback
        local g = function() end
        local other = Zor.OnConnectCallback(g)
        for _, v in ipairs({ Zor.OnConnectCallback(nil), 7, g, t }) do
            U.DestoryDelegate(v)
        end
        T.eq(holds(g), 1, "other callbacks keep their functions")
        T.eq(holds(t), 1)
        T.ok(other ~= nil)
    end },

    { "scene helpers", function()
        local root = Engine.GameObject.Create("Root")
        local panel = Engine.GameObject.Create("Panel")
        local button = Engine.GameObject.Create("Button")
        panel.transform:SetParent(root.transform)
        button.transform:SetParent(panel.transform)
        U.SetLayer(root, 5, true)
        T.eq(button.layer, 5, "by number, children included")
        U.SetLayer(root, "Default", false)
        T.eq(root.layer, 0, "by name")
        T.eq(button.layer, 5, "children left alone")
        T.raises("invalid arguments to method: Zor.Utility.SetLayer", function() U.SetLayer(root, {}, true) end)
        T.eq(U.MakeObjectPathInHierarchy(button.transform), "/Root/Panel/Button")
        T.eq(U.FindRecursive(root.transform, "Button"), button.transform)
        T.eq(U.FindRecursive(root.transform, ""), root.transform)
        T.eq(U.FindRecursive(root.transform, "None"), nil)
        local bones = U.GetBoneDictionary(root.transform)
        T.eq(bones.Panel, panel.transform, "bones by name")
        T.eq(U.ReplaceSkinnedMeshRenderer(root.transform, panel.transform, bones), false, "no renderer")
        T.ok(logged("error", "ReplaceSmr:No SkinnedMeshRenderer On dstSmrTrans !!"), "its error")
        Engine.Object.DestroyImmediate(root)
    end },

    { "properties, New and the fixed texts", function()
        T.eq(U.WX_ACCESS_OK, "access:ok")
        U.WX_ACCESS_OK = "access:changed"
        T.eq(U.WX_ACCESS_OK, "access:changed", "read-write")
        U.WX_ACCESS_OK = "access:ok"
        T.eq(type(U.TickCount), "number")
        T.raises("is read-only", function() U.TickCount = 1 end)
        local u = U.New()
        T.ok(string.find(tostring(u), "Utility", 1, true), "__tostring")
        T.raises("invalid arguments to ctor method: Zor.Utility.New", function() return U.New(1) end)
        T.raises("no overload for method takes '1' arguments", function() return U.CombinePath("a") end)
        T.raises("invalid arguments to method: Zor.Utility.OpenAndroidShop", function() return U.OpenAndroidShop() end)
    end },
}
