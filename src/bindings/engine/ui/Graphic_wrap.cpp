// Engine.UI.Graphic: colour, material, raycast target, the dirty marks and the cross fades of
// every UI graphic.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Color ColorOf(Graphic& g) {
    return g.color();
}
void SetColor(Graphic& g, const Color& c) {
    g.SetColor(c);
}
Material* MaterialOf(Graphic& g) {
    return g.material();
}
void SetMaterial(Graphic& g, Material* m) {
    g.SetMaterial(m);
}
Texture* MainTexture(Graphic& g) {
    return g.mainTexture();
}
void SetAllDirty(Graphic& g) {
    g.SetAllDirty();
}
void SetVerticesDirty(Graphic& g) {
    g.SetVerticesDirty();
}
void SetMaterialDirty(Graphic& g) {
    g.SetMaterialDirty();
}
void SetLayoutDirty(Graphic& g) {
    g.SetLayoutDirty();
}
void SetNativeSize(Graphic& g) {
    g.SetNativeSize();
}
} // namespace

void Engine_GraphicWrap::Register(script::Registrar& r) {
    Class<Graphic, Behaviour>(r, "Graphic")
        .Method<&SetAllDirty>("SetAllDirty")
        .Method<&SetVerticesDirty>("SetVerticesDirty")
        .Method<&SetMaterialDirty>("SetMaterialDirty")
        .Method<&SetLayoutDirty>("SetLayoutDirty")
        .Method<&SetNativeSize>("SetNativeSize")
        .Method<&Graphic::CrossFadeAlpha>("CrossFadeAlpha")
        .Method<&Graphic::CrossFadeColor>("CrossFadeColor")
        .Method<&Graphic::GetPixelAdjustedRect>("GetPixelAdjustedRect")
        .Eq()
        .ToString()
        .Property<&ColorOf, &SetColor>("color")
        .Property<&MaterialOf, &SetMaterial>("material")
        .Property<&Graphic::raycastTarget, &Graphic::SetRaycastTarget>("raycastTarget")
        .ReadOnly<&MainTexture>("mainTexture")
        .ReadOnly<&Graphic::rectTransform>("rectTransform")
        .ReadOnly<&Graphic::canvas>("canvas")
        .ReadOnly<&Graphic::depth>("depth");
}

} // namespace Zor
