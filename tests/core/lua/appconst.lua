-- Zor.AppConst as game scripts read and overwrite it; the host reads what they set.
local T = require("testlib")
local A = Zor.AppConst
local U = Zor.Utility

return {
    { "the constants", function()
        local cases = {
            { "EngineVersion", "1.1.0" }, { "AppId", "42" }, { "DebugMode", false }, { "IsWXMiniGame", false },
            { "ReferenceScreenWidth", 1280 }, { "ReferenceScreenHeight", 720 }, { "ReferenceScreenRatio", 0.5625 },
            { "BuildRootFolderName", "Build" }, { "BuildResourceFolderName", "Resource" },
            { "BuildProductFolderName", "Product" }, { "AssetBundleManifestName", "Resource" },
            { "PersistentFolderName", "PersistentData" }, { "StreamingAssetsFolderName", "StreamingAssets" },
            { "DefaultAssetBundleExt", "ab" }, { "LuaPackFileName", "lua.pak" }, { "ProductShortName", "Zor" },
            { "FileListFileName", "filelist.txt" }, { "PatchListFileName", "patchlist.txt" },
            { "SvrListName", "svrlistv2.lua" }, { "NoticeInfoName", "notice.lua" },
            { "DownloadFolderName", "download" }, { "SqliteFolderName", "sqlites" }, { "PatchFolderName", "patch" },
            { "VersionConfigFileName", "version.ini" }, { "AppConfigFileName", "config.ini" },
            { "LuaConfigsFolderName", "configs" }, { "BuildConfigFileName", "buildconfig.json" },
            { "ProtosFolderName", "protos" }, { "ProtosFileName", "protos/proto.pb" },
            { "RawProtosFolderName", "RawProtos" },
        }
        for _, c in ipairs(cases) do
            T.eq(A[c[1]], c[2], c[1])
        end
        T.eq(type(A.AppBaseIdentifier), "string")
    end },

    { "writes reach the host", function()
        A.AssetBundleManifestName = "Manifest"
        T.eq(U.GetAssetBundleMainifestName(), "Manifest")
        A.AppConfigFileName = "other.ini"
        T.eq(U.GetAppConfigPath(), PERSISTENT .. "/other.ini")
        A.AssetBundleManifestName = "Resource"
        A.AppConfigFileName = "config.ini"
        A.ReferenceScreenWidth = 1920.5
        T.eq(A.ReferenceScreenWidth, 1920.5)
        A.ReferenceScreenWidth = 1280
        T.raises("boolean expected", function() A.DebugMode = "yes" end)
        T.eq(A.DebugMode, false, "a refused write changes nothing")
    end },

    { "New and the fixed texts", function()
        local a = A.New()
        T.ok(a ~= nil and string.find(tostring(a), "AppConst", 1, true), "New, __tostring")
        T.raises("invalid arguments to ctor method: Zor.AppConst.New", function() return A.New(1) end)
    end },
}
