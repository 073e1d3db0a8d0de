#pragma once
// Archives and checksums the launcher tests build on their own, without the code under test:
// zip files through libzip's writer, LZMA-alone files through liblzma, and a bit-by-bit
// CRC-32/MPEG-2.
#include <lzma.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace launchertest {

// CRC-32/MPEG-2 one bit at a time: polynomial 0x04C11DB7, MSB first, start 0xFFFFFFFF, no final
// exclusive-or. Its check value over "123456789" is 0x0376E6E7.
inline std::uint32_t Crc32Mpeg2(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= static_cast<std::uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}
inline std::string CrcText(std::string_view bytes) {
    return std::to_string(Crc32Mpeg2(bytes));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct ZipEntry {
    std::string name;
    std::string content;
    std::optional<unsigned> unixMode; // e.g. S_IFLNK | 0777 for a link entry
};

// A zip file of the entries, in the order given (an empty list gives the bare end record, as
// libzip writes no file for an archive without entries).
inline void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    std::filesystem::create_directories(path.parent_path());
    if (entries.empty()) {
        std::string end(22, '\0');
        end[0] = 'P', end[1] = 'K', end[2] = 5, end[3] = 6;
        WriteFile(path, end);
        return;
    }
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("cannot create " + path.string());
    for (const ZipEntry& e : entries) {
        zip_source_t* source = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
        zip_int64_t index = e.name.ends_with('/')
                                ? zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8)
                                : zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (e.name.ends_with('/'))
            zip_source_free(source);
        if (index < 0)
            throw std::runtime_error("cannot add " + e.name);
        if (e.unixMode)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(*e.unixMode) << 16);
    }
    if (zip_close(zip) != 0)
        throw std::runtime_error("cannot write " + path.string());
}

// An LZMA-alone file: 5 property bytes, the uncompressed size (or all ones: unknown, with an end
// marker), then the stream.
inline std::string LzmaAlone(std::string_view data, bool knownSize) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream s = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&s, &options) != LZMA_OK)
        throw std::runtime_error("lzma_alone_encoder");
    std::string out(data.size() + data.size() / 2 + 1024, '\0');
    s.next_in = reinterpret_cast<const std::uint8_t*>(data.data());
    s.avail_in = data.size();
    s.next_out = reinterpret_cast<std::uint8_t*>(out.data());
    s.avail_out = out.size();
    lzma_ret r = lzma_code(&s, LZMA_FINISH);
    const std::size_t written = out.size() - s.avail_out;
    lzma_end(&s);
    if (r != LZMA_STREAM_END)
        throw std::runtime_error("lzma_code");
    out.resize(written);
    if (knownSize) {
        // The header's size field; the end marker the encoder wrote after the data is then never read.
        std::uint64_t n = data.size();
        for (int i = 0; i < 8; ++i)
            out[5 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    return out;
}

} // namespace launchertest
