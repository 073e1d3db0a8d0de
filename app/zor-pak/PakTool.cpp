#include "PakTool.h"

#include "core/package/FilePackage.h"
#include "core/package/PackageWriter.h"
#include "core/util/Utility.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using Zor::FileAccess;
using Zor::FilePackage;
using Zor::Utility;

namespace zorpak {

namespace {

std::string Hex(std::uint64_t v) {
    return engine::Format("{0:08x}", v);
}

} // namespace

std::size_t Build(const BuildOptions& options, std::ostream& log) {
    if (!Utility::DirectoryExists(options.folder))
        throw ToolError("no such folder: " + options.folder);
    // Relative paths in name order, so that equal folders give equal packages.
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(options.folder)) {
        if (entry.is_regular_file() &&
            Utility::MatchesSearchPattern(entry.path().filename().string(), options.pattern))
            paths.push_back(entry.path().lexically_relative(options.folder).generic_string());
    }
    std::sort(paths.begin(), paths.end());

    std::map<std::uint64_t, std::string> ids;
    for (const std::string& relative : paths) {
        std::string packed = options.prefix.empty() ? relative : options.prefix + "/" + relative;
        auto [it, fresh] = ids.emplace(Utility::RelativePathToHash(packed), packed);
        if (!fresh)
            throw ToolError(engine::Format("\"{0}\" and \"{1}\" have the same id {2}; rename one of them",
                                           it->second, packed, Hex(it->first)));
    }

    Zor::PackageWriter writer(options.output);
    for (const std::string& relative : paths) {
        std::string packed = options.prefix.empty() ? relative : options.prefix + "/" + relative;
        auto bytes = Utility::FileReadAllBytes((fs::path(options.folder) / relative).string());
        std::uint64_t id = Utility::RelativePathToHash(packed);
        writer.Add(id, Utility::GetCRC32(bytes), bytes);
        log << Hex(id) << "  " << packed << "\n";
    }
    writer.Finish();
    return paths.size();
}

void List(const std::string& path, std::ostream& out) {
    if (!Utility::FileExists(path))
        throw ToolError("no such package: " + path);
    FilePackage package(path, FileAccess::Read);
    out << "version " << package.version() << ", table at " << package.tableOffset() << ", "
        << package.Entries().size() << " entries\n";
    for (const auto& e : package.Entries()) {
        auto blob = package.ReadFile(&e);
        bool intact = blob && Utility::GetCRC32(*blob) == e.crc32;
        out << Hex(e.id) << "  crc " << Hex(e.crc32) << "  offset " << e.dataOffset << "  length "
            << e.dataLen << (intact ? "" : "  crc mismatch") << "\n";
    }
}

std::size_t Extract(const std::string& path, const std::string& folder, const std::string& one,
                    std::ostream& log) {
    if (!Utility::FileExists(path))
        throw ToolError("no such package: " + path);
    FilePackage package(path, FileAccess::Read);
    std::vector<std::pair<std::string, const Zor::PackageFileIndex*>> targets;
    if (!one.empty()) {
        // Packages built while the hash lower-cased ASCII letters only hold it under the older id.
        const Zor::PackageFileIndex* e = package.FindFileIndex(Utility::RelativePathToHash(one));
        if (!e)
            e = package.FindFileIndex(Utility::RelativePathToHashAsciiLowered(one));
        if (!e)
            throw ToolError("the package holds no file for " + one);
        // The path names a file inside the output folder, never outside it.
        fs::path relative = fs::path(one).lexically_normal();
        if (relative.is_absolute() || relative.empty() || *relative.begin() == "..")
            throw ToolError("the path must stay inside the output folder: " + one);
        targets.emplace_back(relative.generic_string(), e);
    } else {
        for (const auto& e : package.Entries())
            targets.emplace_back(Hex(e.id), package.FindFileIndex(e.id));
    }
    for (const auto& [name, e] : targets) {
        auto blob = package.ReadFile(e);
        std::string target = (fs::path(folder) / name).string();
        Utility::MakeSureCanSaveToPath(target);
        Utility::FileWriteAllBytes(target, *blob);
        log << name << "  " << blob->size() << " bytes\n";
    }
    return targets.size();
}

} // namespace zorpak
