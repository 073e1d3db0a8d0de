// The LZMA-alone reader over arbitrary input. The output is counted, not kept, so that a header
// announcing a huge size cannot exhaust memory.
#include "core/io/MemoryStream.h"
#include "core/util/Utility.h"

#include <stdexcept>

namespace {

class CountingSink final : public Zor::Stream {
public:
    std::size_t Read(std::span<std::uint8_t>) override { return 0; }
    void Write(std::span<const std::uint8_t> data) override {
        _length += static_cast<std::int64_t>(data.size());
        if (_length > (std::int64_t(1) << 24))
            throw std::runtime_error("enough");
    }
    void Seek(std::int64_t) override {}
    std::int64_t Position() const override { return _length; }
    std::int64_t Length() const override { return _length; }

private:
    std::int64_t _length = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zor::MemoryStream in(std::vector<std::uint8_t>(data, data + size));
    CountingSink out;
    try {
        Zor::Utility::DeLzma(in, out);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
