// Utility for the scripts: every public static member under its own name, the overloads chosen by
// argument count and types (GetCRC32 tries its byte-array form first, so a script string takes it),
// WX_ACCESS_OK read-write, TickCount and s_appConfig read-only, New and __tostring.
//
// Not offered: the stream members (NewFileStream, CopyStream, Lzma, DeLzma), whose stream types the
// scripts have no class for; scripts use the file forms of the LZMA helpers. The LZMA progress
// receiver has no script callback type, so scripts pass nil for it or leave it out.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zor {
namespace {

// Results and arguments the scripts see as tables.
struct StringList {
    std::vector<std::string> items;
};
struct StringMap {
    std::map<std::string, std::string> items;
};
struct Bones {
    BoneDictionary items;
};

} // namespace
} // namespace Zor

namespace script {

// An array of strings: a Lua sequence, first item at 1.
template <> struct Stack<Zor::StringList> {
    static void Push(lua_State* L, const Zor::StringList& v) {
        lua_createtable(L, static_cast<int>(v.items.size()), 0);
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            lua_pushlstring(L, v.items[i].data(), v.items[i].size());
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
    }
};

template <> struct Stack<Zor::StringMap> {
    static void Push(lua_State* L, const Zor::StringMap& v) {
        lua_createtable(L, 0, static_cast<int>(v.items.size()));
        for (const auto& [key, value] : v.items) {
            lua_pushlstring(L, key.data(), key.size());
            lua_pushlstring(L, value.data(), value.size());
            lua_rawset(L, -3);
        }
    }
};

// The bone dictionary: a table from bone name to transform, both ways.
template <> struct Stack<Zor::Bones> {
    static Zor::Bones Read(lua_State* L, int idx) {
        if (!lua_istable(L, idx)) {
            ThrowArgError(L, idx, "table");
        }
        Zor::Bones bones;
        lua_pushnil(L); // idx is an argument position (positive): pushes do not move it
        while (lua_next(L, idx) != 0) {
            if (lua_type(L, -2) != LUA_TSTRING) {
                lua_pop(L, 2);
                ThrowArgError(L, idx, "table of bone names to transforms");
            }
            std::string name = lua_tostring(L, -2);
            engine::Transform* bone = Stack<engine::Transform*>::Read(L, lua_gettop(L));
            bones.items.emplace(std::move(name), bone);
            lua_pop(L, 1);
        }
        return bones;
    }
    static bool Test(lua_State* L, int idx) { return lua_istable(L, idx); }
    static void Push(lua_State* L, const Zor::Bones& v) {
        lua_createtable(L, 0, static_cast<int>(v.items.size()));
        for (const auto& [name, bone] : v.items) {
            lua_pushlstring(L, name.data(), name.size());
            PushEngineObject(L, bone.get());
            lua_rawset(L, -3);
        }
    }
};

} // namespace script

namespace Zor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A script's format argument as composite formatting shows it.
std::string TextOf(const script::LuaValue& v) {
    using Kind = script::LuaValue::Kind;
    switch (v.kind()) {
    case Kind::Nil:
        return "";
    case Kind::Boolean:
        return v.AsBool() ? "True" : "False";
    case Kind::Number: {
        double d = v.AsNumber();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
            return fmt::format("{}", static_cast<long long>(d));
        }
        return fmt::format("{}", d);
    }
    case Kind::String:
        return v.AsString();
    case Kind::Int64:
        return fmt::format("{}", v.AsInt64());
    case Kind::UInt64:
        return fmt::format("{}", v.AsUInt64());
    case Kind::Function:
        return "function";
    case Kind::Table:
        return "table";
    case Kind::Host:
        return "userdata";
    }
    return "";
}

// "{0}"-style formatting with the script's arguments; a format that does not fit its arguments
// comes back as it is with the arguments appended (the line is never lost).
std::string Compose(std::string_view format, const script::LuaParams& args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const script::LuaValue& a : args) {
        texts.push_back(TextOf(a));
        store.push_back(texts.back());
    }
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        std::string out(format);
        for (const std::string& t : texts) {
            out += " " + t;
        }
        return out;
    }
}

void LogFormat(std::string_view format, const script::LuaParams& args) {
    Utility::Log(Compose(format, args));
}
void LogWarningFormat(std::string_view format, const script::LuaParams& args) {
    Utility::LogWarning(Compose(format, args));
}
void LogErrorFormat(std::string_view format, const script::LuaParams& args) {
    Utility::LogError(Compose(format, args));
}

std::uint32_t CrcOfBytes(const Bytes& bytes) {
    return Utility::GetCRC32(bytes);
}
std::uint32_t CrcOfString(std::string_view str) {
    return Utility::GetCRC32(str);
}

void ForceWriteAllBytes(const std::string& destFile, const Bytes& bytes) {
    Utility::ForceWriteAllBytes(destFile, bytes);
}
void FileWriteAllBytes(const std::string& path, const Bytes& bytes) {
    Utility::FileWriteAllBytes(path, bytes);
}
StringList FileReadAllLines(const std::string& path) {
    return {Utility::FileReadAllLines(path)};
}
StringMap GetWxLauncherFullParam() {
    return {Utility::GetWxLauncherFullParam()};
}

// The file and the package bytes of a path, as a byte string; nil when there are none.
std::optional<std::string> ReadAllBytesVF(std::string_view relativePath) {
    std::optional<Bytes> bytes = Utility::ReadAllBytesVF(relativePath);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// The progress receiver scripts can pass: none.
void RequireNoProgress(const script::LuaValue& cb, const char* member) {
    if (!cb.IsNil()) {
        throw std::invalid_argument(std::string("invalid arguments to method: Zor.Utility.") + member);
    }
}
void LzmaFileToFile(const std::string& inFile, const std::string& outFile) {
    Utility::LzmaFileToFile(inFile, outFile);
}
void LzmaFileToFileCb(const std::string& inFile, const std::string& outFile, const script::LuaValue& cb) {
    RequireNoProgress(cb, "LzmaFileToFile");
    Utility::LzmaFileToFile(inFile, outFile);
}
void LzmaDataToFile(const Bytes& data, const std::string& outFile) {
    Utility::LzmaDataToFile(data, outFile);
}
void LzmaDataToFileCb(const Bytes& data, const std::string& outFile, const script::LuaValue& cb) {
    RequireNoProgress(cb, "LzmaDataToFile");
    Utility::LzmaDataToFile(data, outFile);
}
void DeLzmaFileToFile(const std::string& inFile, const std::string& outFile) {
    Utility::DeLzmaFileToFile(inFile, outFile);
}
void DeLzmaFileToFileCb(const std::string& inFile, const std::string& outFile, const script::LuaValue& cb) {
    RequireNoProgress(cb, "DeLzmaFileToFile");
    Utility::DeLzmaFileToFile(inFile, outFile);
}
void DeLzmaDataToFile(const Bytes& data, const std::string& outFile) {
    Utility::DeLzmaDataToFile(data, outFile);
}
void DeLzmaDataToFileCb(const Bytes& data, const std::string& outFile, const script::LuaValue& cb) {
    RequireNoProgress(cb, "DeLzmaDataToFile");
    Utility::DeLzmaDataToFile(data, outFile);
}

void SetLayerByNumber(engine::GameObject* go, int layer, bool includeChildren) {
    Utility::SetLayer(go, layer, includeChildren);
}
void SetLayerByName(engine::GameObject* go, std::string_view layerName, bool includeChildren) {
    Utility::SetLayer(go, layerName, includeChildren);
}

Bones GetBoneDictionary(engine::Transform* rootTrans) {
    return {Utility::GetBoneDictionary(rootTrans)};
}
bool ReplaceSkinnedMeshRenderer(engine::Transform* dstSmrTrans, engine::Transform* newSmrRootTrans,
                                const Bones& boneDic) {
    return Utility::ReplaceSkinnedMeshRenderer(dstSmrTrans, newSmrRootTrans, boneDic.items);
}

engine::Rect GetSafeArea() {
    engine::SafeArea a = Utility::GetSafeArea();
    return {a.x, a.y, a.width, a.height};
}

void OpenAndroidShop(std::string_view idOrPackageName) {
    Utility::OpenAndroidShop(idOrPackageName);
}
void OpenAndroidShopIn(std::string_view idOrPackageName, std::string_view shopName) {
    Utility::OpenAndroidShop(idOrPackageName, shopName);
}

// DestoryDelegate(dg): a callback of any type; anything else is left alone.
int DestoryDelegate(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        if (n != 1) {
            throw std::runtime_error(engine::Format("no overload for method takes '{0}' arguments", n));
        }
        script::CallbackPtr callback;
        if (script::ToCallback(L, 1, &callback)) {
            Utility::DestoryDelegate(callback);
        }
        return 0;
    });
}

// The shared config.ini object. The scripts have no class for it (they read and write it through
// ReadAppConfig and WriteAppConfig), so they see an opaque value: the same one on every read.
int AppConfigGetter(lua_State* L) {
    return script::Guard(L, [L] {
        lua_pushlightuserdata(L, &Utility::s_appConfig());
        return 1;
    });
}

} // namespace

void Zor_UtilityWrap::Register(script::Registrar& r) {
    using U = Utility;
    Wrap::Class<Utility> c(r, "Utility");
    c.Method<&U::ReadAppConfig>("ReadAppConfig")
        .Method<&U::WriteAppConfig>("WriteAppConfig")
        .Method<&U::GetAppConfigPath>("GetAppConfigPath")
        .Method<&U::GetLangs>("GetLangs")
        .Method<&U::IsMicroClient>("IsMicroClient")
        .Method<&U::GetRuntimePersistentDataPath>("GetRuntimePersistentDataPath")
        .Method<&U::GetRuntimeDownloadPath>("GetRuntimeDownloadPath")
        .Method<&U::GetRuntimeLuaFolderName>("GetRuntimeLuaFolderName")
        .Method<&U::GetRuntimeLuaPath>("GetRuntimeLuaPath")
        .Method<&U::IsX64>("IsX64")
        .Method<&U::GetStreamingAssetsBaseUrl>("GetStreamingAssetsBaseUrl")
        .Method<&U::MakeSeparateResourceUrl>("MakeSeparateResourceUrl")
        .Method<&U::GetCurrentDirectory>("GetCurrentDirectory")
        .Method<&U::GetServerConfigPath>("GetServerConfigPath")
        .Method<&U::GetGameLuaPathInEditor>("GetGameLuaPathInEditor")
        .Method<&U::GetLuaDesignPathInEditor>("GetLuaDesignPathInEditor")
        .Method<&U::GetLuaI18NPathInEditor>("GetLuaI18NPathInEditor")
        .Method<&U::GetLuaCorePathInEditor>("GetLuaCorePathInEditor")
        .Method<&U::GetBindingLibPathInEditor>("GetBindingLibPathInEditor")
        .Method<&U::CombinePath>("CombinePath")
        .Method<&U::GetDirectoryName>("GetDirectoryName")
        .Method<&U::MakeSqliteConfigFullPath>("MakeSqliteConfigFullPath")
        .Method<&U::GetAssetBundleMainifestName>("GetAssetBundleMainifestName")
        .Method<&U::GetCurrentPlatformName>("GetCurrentPlatformName")
        .Method<&U::PlatformToName>("PlatformToName")
        .Method<&U::MakeSureCanSaveToPath>("MakeSureCanSaveToPath")
        .Method<&U::MakeSureCanSaveToPathEx>("MakeSureCanSaveToPathEx")
        .Method<&U::ForceCopyFile>("ForceCopyFile")
        .Method<&ForceWriteAllBytes>("ForceWriteAllBytes")
        .Method<&U::WriteAllText>("WriteAllText")
        .Method<&U::ReadAllText>("ReadAllText")
        .Method<&U::CopyDirectory>("CopyDirectory")
        .Method<&U::MoveDirectory>("MoveDirectory")
        .Method<&U::SetNoBackupFlag>("SetNoBackupFlag")
        .Method<&U::FileExists>("FileExists")
        .Method<&U::FileDelete>("FileDelete")
        .Method<&FileReadAllLines>("FileReadAllLines")
        .Method<&U::FileReadAllBytes>("FileReadAllBytes")
        .Method<&U::FileWriteAllText>("FileWriteAllText")
        .Method<&FileWriteAllBytes>("FileWriteAllBytes")
        .Method<&U::DirectoryExists>("DirectoryExists")
        .Method<&U::DirectoryDelete>("DirectoryDelete")
        .Method<&U::CreateDirectory>("CreateDirectory")
        .Overloads<&CrcOfBytes, &CrcOfString>("GetCRC32")
        .Method<&U::RelativePathToHash>("RelativePathToHash")
        .Method<&U::FullPathToHash>("FullPathToHash")
        .Method<&ReadAllBytesVF>("ReadAllBytesVF")
        .Method<&U::ReadAllBytesToLuaVF>("ReadAllBytesToLuaVF")
        .Method<&U::ZipFolderTo>("ZipFolderTo")
        .Method<&U::UnzipToFolder>("UnzipToFolder")
        .Overloads<&LzmaFileToFile, &LzmaFileToFileCb>("LzmaFileToFile")
        .Overloads<&LzmaDataToFile, &LzmaDataToFileCb>("LzmaDataToFile")
        .Overloads<&DeLzmaFileToFile, &DeLzmaFileToFileCb>("DeLzmaFileToFile")
        .Overloads<&DeLzmaDataToFile, &DeLzmaDataToFileCb>("DeLzmaDataToFile")
        .Method<&U::DoFile>("DoFile")
        .Method<&U::DoFileEx>("DoFileEx")
        .Method<&U::DoString>("DoString")
        .Method<&U::DoStringEx>("DoStringEx")
        .Method<&U::Log>("Log")
        .Method<&U::LogWarning>("LogWarning")
        .Method<&U::LogError>("LogError")
        .Method<&LogFormat>("LogFormat")
        .Method<&LogWarningFormat>("LogWarningFormat")
        .Method<&LogErrorFormat>("LogErrorFormat")
        .Method<&U::Quit>("Quit")
        .Method<&U::IsDevelopmentBuild>("IsDevelopmentBuild")
        .Method<&U::CreateGUID>("CreateGUID")
        .Method<&U::IpToString>("IpToString")
        .Method<&U::StringToIp>("StringToIp")
        .Method<&U::GetSystemTimeStamp>("GetSystemTimeStamp")
        .Method<&U::SetTargetFrameRate>("SetTargetFrameRate")
        .Method<&U::GetTargetFrameRate>("GetTargetFrameRate")
        .Method<&U::CopyToClipboard>("CopyToClipboard")
        .Method<&U::UnloadUnusedAssets>("UnloadUnusedAssets")
        .Method<&U::OpenIosShop>("OpenIosShop")
        .Overloads<&OpenAndroidShop, &OpenAndroidShopIn>("OpenAndroidShop")
        .Method<&U::LittleGameStart>("LittleGameStart")
        .Method<&GetWxLauncherFullParam>("GetWxLauncherFullParam")
        .Method<&U::GetWxPlatform>("GetWxPlatform")
        .Overloads<&SetLayerByNumber, &SetLayerByName>("SetLayer")
        .Method<&U::CopyLayerAndRenderOrder>("CopyLayerAndRenderOrder")
        .Method<&U::FindRecursive>("FindRecursive")
        .Method<&U::MakeObjectPathInHierarchy>("MakeObjectPathInHierarchy")
        .Method<&GetBoneDictionary>("GetBoneDictionary")
        .Method<&ReplaceSkinnedMeshRenderer>("ReplaceSkinnedMeshRenderer")
        .Method<&U::GetScreenMatchRatio>("GetScreenMatchRatio")
        .Method<&U::GetUIFontScale>("GetUIFontScale")
        .Method<&GetSafeArea>("GetSafeArea")
        .Method<&U::GetSpriteUvRect>("GetSpriteUvRect")
        .Function("DestoryDelegate", &DestoryDelegate)
        .Method<&U::DisposeObjectAsLuaTable>("DisposeObjectAsLuaTable")
        .New<Wrap::Ctor<>>()
        .ToString()
        .Var<&U::WX_ACCESS_OK>("WX_ACCESS_OK")
        .Static<&U::TickCount>("TickCount");
    r.RegVar("s_appConfig", &AppConfigGetter, nullptr);
}

} // namespace Zor
