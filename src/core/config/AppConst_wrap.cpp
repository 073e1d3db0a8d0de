// AppConst for the scripts: every field a static variable, readable and writable, read from and
// written to the one AppConst object the host reads (AppConst::Get()); New and __tostring.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/config/AppConst.h"

#include <string>
#include <string_view>

namespace Zor {
namespace {

template <auto M> struct Field;
template <typename T, T AppConst::*M> struct Field<M> {
    static T Get() { return AppConst::Get().*M; }
    static void Set(T value) { AppConst::Get().*M = std::move(value); }
};

template <auto M> void Static(Wrap::Class<AppConst>& c, std::string_view name) {
    c.Static<&Field<M>::Get, &Field<M>::Set>(name);
}

} // namespace

void Zor_AppConstWrap::Register(script::Registrar& r) {
    using A = AppConst;
    Wrap::Class<AppConst> c(r, "AppConst");
    c.New<Wrap::Ctor<>>().ToString();
    Static<&A::EngineVersion>(c, "EngineVersion");
    Static<&A::AppBaseIdentifier>(c, "AppBaseIdentifier");
    Static<&A::AppId>(c, "AppId");
    Static<&A::DebugMode>(c, "DebugMode");
    Static<&A::IsWXMiniGame>(c, "IsWXMiniGame");
    Static<&A::ReferenceScreenWidth>(c, "ReferenceScreenWidth");
    Static<&A::ReferenceScreenHeight>(c, "ReferenceScreenHeight");
    Static<&A::ReferenceScreenRatio>(c, "ReferenceScreenRatio");
    Static<&A::BuildRootFolderName>(c, "BuildRootFolderName");
    Static<&A::BuildResourceFolderName>(c, "BuildResourceFolderName");
    Static<&A::BuildProductFolderName>(c, "BuildProductFolderName");
    Static<&A::AssetBundleManifestName>(c, "AssetBundleManifestName");
    Static<&A::PersistentFolderName>(c, "PersistentFolderName");
    Static<&A::StreamingAssetsFolderName>(c, "StreamingAssetsFolderName");
    Static<&A::DefaultAssetBundleExt>(c, "DefaultAssetBundleExt");
    Static<&A::LuaPackFileName>(c, "LuaPackFileName");
    Static<&A::ProductShortName>(c, "ProductShortName");
    Static<&A::FileListFileName>(c, "FileListFileName");
    Static<&A::PatchListFileName>(c, "PatchListFileName");
    Static<&A::SvrListName>(c, "SvrListName");
    Static<&A::NoticeInfoName>(c, "NoticeInfoName");
    Static<&A::DownloadFolderName>(c, "DownloadFolderName");
    Static<&A::SqliteFolderName>(c, "SqliteFolderName");
    Static<&A::PatchFolderName>(c, "PatchFolderName");
    Static<&A::VersionConfigFileName>(c, "VersionConfigFileName");
    Static<&A::AppConfigFileName>(c, "AppConfigFileName");
    Static<&A::LuaConfigsFolderName>(c, "LuaConfigsFolderName");
    Static<&A::BuildConfigFileName>(c, "BuildConfigFileName");
    Static<&A::ProtosFolderName>(c, "ProtosFolderName");
    Static<&A::ProtosFileName>(c, "ProtosFileName");
    Static<&A::RawProtosFolderName>(c, "RawProtosFolderName");
}

} // namespace Zor
