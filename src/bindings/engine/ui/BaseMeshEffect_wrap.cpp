// Engine.UI.BaseMeshEffect: the graphic an effect changes and the change itself, for a helper a
// script holds.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/Graphic.h"

#include <memory>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void ModifyMesh(BaseMeshEffect& effect, const std::shared_ptr<VertexHelper>& vh) {
    if (vh) {
        effect.ModifyMesh(*vh);
    }
}
} // namespace

void Engine_BaseMeshEffectWrap::Register(script::Registrar& r) {
    Class<BaseMeshEffect, Behaviour>(r, "BaseMeshEffect")
        .Method<&ModifyMesh>("ModifyMesh")
        .Eq()
        .ToString()
        .ReadOnly<&BaseMeshEffect::graphic>("graphic");
}

} // namespace Zor
