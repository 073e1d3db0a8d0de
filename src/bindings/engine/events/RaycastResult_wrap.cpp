#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/events/RaycastResultStack.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
bool IsValid(RaycastResult& r) {
    return r.isValid();
}
} // namespace

void Engine_RaycastResultWrap::Register(script::Registrar& r) {
    Class<RaycastResult>(r, "RaycastResult")
        .Method<&RaycastResult::Clear>("Clear")
        .New<Wrap::Ctor<>>()
        .ToString()
        .Var<&RaycastResult::gameObject>("gameObject")
        .Var<&RaycastResult::distance>("distance")
        .Var<&RaycastResult::index>("index")
        .Var<&RaycastResult::depth>("depth")
        .Var<&RaycastResult::sortingLayer>("sortingLayer")
        .Var<&RaycastResult::sortingOrder>("sortingOrder")
        .Var<&RaycastResult::worldPosition>("worldPosition")
        .Var<&RaycastResult::worldNormal>("worldNormal")
        .Var<&RaycastResult::screenPosition>("screenPosition")
        .ReadOnly<&IsValid>("isValid");
}

} // namespace Zor
