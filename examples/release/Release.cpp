#include "Release.h"

#include "core/config/SimpleConfig.h"
#include "core/util/Utility.h"
#include "launcher/PatchList.h"

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demo {

namespace {

std::string Crc(const fs::path& file) {
    return std::to_string(Zor::Utility::GetCRC32(Zor::Utility::FileReadAllBytes(file.string())));
}

void Copy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    Zor::Utility::WriteFileReplacing(file.string(), std::string_view(text));
}

// The files under `folder` as sorted relative names.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            names.push_back(e.path().lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

void MakePackaged(const ReleaseInputs& in, const std::string& version) {
    const fs::path packaged = in.game / "Data/StreamingAssets";
    fs::remove_all(packaged);
    Copy(in.config, packaged / "config.ini");
    Zor::Utility::LzmaFileToFile((in.stage / "lua.pak").string(), (packaged / "lua.pak.7z").string());
    Copy(in.stage / "protos/proto.pb", packaged / "demo.pb");
    Copy(in.stage / "Resource", packaged / "Resource");
    std::vector<std::string> listed{"Resource", "demo.pb", "lua.pak.7z"};
    // The bundles stay in the packaged folder; the recorded battles are copied out like any file.
    for (const std::string& name : FilesUnder(in.stage)) {
        if (!name.ends_with(".ab") && !name.starts_with("battles/"))
            continue;
        Copy(in.stage / name, packaged / name);
        listed.push_back(name);
    }
    std::sort(listed.begin(), listed.end());
    std::string list;
    for (const std::string& name : listed)
        list += FileListLine(name, packaged / name, version);
    Write(packaged / "filelist.txt", list);
}

void MakeServer(const ReleaseInputs& in, std::string version) {
    fs::remove_all(in.server);
    for (const std::string& name : FilesUnder(in.versions / "ver"))
        Copy(in.versions / "ver" / name, in.server / "ver" / name);

    std::vector<std::pair<std::int64_t, std::string>> patches;
    for (const auto& e : fs::directory_iterator(in.versions / "patches")) {
        const std::string name = e.path().filename().string();
        const std::int64_t value = Zor::PatchList::VersionStringToValue(name);
        if (!e.is_directory() || value == 0)
            throw std::runtime_error("not a version folder: " + e.path().string());
        patches.emplace_back(value, name);
    }
    std::sort(patches.begin(), patches.end());
    std::string patchList;
    for (const auto& [value, end] : patches) {
        if (value <= Zor::PatchList::VersionStringToValue(version))
            throw std::runtime_error("patch " + end + " is not above " + version);
        const std::string archive = version + "-" + end + ".zip";
        const fs::path made = in.server / "cdn" / in.platforms.front() / "patch" / end / archive;
        Zor::Utility::ZipFolderTo((in.versions / "patches" / end).string(), made.string());
        for (std::size_t i = 1; i < in.platforms.size(); ++i)
            Copy(made, in.server / "cdn" / in.platforms[i] / "patch" / end / archive);
        patchList += version + "|" + end + "|" + std::to_string(fs::file_size(made)) + "|" + Crc(made) + "\n";
        version = end;
    }
    Write(in.server / "ver/patchlist.txt", patchList);
}

} // namespace

std::string FileListLine(const std::string& name, const fs::path& file, const std::string& version) {
    return name + "|" + Crc(file) + "|" + version + "|" + std::to_string(fs::file_size(file)) + "|0\n";
}

void MakeRelease(const ReleaseInputs& in) {
    Zor::SimpleConfig config(in.config.string());
    if (config.GetString("EngineVersion", "") != "")
        throw std::runtime_error("the packaged config.ini must not record an EngineVersion");
    const std::string version = config.GetString("Version", "");
    if (Zor::PatchList::VersionStringToValue(version) == 0)
        throw std::runtime_error("the packaged config.ini has no Version a.b.c");
    MakePackaged(in, version);
    MakeServer(in, version);
}

} // namespace demo
