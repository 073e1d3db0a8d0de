// zor-bundle: build bundles and their manifest from a folder description, or list a bundle.
#include "BundleTool.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"zor-bundle: build bundles and the manifest bundle, or list a bundle"};
    app.require_subcommand(1);

    std::string description, output, bundle, fileListVersion;
    auto* buildCmd = app.add_subcommand("build", "build every bundle of a description and the manifest");
    buildCmd->add_option("description", description, "the description, e.g. art/bundles.json")->required();
    buildCmd->add_option("output", output, "the folder to write the bundles and \"Resource\" into")
        ->required();
    buildCmd->add_option("--filelist", fileListVersion,
                         "also write filelist.txt for the files written, served from this version folder");
    auto* listCmd = app.add_subcommand("list", "list the assets of a bundle");
    listCmd->add_option("bundle", bundle, "the bundle file")->required();

    CLI11_PARSE(app, argc, argv);
    try {
        if (*buildCmd) {
            int n = zorbundle::Build(description, output, std::cout, fileListVersion);
            std::cout << n << " bundles and the manifest written to " << output << "\n";
        } else if (*listCmd) {
            zorbundle::List(bundle, std::cout);
        }
    } catch (const std::exception& e) {
        std::cerr << "zor-bundle: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
