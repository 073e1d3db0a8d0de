// Utility: LZMA-alone streams (liblzma). The header is the 5 property bytes of the encoder and
// the uncompressed size as a little-endian 64-bit integer; the stream has no end marker.
#include "core/io/FileStream.h"
#include "core/io/MemoryStream.h"
#include "core/util/Utility.h"

#include <lzma.h>

#include <stdexcept>

namespace Zor {

namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr std::uint64_t kUnknownSize = ~std::uint64_t(0);
// The most a damaged header may make the decoder reserve for its dictionary.
constexpr std::uint64_t kDecoderMemoryLimit = 1ull << 28;

[[noreturn]] void Fail(std::string_view where, std::string_view why) {
    throw std::runtime_error(engine::Format("Utility:{0} Failed!!error = {1}", where, why));
}

std::string_view Describe(lzma_ret r) {
    switch (r) {
    case LZMA_MEM_ERROR:
        return "out of memory";
    case LZMA_MEMLIMIT_ERROR:
        return "dictionary too large";
    case LZMA_FORMAT_ERROR:
        return "not an LZMA stream";
    case LZMA_OPTIONS_ERROR:
        return "unsupported LZMA properties";
    case LZMA_DATA_ERROR:
        return "damaged LZMA data";
    case LZMA_BUF_ERROR:
        return "LZMA data ends early";
    default:
        return "LZMA codec error";
    }
}

struct Codec {
    lzma_stream s = LZMA_STREAM_INIT;
    ~Codec() { lzma_end(&s); }
};

// Runs the codec from `input` to `output` until it reports the end of the stream. Returns the
// number of bytes written.
std::uint64_t Pump(Codec& codec, Stream& input, Stream& output, std::uint64_t outLimit,
                   const LzmaProgress& progress, std::string_view where) {
    std::vector<std::uint8_t> in(kChunk), out(kChunk);
    lzma_action action = LZMA_RUN;
    std::int64_t inTotal = 0;
    std::uint64_t outTotal = 0;
    lzma_stream& s = codec.s;
    for (;;) {
        if (s.avail_in == 0 && action == LZMA_RUN) {
            std::size_t n = input.Read(in);
            inTotal += static_cast<std::int64_t>(n);
            s.next_in = in.data();
            s.avail_in = n;
            if (n == 0)
                action = LZMA_FINISH;
        }
        s.next_out = out.data();
        s.avail_out = out.size();
        lzma_ret r = lzma_code(&s, action);
        std::size_t produced = out.size() - s.avail_out;
        if (produced > 0) {
            if (outTotal + produced > outLimit)
                Fail(where, "more data than the header announces");
            output.Write(std::span(out).first(produced));
            outTotal += produced;
            if (progress)
                progress(inTotal - static_cast<std::int64_t>(s.avail_in),
                         static_cast<std::int64_t>(outTotal));
        }
        if (r == LZMA_STREAM_END)
            return outTotal;
        if (r != LZMA_OK)
            Fail(where, Describe(r));
    }
}

} // namespace

void Utility::Lzma(Stream& input, Stream& output, const LzmaProgress& progressCallback) {
    std::int64_t start = input.Position();
    std::uint64_t size = static_cast<std::uint64_t>(input.Length() - start);

    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT))
        Fail("Lzma", "no default options");
    // The size goes into the header, so the stream needs no end marker.
    options.ext_flags = 0;
    options.ext_size_low = static_cast<std::uint32_t>(size);
    options.ext_size_high = static_cast<std::uint32_t>(size >> 32);
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    std::uint8_t header[13];
    lzma_filter headerFilter{LZMA_FILTER_LZMA1, &options};
    std::uint32_t propsSize = 0;
    if (lzma_properties_size(&propsSize, &headerFilter) != LZMA_OK || propsSize != 5 ||
        lzma_properties_encode(&headerFilter, header) != LZMA_OK)
        Fail("Lzma", "cannot encode the properties");
    for (int i = 0; i < 8; ++i)
        header[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    output.Write(header);

    Codec codec;
    lzma_ret r = lzma_raw_encoder(&codec.s, filters);
    if (r != LZMA_OK)
        Fail("Lzma", Describe(r));
    Pump(codec, input, output, kUnknownSize, progressCallback, "Lzma");
}

void Utility::DeLzma(Stream& input, Stream& output, const LzmaProgress& progressCallback) {
    std::uint8_t header[13];
    if (!input.ReadFully(header))
        Fail("DeLzma", "shorter than the 13-byte header");
    std::uint64_t size = 0;
    for (int i = 0; i < 8; ++i)
        size |= std::uint64_t(header[5 + i]) << (8 * i);

    lzma_options_lzma* options = nullptr;
    lzma_filter filter{LZMA_FILTER_LZMA1EXT, nullptr};
    {
        lzma_filter probe{LZMA_FILTER_LZMA1, nullptr};
        lzma_ret r = lzma_properties_decode(&probe, nullptr, header, 5);
        if (r != LZMA_OK)
            Fail("DeLzma", Describe(r));
        options = static_cast<lzma_options_lzma*>(probe.options);
    }
    std::unique_ptr<lzma_options_lzma, void (*)(lzma_options_lzma*)> owned(
        options, [](lzma_options_lzma* o) { free(o); });
    if (options->dict_size > kDecoderMemoryLimit)
        Fail("DeLzma", Describe(LZMA_MEMLIMIT_ERROR));
    // A known size ends the stream there (an end marker after it is accepted); an unknown size
    // (all ones) needs the end marker.
    if (size == kUnknownSize) {
        options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
        options->ext_size_low = UINT32_MAX;
        options->ext_size_high = UINT32_MAX;
    } else {
        options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
        options->ext_size_low = static_cast<std::uint32_t>(size);
        options->ext_size_high = static_cast<std::uint32_t>(size >> 32);
    }
    filter.options = options;
    lzma_filter filters[] = {filter, {LZMA_VLI_UNKNOWN, nullptr}};

    Codec codec;
    lzma_ret r = lzma_raw_decoder(&codec.s, filters);
    if (r != LZMA_OK)
        Fail("DeLzma", Describe(r));
    std::uint64_t written = Pump(codec, input, output, size, progressCallback, "DeLzma");
    if (size != kUnknownSize && written != size)
        Fail("DeLzma", "fewer bytes than the header announces");
}

void Utility::LzmaFileToFile(const std::string& inFile, const std::string& outFile, const LzmaProgress& cb) {
    FileStream in(inFile, FileMode::Open, FileAccess::Read);
    MakeSureCanSaveToPath(outFile);
    FileStream out(outFile, FileMode::Create, FileAccess::Write);
    Lzma(in, out, cb);
}

void Utility::LzmaDataToFile(std::span<const std::uint8_t> data, const std::string& outFile,
                             const LzmaProgress& cb) {
    MemoryStream in(std::vector<std::uint8_t>(data.begin(), data.end()));
    MakeSureCanSaveToPath(outFile);
    FileStream out(outFile, FileMode::Create, FileAccess::Write);
    Lzma(in, out, cb);
}

void Utility::DeLzmaFileToFile(const std::string& inFile, const std::string& outFile,
                               const LzmaProgress& cb) {
    FileStream in(inFile, FileMode::Open, FileAccess::Read);
    MakeSureCanSaveToPath(outFile);
    FileStream out(outFile, FileMode::Create, FileAccess::Write);
    DeLzma(in, out, cb);
}

void Utility::DeLzmaDataToFile(std::span<const std::uint8_t> data, const std::string& outFile,
                               const LzmaProgress& cb) {
    MemoryStream in(std::vector<std::uint8_t>(data.begin(), data.end()));
    MakeSureCanSaveToPath(outFile);
    FileStream out(outFile, FileMode::Create, FileAccess::Write);
    DeLzma(in, out, cb);
}

} // namespace Zor
