#include "engine/assets/BuiltinTextures.h"

#include "engine/core/ObjectStore.h"

#include <vector>

namespace engine {

namespace {
// A 4 x 4 texture of one colour, made again when an engine reset destroyed the last one.
Texture2D* Plain(Ref<Texture2D>& slot, const char* name, Color32 color, HideFlags flags) {
    if (!slot) {
        auto* tex = ObjectStore::Create<Texture2D>(4, 4);
        tex->SetName(name);
        tex->SetHideFlags(flags);
        std::vector<Color32> pixels(16, color);
        tex->SetPixels32(pixels);
        tex->Apply();
        slot = tex;
    }
    return slot.get();
}
} // namespace

Texture2D* BuiltinTextures::black() {
    static Ref<Texture2D> black;
    return Plain(black, "BlackTexture", Color32(0, 0, 0, 255), HideFlags::None);
}

Texture2D* BuiltinTextures::white() {
    static Ref<Texture2D> white;
    return Plain(white, "WhiteTexture", Color32(255, 255, 255, 255), HideFlags::DontUnloadUnusedAsset);
}

} // namespace engine
