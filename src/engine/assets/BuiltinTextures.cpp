#include "engine/assets/BuiltinTextures.h"

#include "engine/core/ObjectStore.h"

#include <vector>

namespace engine {

Texture2D* BuiltinTextures::black() {
    static Ref<Texture2D> black;
    if (!black) {
        auto* tex = ObjectStore::Create<Texture2D>(4, 4);
        tex->SetName("BlackTexture");
        std::vector<Color32> pixels(16, Color32(0, 0, 0, 255));
        tex->SetPixels32(pixels);
        tex->Apply();
        black = tex;
    }
    return black.get();
}

} // namespace engine
