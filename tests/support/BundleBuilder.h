#pragma once
// Builds real bundle files for tests, in memory or in a folder.
#include "engine/assets/BundleArchive.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace enginetest {

class BundleBuilder {
public:
    explicit BundleBuilder(std::string name) { archive_.bundleName = std::move(name); }

    BundleBuilder& Add(const std::string& name, const std::string& kind, std::vector<std::uint8_t> bytes) {
        const std::string file = "assets/" + std::to_string(archive_.assets.size()) + "_" + kind;
        archive_.assets.push_back({name, kind, file});
        archive_.files[file] = std::move(bytes);
        return *this;
    }
    BundleBuilder& Text(const std::string& name, const std::string& text, const std::string& kind = "text") {
        return Add(name, kind, {text.begin(), text.end()});
    }
    BundleBuilder& Json(const std::string& name, const std::string& kind, const nlohmann::json& data) {
        return Text(name, data.dump(), kind);
    }
    BundleBuilder& File(const std::string& file, std::vector<std::uint8_t> bytes) {
        archive_.files[file] = std::move(bytes);
        return *this;
    }
    // An atlas whose pages are solid PNGs of the given sizes; sprites: {name, page, x, y, w, h}.
    struct SpriteDef {
        std::string name;
        int page;
        float x, y, w, h;
    };
    BundleBuilder& Atlas(const std::string& name, const std::vector<int>& pageSizes,
                         const std::vector<SpriteDef>& sprites) {
        nlohmann::json data{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::array()}};
        for (std::size_t i = 0; i < pageSizes.size(); ++i) {
            const std::string file = "pages/" + name + "_" + std::to_string(i) + ".png";
            File(file, Png(pageSizes[i], pageSizes[i]));
            data["pages"].push_back(file);
        }
        for (const auto& s : sprites) {
            data["sprites"].push_back({{"name", s.name}, {"page", s.page}, {"rect", {s.x, s.y, s.w, s.h}}});
        }
        return Json(name, "atlas", data);
    }

    std::vector<std::uint8_t> Bytes() const { return archive_.Write(); }
    void WriteTo(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        auto bytes = Bytes();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<std::uint8_t> Png(int w, int h) {
        engine::Texture2D tex(w, h);
        return tex.EncodeToPNG();
    }

private:
    engine::BundleArchive archive_;
};

} // namespace enginetest
