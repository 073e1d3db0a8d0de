// Engine.UI.MaskableGraphic: the maskable flag and the clip rectangle rect masks send.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void SetClipRect(MaskableGraphic& g, const Rect& clipRect, bool validRect) {
    g.SetClipRect(clipRect, validRect);
}
} // namespace

void Engine_MaskableGraphicWrap::Register(script::Registrar& r) {
    Class<MaskableGraphic, Graphic>(r, "MaskableGraphic")
        .Method<&SetClipRect>("SetClipRect")
        .Eq()
        .ToString()
        .Property<&MaskableGraphic::maskable, &MaskableGraphic::SetMaskable>("maskable");
}

} // namespace Zor
