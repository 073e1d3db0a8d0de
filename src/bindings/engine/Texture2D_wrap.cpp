// Engine.Texture2D: readable RGBA textures the scripts can make, paint and encode.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <stdexcept>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Texture2D* New(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        throw std::invalid_argument("Texture2D.New: a size is 1 to 16384 pixels a side");
    }
    return ObjectStore::Create<Texture2D>(width, height);
}
void SetPixel(Texture2D& t, int x, int y, const Color& c) {
    t.SetPixel(x, y, c);
}
Color GetPixel(Texture2D& t, int x, int y) {
    return t.GetPixel(x, y);
}
void Apply(Texture2D& t) {
    t.Apply();
}
bool LoadImage(Texture2D& t, const std::vector<std::uint8_t>& bytes) {
    return t.LoadImage(bytes);
}
std::vector<std::uint8_t> EncodeToPNG(Texture2D& t) {
    return t.EncodeToPNG();
}
} // namespace

void Engine_Texture2DWrap::Register(script::Registrar& r) {
    Class<Texture2D, Texture>(r, "Texture2D")
        .Method<&New>("New")
        .Method<&SetPixel>("SetPixel")
        .Method<&GetPixel>("GetPixel")
        .Method<&Apply>("Apply")
        .Method<&LoadImage>("LoadImage")
        .Method<&EncodeToPNG>("EncodeToPNG")
        .Eq()
        .ToString();
}

} // namespace Zor
