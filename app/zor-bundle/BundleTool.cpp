#include "BundleTool.h"

#include "AnimationBake.h"

#include "core/util/Crc32Mpeg2.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/MeshJson.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/FreeTypeGlyphSource.h"
#include "engine/render/Texture2D.h"
#include "resources/BundleName.h"
#include "resources/ResourceFileList.h"
#include "resources/SafeRelativePath.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

namespace zorbundle {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BuildError("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

json ParseJson(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    json j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded()) {
        throw BuildError(what + " is not valid JSON");
    }
    return j;
}

engine::Hash128 ContentHash(const std::vector<std::uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    engine::Hash128 h;
    for (int i = 0; i < 8; ++i) {
        h.high = (h.high << 8) | digest[i];
        h.low = (h.low << 8) | digest[8 + i];
    }
    return h;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw BuildError("cannot write " + path.string());
        }
    }
    fs::rename(temp, path);
}

struct Bundle {
    std::string name;
    std::vector<std::string> dependencies;
    const json* assets;
    std::int32_t priority;
};

void WriteFileList(const fs::path& path, const std::string& version,
                   const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& files,
                   const std::vector<Bundle>& bundles) {
    fs::remove(path);
    Zor::ResourceFileList list(path.string());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [name, bytes] = files[i];
        list.AddItem(name, Zor::ResourceFileInfo::Crc32Text(Zor::Crc32Mpeg2::Compute(bytes)), version,
                     static_cast<std::int64_t>(bytes.size()), i < bundles.size() ? bundles[i].priority : 0);
    }
    list.Save();
}

void CheckCycles(const std::vector<Bundle>& bundles) {
    std::map<std::string, const Bundle*> byName;
    for (const auto& b : bundles) {
        byName[b.name] = &b;
    }
    std::map<std::string, int> state; // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const Bundle&)> visit = [&](const Bundle& b) {
        state[b.name] = 1;
        path.push_back(b.name);
        for (const auto& d : b.dependencies) {
            if (state[d] == 1) {
                std::string cycle;
                auto from = std::find(path.begin(), path.end(), d);
                for (auto it = from; it != path.end(); ++it) {
                    cycle += *it + " -> ";
                }
                throw BuildError("dependency cycle: " + cycle + d);
            }
            if (state[d] == 0) {
                visit(*byName.at(d));
            }
        }
        path.pop_back();
        state[b.name] = 2;
    };
    for (const auto& b : bundles) {
        if (state[b.name] == 0) {
            visit(b);
        }
    }
}

// A TrueType or OpenType file (".ttf", ".ttc", ".otf") whose face FreeType opens; returns the face.
int CheckFont(const json& asset, const std::string& file, const std::vector<std::uint8_t>& bytes,
              const std::string& what) {
    std::string extension = fs::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".ttf" && extension != ".ttc" && extension != ".otf") {
        throw BuildError(what + ": a font is a .ttf, .ttc or .otf file");
    }
    const json face = asset.value("face", json(0));
    if (!face.is_number_integer() || face.get<long long>() < 0 || face.get<long long>() > 65535) {
        throw BuildError(what + ": \"face\" is the number of a face in the file");
    }
    std::string error;
    if (!engine::FreeTypeGlyphSource::Open(bytes, face.get<int>(), &error)) {
        throw BuildError(what + " is not a font: " + error);
    }
    return face.get<int>();
}

void CheckImage(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    engine::Texture2D probe(1, 1);
    if (!probe.LoadImage(bytes)) {
        throw BuildError(what + " is not a PNG or JPEG image");
    }
}

std::string SafeFile(const json& value, const std::string& what) {
    if (!value.is_string() || !Zor::IsSafeRelativePath(value.get<std::string>())) {
        throw BuildError(what + ": a file must be a relative path inside the description's folder");
    }
    return value.get<std::string>();
}

engine::BundleArchive MakeArchive(const Bundle& bundle, const fs::path& folder) {
    engine::BundleArchive archive;
    archive.bundleName = bundle.name;
    std::set<std::string> names;
    for (const auto& a : *bundle.assets) {
        const std::string where = "bundle \"" + bundle.name + "\"";
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() ||
            a["name"].get<std::string>().empty() || !a.contains("kind") || !a["kind"].is_string()) {
            throw BuildError(where + ": every asset needs a name, a kind and a file");
        }
        const std::string name = a["name"].get<std::string>();
        const std::string kind = a["kind"].get<std::string>();
        const std::string what = where + " asset \"" + name + "\"";
        if (!names.insert(name).second) {
            throw BuildError(what + " is listed twice");
        }
        if (!engine::BundleArchive::IsKnownKind(kind) || kind == "manifest") {
            throw BuildError(what + ": unknown kind \"" + kind + "\"");
        }
        const std::string file = SafeFile(a.value("file", json()), what);
        auto bytes = ReadFile(folder / file);
        int face = 0;
        if (kind == "font") {
            face = CheckFont(a, file, bytes, what);
        } else if (kind == "texture") {
            CheckImage(bytes, what);
        } else if (kind == "atlas") {
            json data = ParseJson(bytes, what);
            if (!data.is_object() || !data.contains("pages") || !data["pages"].is_array() ||
                !data.contains("sprites") || !data["sprites"].is_array()) {
                throw BuildError(what + ": an atlas needs \"pages\" and \"sprites\" arrays");
            }
            for (const auto& page : data["pages"]) {
                const std::string pageFile = SafeFile(page, what);
                auto pageBytes = ReadFile(folder / pageFile);
                CheckImage(pageBytes, what + " page " + pageFile);
                archive.files[pageFile] = std::move(pageBytes);
            }
            for (const auto& s : data["sprites"]) {
                const int page = s.is_object() ? s.value("page", 0) : -1;
                if (!s.is_object() || !s.contains("name") || !s.contains("rect") || page < 0 ||
                    page >= static_cast<int>(data["pages"].size())) {
                    throw BuildError(what + ": a sprite needs a name, a rect and an existing page");
                }
            }
        } else if (kind == "template" || kind == "scene") {
            json data = ParseJson(bytes, what);
            std::vector<json> trees;
            if (kind == "template") {
                trees.push_back(data);
            } else if (data.is_object() && data.contains("roots") && data["roots"].is_array()) {
                trees.assign(data["roots"].begin(), data["roots"].end());
            } else {
                throw BuildError(what + ": a scene needs a \"roots\" array");
            }
            bool baked = false;
            for (auto& t : trees) {
                std::string error;
                if (!engine::ObjectTree::Validate(t, &error)) {
                    throw BuildError(what + ": " + error);
                }
                baked = BakeAnimations(t, what) || baked;
            }
            if (baked) { // the bundle keeps the baked form
                if (kind == "template") {
                    data = trees.front();
                } else {
                    data["roots"] = trees;
                }
                const std::string text = data.dump();
                bytes.assign(text.begin(), text.end());
            }
        } else if (kind == "mesh") {
            std::string error;
            if (!engine::MeshJson::Validate(ParseJson(bytes, what), &error)) {
                throw BuildError(what + ": " + error);
            }
        } else if (kind == "shadervariants") {
            json data = ParseJson(bytes, what);
            if (!data.is_object() || !data.contains("variants") || !data["variants"].is_array()) {
                throw BuildError(what + ": a shader variant collection needs a \"variants\" array");
            }
        }
        archive.assets.push_back({name, kind, file, face});
        archive.files[file] = std::move(bytes);
    }
    return archive;
}

} // namespace

int Build(const std::string& description, const std::string& outputFolder, std::ostream& out,
          const std::string& fileListVersion) {
    if (!fileListVersion.empty() && (!Zor::IsSafeRelativePath(fileListVersion) ||
                                     fileListVersion.find_first_of("|\r\n") != std::string::npos)) {
        throw BuildError("file list version \"" + fileListVersion +
                         "\": a version folder's name is a relative path without \"|\" or line ends");
    }
    const fs::path folder = fs::path(description).parent_path();
    json desc = ParseJson(ReadFile(description), description);
    if (!desc.is_object() || !desc.contains("bundles") || !desc["bundles"].is_array()) {
        throw BuildError(description + ": needs a \"bundles\" array");
    }
    std::vector<Bundle> bundles;
    std::set<std::string> names;
    static const json kNoAssets = json::array();
    for (const auto& b : desc["bundles"]) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            throw BuildError("every bundle needs a name");
        }
        Bundle bundle{b["name"].get<std::string>(), {}, &kNoAssets, 0};
        if (bundle.name == "Resource") {
            throw BuildError("bundle \"Resource\": the name is the manifest's");
        }
        if (auto problem = Zor::BundleName::Problem(bundle.name); !problem.empty()) {
            throw BuildError("bundle \"" + bundle.name + "\": " + problem);
        }
        if (!names.insert(bundle.name).second) {
            throw BuildError("bundle \"" + bundle.name + "\" is listed twice");
        }
        if (auto d = b.find("dependencies"); d != b.end()) {
            if (!d->is_array()) {
                throw BuildError("bundle \"" + bundle.name + "\": \"dependencies\" is not an array");
            }
            for (const auto& dep : *d) {
                if (!dep.is_string()) {
                    throw BuildError("bundle \"" + bundle.name + "\": a dependency is not a name");
                }
                bundle.dependencies.push_back(dep.get<std::string>());
            }
        }
        if (auto p = b.find("priority"); p != b.end()) {
            if (!p->is_number_integer() || *p < std::numeric_limits<std::int32_t>::min() ||
                *p > std::numeric_limits<std::int32_t>::max()) {
                throw BuildError("bundle \"" + bundle.name + "\": \"priority\" is not a 32-bit integer");
            }
            bundle.priority = p->get<std::int32_t>();
        }
        if (auto a = b.find("assets"); a != b.end()) {
            if (!a->is_array()) {
                throw BuildError("bundle \"" + bundle.name + "\": \"assets\" is not an array");
            }
            bundle.assets = &*a;
        }
        bundles.push_back(std::move(bundle));
    }
    for (const auto& b : bundles) {
        for (const auto& d : b.dependencies) {
            if (d == b.name) {
                throw BuildError("bundle \"" + b.name + "\" depends on itself");
            }
            if (!names.contains(d)) {
                throw BuildError("bundle \"" + b.name + "\" depends on \"" + d + "\", which is not listed");
            }
        }
    }
    CheckCycles(bundles);

    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    json manifest{{"bundles", json::array()}};
    for (const auto& b : bundles) {
        auto bytes = MakeArchive(b, folder).Write();
        const engine::Hash128 hash = ContentHash(bytes);
        manifest["bundles"].push_back(
            {{"name", b.name}, {"dependencies", b.dependencies}, {"hash", hash.ToString()}});
        out << "bundle " << b.name << " " << hash.ToString() << "\n";
        files.emplace_back(b.name, std::move(bytes));
    }
    engine::BundleArchive resource;
    resource.bundleName = "Resource";
    resource.assets.push_back({"AssetBundleManifest", "manifest", "AssetBundleManifest.json"});
    const std::string text = manifest.dump(2);
    resource.files["AssetBundleManifest.json"] = {text.begin(), text.end()};
    files.emplace_back("Resource", resource.Write());
    // Nothing is written before the whole description has been checked.
    for (const auto& [name, bytes] : files) {
        WriteFile(fs::path(outputFolder) / name, bytes);
    }
    if (!fileListVersion.empty()) {
        WriteFileList(fs::path(outputFolder) / "filelist.txt", fileListVersion, files, bundles);
        out << "filelist.txt " << files.size() << " files, version " << fileListVersion << "\n";
    }
    return static_cast<int>(bundles.size());
}

void List(const std::string& bundleFile, std::ostream& out) {
    std::string error;
    auto archive = engine::BundleArchive::Read(ReadFile(bundleFile), &error);
    if (!archive) {
        throw BuildError(bundleFile + ": " + error);
    }
    out << "bundle " << archive->bundleName << "\n";
    for (const auto& a : archive->assets) {
        out << "  " << a.name << "\t" << a.kind << "\t" << a.file << "\t" << archive->File(a.file)->size()
            << " bytes\n";
        if (a.kind == "manifest") {
            json data =
                json::parse(archive->File(a.file)->begin(), archive->File(a.file)->end(), nullptr, false);
            if (data.is_object() && data.contains("bundles") && data["bundles"].is_array()) {
                for (const auto& b : data["bundles"]) {
                    out << "    " << b.value("name", std::string()) << " " << b.value("hash", std::string())
                        << " <- " << b.value("dependencies", json::array()).dump() << "\n";
                }
            }
        }
    }
}

} // namespace zorbundle
