// Texture decoding of downloaded bytes: PNG through libpng, JPEG through libjpeg, anything else
// refused. A decoded image must also encode back.
#include "engine/core/Object.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* tex = engine::ObjectStore::Create<engine::Texture2D>(2, 2);
    if (tex->LoadImage({data, size})) {
        const auto pixels = static_cast<std::size_t>(tex->width()) * static_cast<std::size_t>(tex->height());
        if (tex->pixels().size() != pixels || tex->EncodeToPNG().empty()) {
            std::abort();
        }
    }
    engine::Object::DestroyImmediate(tex);
    return 0;
}
