#include "engine/assets/BundleArchive.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace engine {

using nlohmann::json;

namespace {

constexpr std::uint64_t kMaxFileSize = 256ull << 20;
constexpr std::uint64_t kMaxTotalSize = 1ull << 30;
constexpr std::int64_t kFixedTime = 315532800; // 1980-01-01, the earliest zip time

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

bool BundleArchive::IsKnownKind(const std::string& kind) {
    static const std::set<std::string> kinds{"text",     "bytes", "texture",        "atlas",
                                             "template", "scene", "shadervariants", "manifest"};
    return kinds.contains(kind);
}

const std::vector<std::uint8_t>* BundleArchive::File(const std::string& name) const {
    auto it = files.find(name);
    return it == files.end() ? nullptr : &it->second;
}

std::optional<BundleArchive> BundleArchive::Read(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](std::string what) -> std::optional<BundleArchive> {
        if (error) {
            *error = std::move(what);
        }
        return std::nullopt;
    };
    if (bytes.empty()) {
        return fail("empty data");
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) {
        zip_error_fini(&zerr);
        return fail("cannot read the data");
    }
    zip_t* raw = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!raw) {
        zip_source_free(src);
        std::string what = std::string("not a bundle archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return fail(what);
    }
    zip_error_fini(&zerr);
    std::unique_ptr<zip_t, ZipCloser> archive(raw);

    BundleArchive out;
    std::optional<std::vector<std::uint8_t>> index;
    std::uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(raw, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(raw, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            return fail("unreadable archive entry");
        }
        std::string name = st.name;
        if (name.empty() || name.back() == '/') {
            continue; // folders
        }
        if (st.size > kMaxFileSize || (total += st.size) > kMaxTotalSize) {
            return fail("archive entry too large: " + name);
        }
        zip_file_t* f = zip_fopen_index(raw, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            return fail("cannot open archive entry " + name);
        }
        std::vector<std::uint8_t> data(static_cast<std::size_t>(st.size));
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        zip_fclose(f);
        if (got != static_cast<zip_int64_t>(data.size())) {
            return fail("cannot read archive entry " + name);
        }
        if (name == kIndexFile) {
            index = std::move(data);
        } else {
            out.files[name] = std::move(data);
        }
    }
    if (!index) {
        return fail(std::string("no ") + kIndexFile);
    }
    json j = json::parse(index->begin(), index->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return fail(std::string(kIndexFile) + " is not a JSON object");
    }
    if (j.value("format", std::string()) != kFormat || !j.contains("version") ||
        !j["version"].is_number_integer() || j["version"].get<int>() != kVersion) {
        return fail("unknown bundle format or version");
    }
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        return fail("the bundle has no name");
    }
    out.bundleName = j["name"].get<std::string>();
    if (!j.contains("assets") || !j["assets"].is_array()) {
        return fail("the bundle has no \"assets\" array");
    }
    std::set<std::string> names;
    for (const auto& a : j["assets"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("kind") ||
            !a["kind"].is_string() || !a.contains("file") || !a["file"].is_string()) {
            return fail("an asset needs a name, a kind and a file");
        }
        Asset asset{a["name"].get<std::string>(), a["kind"].get<std::string>(), a["file"].get<std::string>()};
        if (!IsKnownKind(asset.kind)) {
            return fail("unknown asset kind " + asset.kind);
        }
        if (!out.files.contains(asset.file)) {
            return fail("missing file " + asset.file);
        }
        if (!names.insert(asset.name).second) {
            return fail("asset listed twice: " + asset.name);
        }
        out.assets.push_back(std::move(asset));
    }
    return out;
}

std::vector<std::uint8_t> BundleArchive::Write() const {
    json index{{"format", kFormat}, {"version", kVersion}, {"name", bundleName}, {"assets", json::array()}};
    for (const auto& a : assets) {
        index["assets"].push_back({{"name", a.name}, {"kind", a.kind}, {"file", a.file}});
    }
    const std::string indexText = index.dump(2);

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!src) {
        throw std::runtime_error("BundleArchive: cannot make an archive");
    }
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &zerr);
    zip_error_fini(&zerr);
    if (!za) {
        zip_source_free(src);
        throw std::runtime_error("BundleArchive: cannot make an archive");
    }
    auto add = [&](const std::string& name, const void* data, std::size_t size) {
        zip_source_t* s = zip_source_buffer(za, data, size, 0);
        zip_int64_t idx = s ? zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            if (s) {
                zip_source_free(s);
            }
            zip_discard(za);
            zip_source_free(src);
            throw std::runtime_error("BundleArchive: cannot add " + name);
        }
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), kFixedTime, 0);
    };
    add(kIndexFile, indexText.data(), indexText.size());
    for (const auto& [name, data] : files) {
        add(name, data.data(), data.size());
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        zip_source_free(src);
        throw std::runtime_error("BundleArchive: cannot write the archive");
    }
    std::vector<std::uint8_t> out;
    if (zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        out.resize(static_cast<std::size_t>(size > 0 ? size : 0));
        if (!out.empty()) {
            zip_source_read(src, out.data(), out.size());
        }
        zip_source_close(src);
    }
    zip_source_free(src);
    return out;
}

} // namespace engine
