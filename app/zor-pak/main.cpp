// zor-pak: builds a script package (lua.pak) from a folder, lists one, or extracts one.
#include "PakTool.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"zor-pak: build, list or extract a script package (lua.pak)"};
    app.require_subcommand(1);

    zorpak::BuildOptions build;
    auto* buildCmd = app.add_subcommand("build", "pack every file of a folder into a new package");
    buildCmd->add_option("folder", build.folder, "the folder to pack")->required();
    buildCmd->add_option("package", build.output, "the package to write, e.g. PersistentData/lua.pak")
        ->required();
    buildCmd->add_option("--prefix", build.prefix,
                         "folder name put before each relative path for its id, e.g. lua64");
    buildCmd->add_option("--pattern", build.pattern, "file name pattern with * and ?")->capture_default_str();
    bool quiet = false;
    buildCmd->add_flag("-q,--quiet", quiet, "print nothing but errors");

    std::string package;
    auto* listCmd = app.add_subcommand("list", "list the entries of a package and check their CRC-32");
    listCmd->add_option("package", package, "the package")->required();

    std::string folder, path;
    auto* extractCmd = app.add_subcommand("extract", "write the blobs of a package into a folder");
    extractCmd->add_option("package", package, "the package")->required();
    extractCmd->add_option("folder", folder, "the output folder")->required();
    extractCmd->add_option(
        "--path", path,
        "extract only the file of this path (as packed, e.g. lua64/main.lua) under that path");

    CLI11_PARSE(app, argc, argv);
    try {
        if (*buildCmd) {
            std::ostream null(nullptr);
            std::size_t n = zorpak::Build(build, quiet ? null : std::cout);
            if (!quiet)
                std::cout << n << " files packed into " << build.output << "\n";
        } else if (*listCmd) {
            zorpak::List(package, std::cout);
        } else if (*extractCmd) {
            zorpak::Extract(package, folder, path, std::cout);
        }
    } catch (const std::exception& e) {
        std::cerr << "zor-pak: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
