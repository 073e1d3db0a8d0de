// The lua.pak opener and blob reads over arbitrary file contents.
#include "core/package/FilePackage.h"
#include "core/util/Utility.h"

#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/zor-fuzz-package-" + std::to_string(::getpid()) + ".pak";
    Zor::Utility::FileWriteAllBytes(path, std::span(data, size));
    try {
        Zor::FilePackage package(path, Zor::FileAccess::Read);
        std::vector<std::uint8_t> buffer(4096);
        for (const auto& e : package.Entries()) {
            auto blob = package.ReadFile(&e);
            if (!blob || blob->size() != static_cast<std::size_t>(e.dataLen))
                __builtin_trap();
            if (e.dataLen <= 4096)
                package.ReadFile(&e, buffer);
        }
    } catch (const Zor::PackageError&) {
    }
    return 0;
}
