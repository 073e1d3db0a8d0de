#pragma once
// Makes the example's installation and its version server's folder from what the build made:
//   <game>/Data/StreamingAssets   the packaged folder: config.ini, filelist.txt, lua.pak.7z (the
//                                 script package, LZMA-alone), demo.pb (the message descriptors),
//                                 the bundle manifest "Resource" and the bundles (*.ab)
//   <server>/ver                  version.ini, svrlistv2.lua, notice.lua and patchlist.txt
//   <server>/cdn/<platform>/patch/<end>/<start>-<end>.zip
//                                 one zip patch per folder of <versions>/patches (named by version,
//                                 applied in version order from the packaged config's "Version"),
//                                 for each platform name the example plays on
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct ReleaseInputs {
    std::filesystem::path config;   // the packaged config.ini
    std::filesystem::path stage;    // lua.pak, protos/proto.pb, Resource, the bundles and battles/
    std::filesystem::path versions; // ver/ (the server's files) and patches/<version>/
    std::filesystem::path game;     // out: the game folder
    std::filesystem::path server;   // out: the server's folder
    std::vector<std::string> platforms{"unkown", "android"};
};

// One line of a resource file list: "name|crc32|version|size|priority".
std::string FileListLine(const std::string& name, const std::filesystem::path& file,
                         const std::string& version);

// Throws std::runtime_error (or filesystem_error) on anything missing or refused.
void MakeRelease(const ReleaseInputs& in);

} // namespace demo
