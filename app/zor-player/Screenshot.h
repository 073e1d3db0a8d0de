#pragma once
// The player's --screenshot: the engine's screen (RenderPipeline::screen()) as a PNG file.
#include <filesystem>
#include <string>

namespace zorplayer {

// Writes the screen as it is now to `path`, through "<path>.tmp" renamed into place, so a reader
// never sees half a file. False, with `error` set, when it could not be written.
bool WriteScreenshot(const std::filesystem::path& path, std::string& error);

} // namespace zorplayer
