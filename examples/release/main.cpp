// zor-example-release: the example's packaged folder and its version server's folder.
#include "Release.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    demo::ReleaseInputs in;
    CLI::App app{"zor-example-release: makes the example's installation and its patch server's files"};
    app.add_option("--config", in.config, "the packaged config.ini")->required()->check(CLI::ExistingFile);
    app.add_option("--stage", in.stage, "lua.pak, protos/proto.pb, Resource, the bundles and battles/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--versions", in.versions, "ver/ and patches/<version>/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--game", in.game, "the game folder made")->required();
    app.add_option("--server", in.server, "the server's folder made")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        demo::MakeRelease(in);
    } catch (const std::exception& e) {
        std::cerr << "zor-example-release: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
