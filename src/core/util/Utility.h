#pragma once
// The static helper set every subsystem uses and the scripts see whole: per-platform folders and
// URLs, file and folder operations, the CRC-32/MPEG-2 checksum and the script package path hash,
// zip and LZMA helpers, logging, process and screen helpers, and the shared config.ini.
//
// File-system failures throw std::filesystem::filesystem_error (or std::runtime_error for archive
// and codec errors); nothing here swallows them.
#include "base/LuaByteBuffer.h"
#include "bindings/Callbacks.h"
#include "core/io/Stream.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Transform;
} // namespace engine

namespace script {
class LuaValue;
class CallbackBase;
} // namespace script

namespace Zor {

class SimpleConfig;
class FileStream;
enum class FileMode : int;
enum class FileAccess : int;

// Progress of an LZMA run: bytes read so far, bytes written so far.
using LzmaProgress = std::function<void(std::int64_t inSize, std::int64_t outSize)>;

// Bone transforms of a skeleton by name (GetBoneDictionary).
using BoneDictionary = std::map<std::string, engine::Ref<engine::Transform>, std::less<>>;

class Utility {
public:
    static std::string WX_ACCESS_OK; // "access:ok"
    static std::int32_t TickCount();

    // ---- shared configuration (config.ini in the persistent data root)
    static SimpleConfig& s_appConfig();
    static std::string GetAppConfigPath();
    // Reads config.ini again into the shared object (same object, new content), after something
    // other than the shared object wrote the file.
    static void ReloadAppConfig();
    static std::string ReadAppConfig(std::string_view key, std::string_view defaultValue);
    // s_appConfig().SetString: false when the setting did not reach config.ini.
    static bool WriteAppConfig(std::string_view key, std::string_view value);
    static std::string GetLangs();
    static bool IsMicroClient();

    // ---- folders and paths
    static std::string GetRuntimePersistentDataPath();
    static std::string GetRuntimeDownloadPath();
    static std::string GetRuntimeLuaFolderName();
    static std::string GetRuntimeLuaPath();
    static bool IsX64();
    static std::string GetStreamingAssetsBaseUrl();
    static std::string MakeSeparateResourceUrl(std::string_view resName);
    static std::string GetCurrentDirectory();
    static std::string GetServerConfigPath();
    static std::string GetGameLuaPathInEditor();
    static std::string GetLuaDesignPathInEditor();
    static std::string GetLuaI18NPathInEditor();
    static std::string GetLuaCorePathInEditor();
    static std::string GetBindingLibPathInEditor();
    static std::string CombinePath(std::string_view path1, std::string_view path2);
    static std::string GetDirectoryName(std::string_view filePath);
    static std::string MakeSqliteConfigFullPath(std::string_view path);
    static std::string GetAssetBundleMainifestName();
    static std::string GetCurrentPlatformName();
    static std::string PlatformToName(engine::RuntimePlatform platform);

    // ---- files and folders
    static void MakeSureCanSaveToPath(const std::string& filePath);
    static void MakeSureCanSaveToPathEx(const std::string& filePath);
    static void ForceCopyFile(const std::string& srcFile, const std::string& destFile);
    static void ForceWriteAllBytes(const std::string& destFile, std::span<const std::uint8_t> bytes);
    static void WriteAllText(const std::string& path, std::string_view text);
    static std::string ReadAllText(const std::string& path);
    static void CopyDirectory(const std::string& srcDir, const std::string& destDir,
                              std::string_view searchPartern);
    static void MoveDirectory(const std::string& srcDir, const std::string& dstDir,
                              std::string_view searchPartern);
    static void SetNoBackupFlag(const std::string& path);
    static bool FileExists(const std::string& path);
    static void FileDelete(const std::string& path);
    static std::vector<std::string> FileReadAllLines(const std::string& path);
    static std::vector<std::uint8_t> FileReadAllBytes(const std::string& path);
    static void FileWriteAllText(const std::string& path, std::string_view text);
    static void FileWriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool DirectoryExists(const std::string& path);
    static void DirectoryDelete(const std::string& path, bool recursive);
    static void CreateDirectory(const std::string& path);
    static std::unique_ptr<FileStream> NewFileStream(const std::string& path, FileMode mode,
                                                     FileAccess access);
    static void CopyStream(Stream& inStream, Stream& outStrem);
    // Writes the whole content to a temporary sibling and renames it over `path`: readers see the
    // old file or the new one, never a part.
    static void WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);
    static void WriteFileReplacing(const std::string& path, std::string_view text);
    // Whether `name` matches a search pattern of "*" and "?" ("*" and "*.*" match every name).
    static bool MatchesSearchPattern(std::string_view name, std::string_view pattern);

    // ---- checksums and the package path hash
    static std::uint32_t GetCRC32(std::span<const std::uint8_t> bytes);
    // Over the text's 16-bit code units (UTF-8 decoded to UTF-16). A unit up to 0xFF takes the
    // place of one byte, so ASCII and Latin-1 text give the CRC of their bytes; a larger unit
    // counts as two bytes, high then low. A byte that is not valid UTF-8 stands for itself.
    static std::uint32_t GetCRC32(std::string_view str);
    static std::uint32_t GetCRC32(std::u16string_view str);
    // The script package id of a relative path: "\" turned into "/", spaces and "/" trimmed at both
    // ends, the letters of the range the hash defines (ASCII and Latin-1: "A" to "Z", "À" to "Þ"
    // but "×") lower-cased as code units, then the CRC of the units, zero-extended. Units above
    // 0xFF keep their case.
    static std::uint64_t RelativePathToHash(std::string_view path);
    static std::uint64_t FullPathToHash(std::string_view filePath, std::string_view fileRoot);
    // Not for scripts: the id that packages built while the path hash lower-cased ASCII letters
    // only give a path. It differs from RelativePathToHash only for a path with an upper-case
    // Latin-1 letter beyond ASCII; lookups try it second (FilePackageManager::IdOfPath).
    static std::uint64_t RelativePathToHashAsciiLowered(std::string_view path);

    // ---- reads that fall back to the script packages
    // The file under the persistent data root, else the package blob of the path's hash (first
    // package in add order), else nothing.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytesVF(std::string_view relativePath);
    // The same bytes as a LuaByteBuffer of their length; an empty buffer when there are none.
    static LuaByteBuffer ReadAllBytesToLuaVF(std::string_view relativePath);

    // ---- scripts (through LuaScriptManager; the text chunks are named "LuaScriptManager")
    static void DoFile(const std::string& path);
    static script::LuaValue DoFileEx(const std::string& path);
    static void DoString(std::string_view str);
    static script::LuaValue DoStringEx(std::string_view str);
    // When the callback's target is a script bridge, releases the bridge's function handle (its
    // table is left alone); any other or empty callback is ignored. Safe after the state is gone.
    static void DestoryDelegate(const std::shared_ptr<const script::CallbackBase>& dg);
    // When the value is a script table, releases its handle's hold; any other value is ignored.
    // Safe after the state is gone.
    static void DisposeObjectAsLuaTable(const script::LuaValue& obj);

    // ---- compression
    static void ZipFolderTo(const std::string& srcFolder, const std::string& destZipPath);
    static void UnzipToFolder(const std::string& srcZipPath, const std::string& destFolder);
    static void Lzma(Stream& input, Stream& output, const LzmaProgress& progressCallback = {});
    static void DeLzma(Stream& input, Stream& output, const LzmaProgress& progressCallback = {});
    static void LzmaFileToFile(const std::string& inFile, const std::string& outFile,
                               const LzmaProgress& cb = {});
    static void LzmaDataToFile(std::span<const std::uint8_t> data, const std::string& outFile,
                               const LzmaProgress& cb = {});
    static void DeLzmaFileToFile(const std::string& inFile, const std::string& outFile,
                                 const LzmaProgress& cb = {});
    static void DeLzmaDataToFile(std::span<const std::uint8_t> data, const std::string& outFile,
                                 const LzmaProgress& cb = {});

    // ---- logging
    static void Log(std::string_view text) { engine::Log::Info("{0}", text); }
    static void LogWarning(std::string_view text) { engine::Log::Warning("{0}", text); }
    static void LogError(std::string_view text) { engine::Log::Error("{0}", text); }
    template <typename... Args> static void LogFormat(std::string_view format, Args&&... args) {
        engine::Log::Info(format, std::forward<Args>(args)...);
    }
    template <typename... Args> static void LogWarningFormat(std::string_view format, Args&&... args) {
        engine::Log::Warning(format, std::forward<Args>(args)...);
    }
    template <typename... Args> static void LogErrorFormat(std::string_view format, Args&&... args) {
        engine::Log::Error(format, std::forward<Args>(args)...);
    }

    // ---- process
    static void Quit();
    static bool IsDevelopmentBuild();
    static std::string CreateGUID();
    static std::string IpToString(std::uint32_t ip);
    // 0 when the text is not a dotted IPv4 address.
    static std::uint32_t StringToIp(std::string_view addr);
    static double GetSystemTimeStamp();
    static void SetTargetFrameRate(int rate);
    static int GetTargetFrameRate();
    static void CopyToClipboard(std::string_view str);
    // Unloads the assets nothing references any more. There is no managed heap to collect
    // afterwards: script-held objects are released by the script state's own collector.
    static void UnloadUnusedAssets();
    static void OpenIosShop(std::string_view id);
    static std::map<std::string, std::string> GetWxLauncherFullParam();
    static std::string GetWxPlatform();

    // ---- screen
    static int GetScreenMatchRatio();
    static float GetUIFontScale();
    static engine::SafeArea GetSafeArea();

    // ---- engine helpers (UtilityEngine.cpp)
    // A layer outside 0..31, or a name no layer has, logs an error and changes nothing.
    static void SetLayer(engine::GameObject* go, int layer, bool includeChildren);
    static void SetLayer(engine::GameObject* go, std::string_view layerName, bool includeChildren);
    static void CopyLayerAndRenderOrder(engine::Transform* baseTrans, engine::Transform* targetTrans);
    static engine::Transform* FindRecursive(engine::Transform* trans, std::string_view nodeName);
    static std::string MakeObjectPathInHierarchy(engine::Transform* trans);
    // Throws std::invalid_argument when two of the transforms share a name.
    static BoneDictionary GetBoneDictionary(engine::Transform* rootTrans);
    static bool ReplaceSkinnedMeshRenderer(engine::Transform* dstSmrTrans, engine::Transform* newSmrRootTrans,
                                           const BoneDictionary& boneDic);
    // (x / width, y / height, w / width, h / height) of the sprite's rectangle on its texture.
    static engine::Vector4 GetSpriteUvRect(const engine::Sprite* sprite);
    static void OpenAndroidShop(std::string_view idOrPackageName);
    static void OpenAndroidShop(std::string_view idOrPackageName, std::string_view shopName);
    // Opens the mini game whose root a script placed itself (LittleGame::LittleGameLauncher on
    // `obj`): nothing for a null object; an object without the launcher logs an error.
    static void LittleGameStart(engine::GameObject* obj, const Callbacks::LittleGame_OnGameOverCallback& cb,
                                const std::string& gameParams);

    // Drops the shared config.ini object and puts WX_ACCESS_OK back (tests).
    static void ResetForTests();
};

} // namespace Zor
