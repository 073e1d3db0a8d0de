// The remote console's confinement of command paths to the data folder, over arbitrary text.
#include "platform/remotedebug/DataFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace {
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        auto p = std::filesystem::temp_directory_path() / "zor-fuzz-console" / "data";
        std::filesystem::create_directories(p / "sub");
        return std::filesystem::weakly_canonical(p);
    }();
    return root;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VemoRemoteDebug::DataFolder;
    const std::string path(reinterpret_cast<const char*>(data), size);
    for (auto lead : {DataFolder::Lead::Absolute, DataFolder::Lead::FolderRoot}) {
        for (auto target : {DataFolder::Target::File, DataFolder::Target::Folder}) {
            const auto full = DataFolder::Resolve(Root(), path, lead, target);
            if (!full) {
                continue;
            }
            const auto rel = full->lexically_relative(Root());
            if (rel.empty() || *rel.begin() == ".." || rel.is_absolute() ||
                (target == DataFolder::Target::File && rel == ".")) {
                __builtin_trap(); // a resolved path always lies inside the data folder
            }
        }
    }
    return 0;
}
