#pragma once
// The host's fixed folder names, file names, reference screen size and client version.
//
// Scripts may read and overwrite every field, so the values live in one object rather than in
// constants: host code reads them through AppConst::Get() and sees what the scripts set.
// AppConst::Reset() puts the defaults back (tests).
#include <string>

namespace Zor {

struct AppConst {
    std::string EngineVersion = "1.1.0";
    std::string AppBaseIdentifier = "com.zor.game";
    std::string AppId = "42";
    bool DebugMode = false;
    bool IsWXMiniGame = false;
    float ReferenceScreenWidth = 1280;
    float ReferenceScreenHeight = 720;
    float ReferenceScreenRatio = ReferenceScreenHeight / ReferenceScreenWidth; // 0.5625
    std::string BuildRootFolderName = "Build";
    std::string BuildResourceFolderName = "Resource";
    std::string BuildProductFolderName = "Product";
    std::string AssetBundleManifestName = "Resource";
    std::string PersistentFolderName = "PersistentData";
    std::string StreamingAssetsFolderName = "StreamingAssets";
    std::string DefaultAssetBundleExt = "ab";
    std::string LuaPackFileName = "lua.pak";
    std::string ProductShortName = "Zor";
    std::string FileListFileName = "filelist.txt";
    std::string PatchListFileName = "patchlist.txt";
    std::string SvrListName = "svrlistv2.lua";
    std::string NoticeInfoName = "notice.lua";
    std::string DownloadFolderName = "download";
    std::string SqliteFolderName = "sqlites";
    std::string PatchFolderName = "patch";
    std::string VersionConfigFileName = "version.ini";
    std::string AppConfigFileName = "config.ini";
    std::string LuaConfigsFolderName = "configs";
    std::string BuildConfigFileName = "buildconfig.json";
    std::string ProtosFolderName = "protos";
    std::string ProtosFileName = "protos/proto.pb";
    std::string RawProtosFolderName = "RawProtos";

    static AppConst& Get();
    static void Reset();
};

} // namespace Zor
