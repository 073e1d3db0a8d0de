#include "Screenshot.h"

#include "engine/render/RenderPipeline.h"

#include <fstream>
#include <system_error>

namespace zorplayer {

namespace fs = std::filesystem;

bool WriteScreenshot(const fs::path& path, std::string& error) {
    const std::vector<std::uint8_t> png = engine::RenderPipeline::screen()->EncodeToPNG();
    if (png.empty()) {
        error = "the screen has no pixels to write";
        return false;
    }
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            error = "cannot write '" + temporary.string() + "'";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = "cannot move the screenshot to '" + path.string() + "'";
        return false;
    }
    return true;
}

} // namespace zorplayer
