#include "engine/assets/BundleArchive.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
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
    static const std::set<std::string> kinds{"text",  "bytes",          "texture",  "atlas", "template",
                                             "scene", "shadervariants", "manifest", "font",  "mesh"};
    return kinds.contains(kind);
}

const std::vector<std::uint8_t>* BundleArchive::File(const std::string& name) const {
    auto it = files.find(name);
    return it == files.end() ? nullptr : &it->second;
}

namespace {

// An archive opened over the caller's bytes, with its directory checked: the files' names and
// sizes (within the limits) and where the index is.
class OpenArchive {
public:
    struct Entry {
        zip_uint64_t index;
        std::string name;
        std::uint64_t size;
    };

    bool Open(std::span<const std::uint8_t> bytes, std::string& error) {
        if (bytes.empty()) {
            error = "empty data";
            return false;
        }
        zip_error_t zerr;
        zip_error_init(&zerr);
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
        if (!src) {
            zip_error_fini(&zerr);
            error = "cannot read the data";
            return false;
        }
        zip_t* raw = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
        if (!raw) {
            zip_source_free(src);
            error = std::string("not a bundle archive: ") + zip_error_strerror(&zerr);
            zip_error_fini(&zerr);
            return false;
        }
        zip_error_fini(&zerr);
        archive_.reset(raw);
        const zip_int64_t count = zip_get_num_entries(raw, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            if (zip_stat_index(raw, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
                !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
                error = "unreadable archive entry";
                return false;
            }
            std::string name = st.name;
            if (name.empty() || name.back() == '/') {
                continue; // folders
            }
            if (st.size > kMaxFileSize || (contentSize += st.size) > kMaxTotalSize) {
                error = "archive entry too large: " + name;
                return false;
            }
            if (name == BundleArchive::kIndexFile) {
                if (st.size > kMaxIndexSize) {
                    error = std::string(BundleArchive::kIndexFile) + " too large";
                    return false;
                }
                index = entries.size();
                hasIndex = true;
            }
            entries.push_back({static_cast<zip_uint64_t>(i), std::move(name), st.size});
        }
        if (!hasIndex) {
            error = std::string("no ") + BundleArchive::kIndexFile;
            return false;
        }
        return true;
    }

    // The entry's bytes, read a slice at a time so that a stop request ends a large one early.
    bool ReadEntry(const Entry& entry, std::vector<std::uint8_t>& data, std::string& error,
                   const std::stop_token& stop) {
        zip_file_t* f = zip_fopen_index(archive_.get(), entry.index, 0);
        if (!f) {
            error = "cannot open archive entry " + entry.name;
            return false;
        }
        data.resize(static_cast<std::size_t>(entry.size));
        std::size_t got = 0;
        while (got < data.size() && !stop.stop_requested()) {
            const std::size_t slice = std::min<std::size_t>(data.size() - got, kReadSlice);
            const zip_int64_t n = zip_fread(f, data.data() + got, slice);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        zip_fclose(f);
        if (stop.stop_requested()) {
            error = "stopped";
            return false;
        }
        if (got != data.size()) {
            error = "cannot read archive entry " + entry.name;
            return false;
        }
        return true;
    }

    std::vector<Entry> entries;
    std::size_t index = 0; // of the index in `entries`
    bool hasIndex = false;
    std::uint64_t contentSize = 0;

private:
    static constexpr std::uint64_t kMaxIndexSize = 16ull << 20;
    static constexpr std::size_t kReadSlice = 1 << 20;
    std::unique_ptr<zip_t, ZipCloser> archive_;
};

// The index's format, version and name; nothing, with `error` set, when they are not a bundle's.
std::optional<json> ParseIndex(const std::vector<std::uint8_t>& bytes, std::string& error) {
    json j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = std::string(BundleArchive::kIndexFile) + " is not a JSON object";
        return std::nullopt;
    }
    if (j.value("format", std::string()) != BundleArchive::kFormat || !j.contains("version") ||
        !j["version"].is_number_integer() || j["version"].get<int>() != BundleArchive::kVersion) {
        error = "unknown bundle format or version";
        return std::nullopt;
    }
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        error = "the bundle has no name";
        return std::nullopt;
    }
    return j;
}

} // namespace

std::optional<BundleArchive::Header> BundleArchive::ReadHeader(std::span<const std::uint8_t> bytes,
                                                               std::string* error) {
    std::string why;
    OpenArchive archive;
    std::vector<std::uint8_t> index;
    std::optional<json> j;
    if (archive.Open(bytes, why) && archive.ReadEntry(archive.entries[archive.index], index, why, {}) &&
        (j = ParseIndex(index, why))) {
        return Header{(*j)["name"].get<std::string>(), archive.contentSize};
    }
    if (error) {
        *error = std::move(why);
    }
    return std::nullopt;
}

std::optional<BundleArchive> BundleArchive::Read(std::span<const std::uint8_t> bytes, std::string* error,
                                                 std::stop_token stop) {
    std::string why;
    auto fail = [&]() -> std::optional<BundleArchive> {
        if (error) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    OpenArchive archive;
    if (!archive.Open(bytes, why)) {
        return fail();
    }
    BundleArchive out;
    std::vector<std::uint8_t> index;
    for (const auto& entry : archive.entries) {
        if (!archive.ReadEntry(entry, entry.name == kIndexFile ? index : out.files[entry.name], why, stop)) {
            return fail();
        }
    }
    std::optional<json> j = ParseIndex(index, why);
    if (!j) {
        return fail();
    }
    out.bundleName = (*j)["name"].get<std::string>();
    if (!j->contains("assets") || !(*j)["assets"].is_array()) {
        why = "the bundle has no \"assets\" array";
        return fail();
    }
    std::set<std::string> names;
    for (const auto& a : (*j)["assets"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("kind") ||
            !a["kind"].is_string() || !a.contains("file") || !a["file"].is_string()) {
            why = "an asset needs a name, a kind and a file";
            return fail();
        }
        Asset asset{a["name"].get<std::string>(), a["kind"].get<std::string>(), a["file"].get<std::string>()};
        if (auto options = a.find("options"); options != a.end()) {
            if (!options->is_object()) {
                why = "the options of " + asset.name + " are not an object";
                return fail();
            }
            if (auto face = options->find("face"); face != options->end()) {
                if (!face->is_number_integer() || face->get<long long>() < 0 ||
                    face->get<long long>() > 65535) {
                    why = "the face of " + asset.name + " is not a face number";
                    return fail();
                }
                asset.face = face->get<int>();
            }
        }
        if (!IsKnownKind(asset.kind)) {
            why = "unknown asset kind " + asset.kind;
            return fail();
        }
        if (!out.files.contains(asset.file)) {
            why = "missing file " + asset.file;
            return fail();
        }
        if (!names.insert(asset.name).second) {
            why = "asset listed twice: " + asset.name;
            return fail();
        }
        out.assets.push_back(std::move(asset));
    }
    return out;
}

std::vector<std::uint8_t> BundleArchive::Write() const {
    json index{{"format", kFormat}, {"version", kVersion}, {"name", bundleName}, {"assets", json::array()}};
    for (const auto& a : assets) {
        json entry{{"name", a.name}, {"kind", a.kind}, {"file", a.file}};
        if (a.face != 0) {
            entry["options"] = {{"face", a.face}};
        }
        index["assets"].push_back(std::move(entry));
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
